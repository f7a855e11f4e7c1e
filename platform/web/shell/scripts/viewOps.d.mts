import type { Plugin } from "vite";

export type FieldKind = "u8" | "u32" | "f32" | "str" | "points";
export interface ViewOpField {
  kind: FieldKind;
  name: string;
}
export interface ViewOpEntry {
  name: string;
  code: number;
  fields: ViewOpField[];
}

export const VIEW_OPS_HEADER: string;
export const VIEW_OP_TABLE: string;
export const FIELD_KINDS: FieldKind[];
/** The ops of the header's enum; throws naming the line on anything not of the documented form. */
export function parseViewOps(text: string, file?: string): ViewOpEntry[];
export function readViewOps(path?: string): ViewOpEntry[];
export function viewOpTableSource(ops: ViewOpEntry[]): string;
export function writeViewOpTable(): ViewOpEntry[];
/** Keeps src/render/viewOpTable.ts in step with engine/ViewOps.hpp. */
export function viewOpTable(): Plugin;
