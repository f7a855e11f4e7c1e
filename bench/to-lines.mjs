// Turns Google Benchmark's JSON output (stdin) into one line per figure:
// {"name": "<prefix>.<benchmark>", "value": <time per iteration>, "unit": "ns"}, plus every user
// counter as "<prefix>.<benchmark>.<counter>". Repeated benchmarks give their min, median and mean
// ("<prefix>.<benchmark>.min"); their counters are reported once, from the median.
const prefix = process.argv[2] ?? "bench";
let text = "";
process.stdin.on("data", (d) => (text += d));
process.stdin.on("end", () => {
  // Aggregates of a constant counter (its deviation) come out as NaN, which JSON lacks.
  const report = JSON.parse(text.replace(/\bNaN\b/g, "null"));
  const skip = new Set(["name", "run_name", "run_type", "repetitions", "repetition_index", "threads",
    "iterations", "real_time", "cpu_time", "time_unit", "family_index", "per_family_instance_index",
    "aggregate_name", "aggregate_unit", "error_occurred", "error_message", "label"]);
  for (const b of report.benchmarks ?? []) {
    const aggregate = b.run_type === "aggregate" ? b.aggregate_name : null;
    if (aggregate === "stddev" || aggregate === "cv") continue;
    const base = `${prefix}.${(b.run_name ?? b.name).replace(/\/repeats:\d+/, "").replace(/\//g, ".")}`;
    const name = aggregate ? `${base}.${aggregate}` : base;
    console.log(JSON.stringify({ name, value: Number(b.real_time.toFixed(3)), unit: b.time_unit }));
    if (aggregate && aggregate !== "median") continue;
    for (const [k, v] of Object.entries(b)) {
      if (!skip.has(k) && typeof v === "number") console.log(JSON.stringify({ name: `${base}.${k}`, value: v, unit: k.endsWith("_ns") ? "ns" : "count" }));
    }
  }
});
