// The preferences store of the browser over localStorage. A write that the browser refuses (quota,
// storage switched off) is reported and leaves the previous value in place; nothing here ever
// clears the storage or touches keys it was not asked about.

/** The part of the Storage interface this store uses. */
export interface StorageLike {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
  removeItem(key: string): void;
}

export class LocalPreferences {
  private readonly storage: StorageLike | null;

  constructor(storage?: StorageLike | null) {
    if (storage !== undefined) {
      this.storage = storage;
    } else {
      // Reading the localStorage property itself throws when the page may not use storage.
      let found: StorageLike | null = null;
      try {
        found = globalThis.localStorage ?? null;
      } catch {
        found = null;
      }
      this.storage = found;
    }
  }

  hasKey(key: string): boolean {
    return this.get(key) !== null;
  }

  /** The stored text, or null when absent or unreadable. */
  get(key: string): string | null {
    if (this.storage === null) return null;
    try {
      return this.storage.getItem(key);
    } catch {
      return null;
    }
  }

  /** Stores the value; false when the browser refused it (the old value is then kept). */
  set(key: string, value: string): boolean {
    if (this.storage === null) return false;
    const old = this.get(key);
    try {
      this.storage.setItem(key, value);
      return true;
    } catch {
      // Browsers keep the old value on a refused write; a storage that dropped it gets it back.
      if (old !== null && this.get(key) !== old) {
        try {
          this.storage.setItem(key, old);
        } catch {
          // Nothing more can be done; the failure is already being reported.
        }
      }
      return false;
    }
  }

  delete(key: string): boolean {
    if (this.storage === null) return false;
    try {
      this.storage.removeItem(key);
      return true;
    } catch {
      return false;
    }
  }

  /** localStorage commits each write itself; persisting only needs the storage to be there. */
  persist(): boolean {
    return this.storage !== null;
  }
}
