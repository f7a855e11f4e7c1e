import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import { VIEW_OPS_HEADER, parseViewOps } from '../scripts/viewOps.mjs';

const enumOf = (...lines: string[]) => ['enum class ViewOp : std::uint8_t {', ...lines, '};'].join('\n');

describe('the view op table read from the engine header', () => {
  it('has every enumerator of the header, with its payload', () => {
    const text = readFileSync(VIEW_OPS_HEADER, 'utf8');
    const body = text.slice(text.indexOf('enum class ViewOp'), text.indexOf('};'));
    const loose = [...body.matchAll(/^\s*(\w+) = (\d+),/gm)].map((m) => [m[1], Number(m[2])]);
    const ops = parseViewOps(text);
    expect(ops.map((o) => [o.name, o.code])).toEqual(loose);
    expect(ops.find((o) => o.name === 'SetLine')?.fields).toEqual([
      { kind: 'f32', name: 'width' },
      { kind: 'u8', name: 'loop' },
      { kind: 'points', name: 'points' },
    ]);
    // A note in parentheses may hold commas.
    expect(ops.find((o) => o.name === 'SetAttr')?.fields.map((f) => f.name)).toEqual(['name', 'value']);
  });

  it.each([
    ['an unknown kind', enumOf('A = 1, // u8 on', 'B = 2, // vec3 at'), /:3: "vec3 at" is not "kind name"/],
    ['a field without a name', enumOf('A = 1, // u32'), /:2: "u32" is not "kind name"/],
    ['a line without a payload', enumOf('A = 1,'), /:2: not of the form/],
    ['a code used twice', enumOf('A = 1, // -', 'B = 1, // u8 on'), /:3: code 1 is used twice/],
    ['a name used twice', enumOf('A = 1, // -', 'A = 2, // -'), /:3: A is named twice/],
    ['a field named twice', enumOf('A = 1, // f32 x, f32 x'), /:2: field x is named twice/],
    ['an empty enum', enumOf(), /:2: the enum has no ops/],
    ['no end', 'enum class ViewOp : std::uint8_t {\nA = 1, // -', /does not end/],
  ])('refuses %s, naming the line', (_what, text, error) => {
    expect(() => parseViewOps(text, 'ViewOps.hpp')).toThrow(error);
  });
});
