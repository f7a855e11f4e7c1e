// Turns Google Benchmark's JSON output (stdin) into one line per figure:
// {"name": "<prefix>.<benchmark>", "value": <time per iteration>, "unit": "ns"}, plus every user
// counter as "<prefix>.<benchmark>.<counter>".
const prefix = process.argv[2] ?? "bench";
let text = "";
process.stdin.on("data", (d) => (text += d));
process.stdin.on("end", () => {
  const report = JSON.parse(text);
  const skip = new Set(["name", "run_name", "run_type", "repetitions", "repetition_index", "threads",
    "iterations", "real_time", "cpu_time", "time_unit", "family_index", "per_family_instance_index",
    "aggregate_name", "aggregate_unit", "error_occurred", "error_message", "label"]);
  for (const b of report.benchmarks ?? []) {
    const name = `${prefix}.${b.name.replace(/\//g, ".")}`;
    console.log(JSON.stringify({ name, value: Number(b.real_time.toFixed(3)), unit: b.time_unit }));
    for (const [k, v] of Object.entries(b)) {
      if (!skip.has(k) && typeof v === "number") console.log(JSON.stringify({ name: `${name}.${k}`, value: v, unit: k.endsWith("_ns") ? "ns" : "count" }));
    }
  }
});
