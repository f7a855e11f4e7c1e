// The shell's view op table, generated from the engine's own list (engine/ViewOps.hpp), so a code or
// a payload is written once. The Vite config writes src/render/viewOpTable.ts with it before every
// build, dev server and test run; `node scripts/viewOps.mjs` writes it by hand (for tsc).
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
export const VIEW_OPS_HEADER = resolve(here, "../../../../engine/ViewOps.hpp");
export const VIEW_OP_TABLE = resolve(here, "../src/render/viewOpTable.ts");

export const FIELD_KINDS = ["u8", "u32", "f32", "str", "points"];

// Splits at commas that are not inside parentheses (a note may hold commas).
function splitFields(text) {
  const parts = [];
  let depth = 0;
  let start = 0;
  for (let i = 0; i < text.length; i++) {
    if (text[i] === "(") depth++;
    else if (text[i] === ")") depth--;
    else if (text[i] === "," && depth === 0) {
      parts.push(text.slice(start, i));
      start = i + 1;
    }
  }
  parts.push(text.slice(start));
  return parts.map((p) => p.trim());
}

/**
 * The ops of the header's `enum class ViewOp`, in order: [{ name, code, fields: [{ kind, name }] }].
 * Every line of the enum must have the documented form; anything else is an error naming the line,
 * so an op can never be left out of the table unnoticed.
 */
export function parseViewOps(text, file = "engine/ViewOps.hpp") {
  const lines = text.split("\n");
  const first = lines.findIndex((l) => /^\s*enum class ViewOp\b.*\{\s*$/.test(l));
  if (first < 0) throw new Error(`${file}: no "enum class ViewOp ... {" line`);
  const ops = [];
  const fail = (n, why) => {
    throw new Error(`${file}:${n + 1}: ${why}: ${lines[n].trim()}`);
  };
  for (let n = first + 1; n < lines.length; n++) {
    const line = lines[n].trim();
    if (line === "};") {
      if (ops.length === 0) fail(n, "the enum has no ops");
      return ops;
    }
    if (line === "" || line.startsWith("//")) continue;
    const m = /^([A-Z][A-Za-z0-9]*) = (\d+),\s*\/\/ (.+)$/.exec(line);
    if (!m) fail(n, 'not of the form "Name = code, // payload"');
    const [, name, codeText, payload] = m;
    const code = Number(codeText);
    if (code < 1 || code > 255) fail(n, "the code is not a u8 above 0");
    if (ops.some((o) => o.code === code)) fail(n, `code ${code} is used twice`);
    if (ops.some((o) => o.name === name)) fail(n, `${name} is named twice`);
    const fields = [];
    if (payload.trim() !== "-") {
      for (const part of splitFields(payload)) {
        const f = /^(\w+) ([a-z][A-Za-z0-9]*)(?: \(.*\))?$/.exec(part);
        if (!f || !FIELD_KINDS.includes(f[1])) fail(n, `"${part}" is not "kind name" with a kind of ${FIELD_KINDS.join(", ")}`);
        if (fields.some((x) => x.name === f[2])) fail(n, `field ${f[2]} is named twice`);
        fields.push({ kind: f[1], name: f[2] });
      }
    }
    ops.push({ name, code, fields });
  }
  throw new Error(`${file}: the ViewOp enum does not end with "};"`);
}

export function readViewOps(path = VIEW_OPS_HEADER) {
  return parseViewOps(readFileSync(path, "utf8"), path);
}

const TS_TYPES = { u8: "number", u32: "number", f32: "number", str: "string", points: "[x: number, y: number][]" };

/** The TypeScript module of the table: the codes, each op's payload type and its field kinds. */
export function viewOpTableSource(ops) {
  const codes = ops.map((o) => `  ${o.name}: ${o.code},`).join("\n");
  const types = ops
    .map((o) => `  /** ${o.name} */\n  ${o.code}: [${o.fields.map((f) => `${f.name}: ${TS_TYPES[f.kind]}`).join(", ")}];`)
    .join("\n");
  const kinds = ops.map((o) => `  ${o.code}: [${o.fields.map((f) => `'${f.kind}'`).join(", ")}],`).join("\n");
  return `// Generated from engine/ViewOps.hpp by scripts/viewOps.mjs at every build: do not edit.

export const Op = {
${codes}
} as const;

export type FieldKind = ${FIELD_KINDS.map((k) => `'${k}'`).join(" | ")};

/** Each op's payload after its code and node id, by code. */
export interface OpPayloads {
${types}
}

/** One op as read from the buffer; a switch on code narrows its payload. */
export type ViewOpRecord = { [C in keyof OpPayloads]: { code: C; id: number; payload: OpPayloads[C] } }[keyof OpPayloads];

/** The kinds of each op's payload fields, in order. */
export const OP_FIELDS: { readonly [C in keyof OpPayloads]: readonly FieldKind[] } = {
${kinds}
};
`;
}

/** Writes src/render/viewOpTable.ts when its text changed; returns the ops. */
export function writeViewOpTable() {
  const ops = readViewOps();
  const source = viewOpTableSource(ops);
  if (!existsSync(VIEW_OP_TABLE) || readFileSync(VIEW_OP_TABLE, "utf8") !== source) writeFileSync(VIEW_OP_TABLE, source);
  return ops;
}

/** A Vite plugin that keeps the table in step with the header, also while the dev server runs. */
export function viewOpTable() {
  return {
    name: "thornvale-view-op-table",
    config() {
      writeViewOpTable();
    },
    configureServer(server) {
      server.watcher.add(VIEW_OPS_HEADER);
      server.watcher.on("change", (path) => {
        if (resolve(path) !== VIEW_OPS_HEADER) return;
        try {
          writeViewOpTable();
        } catch (e) {
          server.config.logger.error(String(e));
        }
      });
    },
  };
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const ops = writeViewOpTable();
  console.log(`${VIEW_OP_TABLE}: ${ops.length} view ops`);
}
