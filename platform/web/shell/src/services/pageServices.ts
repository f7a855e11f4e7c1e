// The services the game module calls in the page, member by member: platform/web/src/HostLibrary.js
// forwards each of the module's calls to Module.services, and the type check reads that file
// against this interface. The shell's own services (index.ts) are checked against it too.
import type { ConsentDialogContent } from './consentDialog';
import type { StoreProduct } from './devStore';

export interface PageServices {
  preferences: {
    get(key: string): string | null;
    /** false: the browser refused the write and the old value stays. */
    set(key: string, value: string): boolean;
    delete(key: string): boolean;
    persist(): boolean;
  };
  crypto: {
    encrypt(key: Uint8Array, iv: Uint8Array, plain: Uint8Array): Uint8Array;
    /** null on a wrong length or bad padding. */
    decrypt(key: Uint8Array, iv: Uint8Array, cipher: Uint8Array): Uint8Array | null;
    randomBytes(count: number): Uint8Array;
    base64Encode(bytes: Uint8Array): string;
    /** null when the text is not canonical Base64. */
    base64Decode(text: string): Uint8Array | null;
  };
  device: { isDevelopmentBuild(): boolean };
  remoteSettings: {
    /** null: the game's default. */
    get(key: string): string | null;
    /** Answers with tv_remote_settings_done. */
    refresh(): void;
  };
  /** Answers with tv_analytics_done(request, ...). */
  analytics: { fetchOptOutUrl(request: number): void };
  adverts: {
    initialize(): void;
    load(): void;
    isReady(): boolean;
    /** Answers with tv_advert_done(request, result). */
    show(request: number): void;
    setConsent(granted: boolean): void;
  };
  purchases: {
    /** Each product's price, in order. */
    initialize(catalogue: StoreProduct[]): string[];
    /**
     * Answers with tv_purchase_done: a completed purchase with its transaction id, a failed one with
     * its reason. A completed purchase is delivered again at the next initialize until confirmed.
     */
    buy(storeKey: string): void;
    restore(): void;
    /** The game has credited and stored the purchase. */
    confirm(transactionId: string): void;
  };
  /** Answers with tv_consent_done(request, answer). */
  consentDialog: { show(request: number, dialog: ConsentDialogContent): void };
  audio: { playLoop(track: string): void; setMute(muted: boolean): void; playEffect(name: string): void };
  /** The engine's log lines: 0 info, 1 warning, 2 error. */
  log: { write(level: number, text: string): void };
  mobileServices: { initialize(): boolean };
  socialSdk: {
    /** Answers with tv_social_init_done. */
    init(): void;
    activateApp(): void;
  };
}
