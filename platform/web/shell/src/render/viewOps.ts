// A reader for the engine's op buffer: u8 code, u32 node id, then the op's payload, little endian;
// a string is a u32 byte length and UTF-8 bytes. The codes and payloads come from the table
// generated from engine/ViewOps.hpp, so the page reads every op as the engine writes it.

import { OP_FIELDS, type FieldKind, type ViewOpRecord } from './viewOpTable';

export { Op, type ViewOpRecord } from './viewOpTable';

const decoder = new TextDecoder('utf-8');

export class OpReader {
  private readonly view: DataView;
  private p = 0;

  constructor(private readonly bytes: Uint8Array) {
    this.view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  }

  atEnd(): boolean {
    return this.p >= this.bytes.length;
  }

  offset(): number {
    return this.p;
  }

  private need(n: number): void {
    if (this.p + n > this.bytes.length) throw new RangeError(`view ops cut short at byte ${this.p}`);
  }

  u8(): number {
    this.need(1);
    return this.bytes[this.p++];
  }

  u32(): number {
    this.need(4);
    const v = this.view.getUint32(this.p, true);
    this.p += 4;
    return v;
  }

  f32(): number {
    this.need(4);
    const v = this.view.getFloat32(this.p, true);
    this.p += 4;
    return v;
  }

  str(): string {
    const n = this.u32();
    this.need(n);
    const s = decoder.decode(this.bytes.subarray(this.p, this.p + n));
    this.p += n;
    return s;
  }
}

type FieldValue = number | string | [number, number][];

function readField(r: OpReader, kind: FieldKind): FieldValue {
  switch (kind) {
    case 'u8':
      return r.u8();
    case 'u32':
      return r.u32();
    case 'f32':
      return r.f32();
    case 'str':
      return r.str();
    case 'points': {
      const count = r.u32();
      const points: [number, number][] = [];
      for (let i = 0; i < count; i++) points.push([r.f32(), r.f32()]);
      return points;
    }
  }
}

/** The next op, or its code alone when the table does not know it (the rest cannot be read). */
export function readOp(r: OpReader): ViewOpRecord | { code: number; id: number; payload: null } {
  const code = r.u8();
  const id = r.u32();
  const kinds = (OP_FIELDS as Readonly<Record<number, readonly FieldKind[] | undefined>>)[code];
  if (!kinds) return { code, id, payload: null };
  // The table made these values in the order and kinds of this code's payload type.
  return { code, id, payload: kinds.map((k) => readField(r, k)) } as ViewOpRecord;
}
