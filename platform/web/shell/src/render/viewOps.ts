// The engine's view op codes and a reader for its op buffer (the layout is defined beside the
// writer in engine/ViewOps.hpp): u8 code, u32 node id, then the op's payload, little endian;
// a string is a u32 byte length and UTF-8 bytes.

export const Op = {
  Create: 1,
  Destroy: 2,
  SetActive: 3,
  SetText: 4,
  SetColor: 5,
  SetSprite: 6,
  SetFill: 7,
  SetInteractable: 8,
  SetHitTest: 9,
  Reparent: 10,
  SetSibling: 11,
  SetPosition: 12,
  SetSize: 13,
  SetRotation: 14,
  PlayClip: 15,
  SetParam: 16,
  SetInputValue: 17,
  SetFocus: 18,
  SetClass: 19,
  SetName: 20,
  SetLine: 21,
  SetAttr: 22,
} as const;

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
