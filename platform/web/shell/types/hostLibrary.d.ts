// What emscripten gives platform/web/src/HostLibrary.js, for the type check of that file alone
// (tsconfig.library.json): the module's memory and allocator, and the library's own $-helpers,
// which emscripten turns into globals of the module.
import type { PageServices } from '../src/services/pageServices';

declare global {
  const LibraryManager: { library: Record<string, unknown> };
  function mergeInto(library: Record<string, unknown>, entries: Record<string, unknown>): void;
  const Module: { services: PageServices };
  const HEAPU8: Uint8Array;
  const HEAPU32: Uint32Array;
  function _malloc(size: number): number;

  const tvDecoder: TextDecoder;
  const tvEncoder: TextEncoder;
  function tvText(ptr: number, length: number): string;
  function tvBytes(ptr: number, length: number): Uint8Array;
  function tvBlock(bytes: Uint8Array | null | undefined): number;
  function tvTextBlock(text: string | null | undefined): number;
  function tvServices(): PageServices;
  function tvGuard<T>(what: string, fn: () => T, fallback?: T): T | undefined;
}
