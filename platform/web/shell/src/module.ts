// The game module (thornvale.js + thornvale.wasm, built by the web CMake preset) and the helpers
// that move text into its memory. Its C interface is described in docs/web.md.
import type { PageServices } from './services/pageServices';

export interface ThornvaleModule {
  HEAPU8: Uint8Array;
  /** What the module calls in the page; set before tv_boot. */
  services?: PageServices;
  _malloc(size: number): number;
  _free(ptr: number): void;

  _tv_prepare_load(): void;
  _tv_boot(): number;
  _tv_frame(deltaSeconds: number): number;
  _tv_ops_size(): number;
  _tv_ops(): number;
  _tv_target_frame_rate(): number;
  _tv_sleep(frameSeconds: number, limit: number): number;
  _tv_wake(secondsSinceLastFrame: number): number;
  _tv_prepare_save(): void;

  _tv_pointer_down(id: number, isTouch: number, x: number, y: number, node: number): void;
  _tv_pointer_move(id: number, isTouch: number, x: number, y: number, node: number): void;
  _tv_pointer_up(id: number, isTouch: number, x: number, y: number): void;
  _tv_pointer_cancel(id: number, isTouch: number): void;
  _tv_key(ptr: number, length: number): void;
  _tv_click(node: number): void;
  _tv_input_value(node: number, ptr: number, length: number): void;
  _tv_input_end_edit(node: number): void;
  _tv_input_focus(node: number, focused: number): void;
  _tv_pause(paused: number): void;
  _tv_focus(focused: number): void;
  _tv_quit(): void;

  _tv_remote_settings_done(fromServer: number): void;
  _tv_analytics_done(request: number, ok: number, ptr: number, length: number): void;
  _tv_advert_done(request: number, result: number): void;
  _tv_purchase_done(completed: number, keyPtr: number, keyLength: number, reasonPtr: number, reasonLength: number): void;
  _tv_consent_done(request: number, ptr: number, length: number): void;
  _tv_social_init_done(): void;
  _tv_social_visibility(isGameShown: number): void;
  _tv_prefs_committed(durable: number, reasonPtr: number, reasonLength: number): void;
  _tv_text_copied(request: number, copied: number): void;
  _tv_text_opened(request: number, ok: number, ptr: number, length: number): void;
}

export interface ModuleOptions {
  /** What the module calls in the page (platform/web/src/HostLibrary.js); may be set later. */
  services?: PageServices;
  locateFile?: (path: string, prefix: string) => string;
  print?: (text: string) => void;
  printErr?: (text: string) => void;
}

type Factory = (options: ModuleOptions) => Promise<ThornvaleModule>;

// The module's files beside the page: hashed names in a build, plain ones from the dev server.
declare const __THORNVALE_MODULE__: { js: string; wasm: string };

/** Loads the module that lies beside the page. */
export async function loadModule(options: ModuleOptions): Promise<ThornvaleModule> {
  const url = new URL(__THORNVALE_MODULE__.js, document.baseURI).href;
  const imported = (await import(/* @vite-ignore */ url)) as { default: Factory };
  return imported.default({
    locateFile: (path) => new URL(path === 'thornvale.wasm' ? __THORNVALE_MODULE__.wasm : path, document.baseURI).href,
    ...options,
  });
}

const encoder = new TextEncoder();

/** Calls fn with the UTF-8 bytes of each text copied into the module's memory, then frees them. */
export function withText(module: ThornvaleModule, texts: string[], fn: (...ptrLen: number[]) => void): void {
  const args: number[] = [];
  const ptrs: number[] = [];
  try {
    for (const t of texts) {
      const bytes = encoder.encode(t);
      const ptr = module._malloc(bytes.length || 1);
      ptrs.push(ptr);
      // Read HEAPU8 after malloc: growing the memory replaces the view.
      module.HEAPU8.set(bytes, ptr);
      args.push(ptr, bytes.length);
    }
    fn(...args);
  } finally {
    for (const p of ptrs) module._free(p);
  }
}
