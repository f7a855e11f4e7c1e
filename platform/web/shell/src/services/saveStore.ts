// The preferences store of the browser, the one the game module reads and writes. It keeps two
// copies: localStorage, written at once, which the browser flushes to disk only lazily (a browser
// killed 30 s after a write lost it), and a durable copy that every persist commits (IndexedDB with
// strict durability). A generation counter and a checksum of the values are kept beside each copy;
// at start the newest copy whose checksum holds wins, and the other is brought up to it.
//
// A refused write keeps the old value and is reported, with a reason a player understands. Once the
// game has moved to another tab the store is closed and never writes again.

/** The part of the Storage interface this store uses. */
export interface StorageLike {
  readonly length: number;
  key(index: number): string | null;
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
  removeItem(key: string): void;
}

/** The page's localStorage, or null when the page may not use storage (reading it then throws). */
export function pageLocalStorage(): StorageLike | null {
  try {
    return globalThis.localStorage ?? null;
  } catch {
    return null;
  }
}

/** What is kept beside the values in each copy. */
export interface Meta {
  generation: number;
  sum: string;
}

export interface Snapshot {
  values: Map<string, string>;
  meta: Meta | null;
}

/** The durable copy. Each call either completes whole or fails with the browser's error. */
export interface DurableBackend {
  load(): Promise<Snapshot>;
  commit(put: Map<string, string>, remove: string[], meta: Meta): Promise<void>;
  replaceAll(values: Map<string, string>, meta: Meta): Promise<void>;
}

/** The end of a commit, for the game: durable, or why not. */
export type CommitReport = (durable: boolean, reason: string) => void;

export const GENERATION_KEY = 'thornvale.generation';
const GAME_KEY_PREFIXES = ['VGhvcm52YWxl', 'thornvale.'];
// The development store stands in for a platform's store, which keeps its own records: it writes
// localStorage itself, and its keys are neither copied nor counted in the checksum.
const OWN_STORAGE_PREFIXES = ['thornvale.devStore.'];

export function isGameKey(key: string): boolean {
  return (
    key !== GENERATION_KEY &&
    GAME_KEY_PREFIXES.some((p) => key.startsWith(p)) &&
    !OWN_STORAGE_PREFIXES.some((p) => key.startsWith(p))
  );
}

/** FNV-1a over every key and value, in key order: equal values give equal sums. */
export function checksum(values: Map<string, string>): string {
  let h = 0x811c9dc5;
  for (const key of [...values.keys()].sort()) {
    h = mix(h, key);
    h = mix(h, values.get(key) ?? '');
  }
  return (h >>> 0).toString(16).padStart(8, '0') + ':' + values.size;
}

// FNV-1a over a text's UTF-16 code units, then a separator. The state is a local: a full save is
// hashed on every commit, and a closure's variable made that loop several times slower.
function mix(h: number, s: string): number {
  for (let i = 0; i < s.length; i++) h = Math.imul(h ^ s.charCodeAt(i), 0x01000193);
  return Math.imul(h ^ 0xffff, 0x01000193);
}

/** What a browser's storage error means to a player. */
export function reasonOf(error: unknown): string {
  const name = (error as { name?: string } | null)?.name ?? '';
  if (name === 'QuotaExceededError') return "the browser's storage is full";
  if (name === 'SecurityError' || name === 'InvalidStateError') return 'the browser does not let this page store data';
  return 'the browser could not write the save to disk';
}

function parseMeta(text: string | null | undefined): Meta | null {
  if (!text) return null;
  try {
    const m = JSON.parse(text) as Partial<Meta>;
    if (typeof m.generation === 'number' && Number.isSafeInteger(m.generation) && typeof m.sum === 'string') {
      return { generation: m.generation, sum: m.sum };
    }
  } catch {
    // A damaged record counts as none.
  }
  return null;
}

function validMeta(snapshot: Snapshot): boolean {
  return snapshot.meta !== null && snapshot.meta.sum === checksum(snapshot.values);
}

export interface StoreStats {
  /** The generation of the values now, and of the last durable commit. */
  generation: number;
  durableGeneration: number;
  commits: number;
  failedCommits: number;
  /** Milliseconds from persist to the end of the last commit. */
  lastCommitMs: number;
  /** Which copy the values came from at start, and why. */
  startedFrom: string;
  persisted: boolean | null;
}

export class SaveStore {
  private values = new Map<string, string>();
  /** Keys changed since the last commit that succeeded (a removed key is absent from values). */
  private dirty = new Set<string>();
  /** Keys localStorage refused: it is behind the values and carries no generation until it caught up. */
  private localBehind = new Set<string>();
  private chain: Promise<void> = Promise.resolve();
  private lastCommitOk = true;
  private lastReason = '';
  private closed = false;
  private report: CommitReport | null = null;
  readonly stats: StoreStats = {
    generation: 0,
    durableGeneration: 0,
    commits: 0,
    failedCommits: 0,
    lastCommitMs: 0,
    startedFrom: '',
    persisted: null,
  };

  private constructor(
    private readonly local: StorageLike | null,
    private readonly durable: DurableBackend | null,
  ) {}

  /** Reads both copies and starts from the newer readable one. */
  static async open(local: StorageLike | null, durable: DurableBackend | null): Promise<SaveStore> {
    const fromLocal = SaveStore.readLocal(local);
    let fromDurable: Snapshot | null = null;
    let backend = durable;
    if (backend) {
      try {
        fromDurable = await backend.load();
      } catch (e) {
        console.warn('Thornvale: the durable store cannot be opened; saves are kept in localStorage only.', e);
        backend = null;
      }
    }
    const opened = new SaveStore(local, backend);
    opened.start(fromLocal, fromDurable);
    return opened;
  }

  /** Where commit reports go (the game module, once it runs). */
  onCommit(report: CommitReport): void {
    this.report = report;
  }

  private static readLocal(local: StorageLike | null): Snapshot {
    const values = new Map<string, string>();
    let meta: Meta | null = null;
    if (!local) return { values, meta };
    try {
      const keys: string[] = [];
      for (let i = 0; i < local.length; i++) {
        const key = local.key(i);
        if (key !== null) keys.push(key);
      }
      for (const key of keys) {
        if (!isGameKey(key)) continue;
        const value = local.getItem(key);
        if (value !== null) values.set(key, value);
      }
      meta = parseMeta(local.getItem(GENERATION_KEY));
    } catch {
      // Storage that cannot be read is empty to us.
    }
    return { values, meta };
  }

  private start(fromLocal: Snapshot, fromDurable: Snapshot | null): void {
    // localStorage from before generations were kept reads as generation 0.
    const localOk = fromLocal.meta === null || validMeta(fromLocal);
    const localGeneration = fromLocal.meta?.generation ?? 0;
    const durableOk = fromDurable !== null && validMeta(fromDurable);
    const durableGeneration = fromDurable?.meta?.generation ?? 0;
    // On a tie the durable copy: it is whole at its generation, localStorage may lack a value it
    // refused. With neither readable, the one holding more.
    const useDurable =
      fromDurable !== null &&
      (durableOk
        ? !localOk || durableGeneration >= localGeneration
        : !localOk && fromDurable.values.size > fromLocal.values.size);
    const chosen = useDurable && fromDurable ? fromDurable : fromLocal;
    const describe = (s: Snapshot | null, ok: boolean, generation: number) =>
      !s ? 'none' : s.meta === null && s.values.size === 0 ? 'empty' : ok ? `generation ${generation}` : 'damaged';
    this.stats.startedFrom =
      `${useDurable ? 'durable copy' : 'localStorage'} (localStorage ${describe(fromLocal, localOk, localGeneration)}, ` +
      `durable copy ${describe(fromDurable, durableOk, durableGeneration)})`;
    this.values = new Map(chosen.values);
    const generation = Math.max(localGeneration, durableGeneration);
    this.stats.generation = generation;

    // Bring localStorage up to the values.
    for (const key of fromLocal.values.keys()) if (!this.values.has(key)) this.removeLocal(key);
    for (const [key, value] of this.values) {
      if (fromLocal.values.get(key) === value) continue;
      if (!this.writeLocal(key, value)) this.localBehind.add(key);
    }
    if (useDurable || fromLocal.meta === null || !localOk || localGeneration !== generation) this.writeLocalMeta();

    // And the durable copy.
    if (!this.durable) return;
    const sum = checksum(this.values);
    if (durableOk && durableGeneration === generation && fromDurable?.meta?.sum === sum) {
      this.stats.durableGeneration = generation;
      return;
    }
    const values = new Map(this.values);
    this.enqueue(() => this.durable!.replaceAll(values, { generation, sum }), generation, performance.now(), false);
  }

  // --- what the game calls -------------------------------------------------------------------

  hasKey(key: string): boolean {
    return this.get(key) !== null;
  }

  get(key: string): string | null {
    if (this.values.has(key)) return this.values.get(key) ?? null;
    return isGameKey(key) ? null : this.readLocalItem(key);
  }

  set(key: string, value: string): boolean {
    if (this.refusedWhileClosed()) return false;
    const wrote = this.writeLocal(key, value);
    if (!wrote && !this.durable) return false;
    if (wrote) this.localBehind.delete(key);
    else this.localBehind.add(key);
    this.values.set(key, value);
    this.dirty.add(key);
    return true;
  }

  delete(key: string): boolean {
    if (this.refusedWhileClosed()) return false;
    if (!this.local && !this.durable) return false;
    this.removeLocal(key);
    this.localBehind.delete(key);
    this.values.delete(key);
    this.dirty.add(key);
    return true;
  }

  /** Starts the commit of everything written so far; its end is reported to the game. */
  persist(): boolean {
    if (this.refusedWhileClosed()) return false;
    const started = performance.now();
    // Keys localStorage refused earlier get another try: it may have room again.
    for (const key of [...this.localBehind]) {
      const value = this.values.get(key);
      if (value === undefined || this.writeLocal(key, value)) this.localBehind.delete(key);
    }
    if (this.dirty.size === 0) {
      // Nothing new: the report repeats how the last commit ended.
      this.enqueue(() => (this.lastCommitOk ? Promise.resolve() : Promise.reject(new Error(this.lastReason))), this.stats.generation, started, true);
      return this.durable !== null || this.localBehind.size === 0;
    }
    const generation = ++this.stats.generation;
    // One checksum of a full save takes milliseconds: localStorage's meta and the durable copy's
    // share it when localStorage holds every value.
    const sum = checksum(this.values);
    this.writeLocalMeta(sum);
    const put = new Map<string, string>();
    const remove: string[] = [];
    for (const key of this.dirty) {
      const value = this.values.get(key);
      if (value === undefined) remove.push(key);
      else put.set(key, value);
    }
    const changed = [...this.dirty];
    this.dirty.clear();
    const meta = { generation, sum };
    if (!this.durable) {
      // No durable copy: localStorage is all there is.
      const ok = this.localBehind.size === 0;
      this.enqueue(() => (ok ? Promise.resolve() : Promise.reject(new DOMException('', 'QuotaExceededError'))), generation, started, true);
      return ok;
    }
    this.enqueue(
      () =>
        this.durable!.commit(put, remove, meta).catch((e: unknown) => {
          // Written again with the next commit.
          for (const key of changed) this.dirty.add(key);
          throw e;
        }),
      generation,
      started,
      true,
    );
    return true;
  }

  lastError(): string {
    return this.lastReason;
  }

  /** Resolves when every commit started so far has ended. */
  whenSettled(): Promise<void> {
    return this.chain;
  }

  /** This tab no longer plays: nothing is written from now on. */
  close(): void {
    this.closed = true;
  }

  isClosed(): boolean {
    return this.closed;
  }

  // --- inside ------------------------------------------------------------------------------------

  private refusedWhileClosed(): boolean {
    if (!this.closed) return false;
    this.lastReason = 'the game is open in another tab';
    return true;
  }

  private enqueue(commit: () => Promise<void>, generation: number, started: number, reported: boolean): void {
    this.chain = this.chain.then(async () => {
      let ok = true;
      let reason = '';
      try {
        await commit();
      } catch (e) {
        ok = false;
        reason = e instanceof Error && !(e instanceof DOMException) && e.message ? e.message : reasonOf(e);
      }
      this.stats.lastCommitMs = performance.now() - started;
      if (ok) {
        this.stats.commits++;
        this.stats.durableGeneration = Math.max(this.stats.durableGeneration, generation);
      } else {
        this.stats.failedCommits++;
        this.lastReason = reason;
      }
      this.lastCommitOk = ok;
      if (reported && !this.closed) this.report?.(ok, reason);
    });
  }

  private writeLocal(key: string, value: string): boolean {
    if (!this.local) {
      this.lastReason = 'the browser does not let this page store data';
      return false;
    }
    const old = this.readLocalItem(key);
    try {
      this.local.setItem(key, value);
      return true;
    } catch (e) {
      this.lastReason = reasonOf(e);
      // Browsers keep the old value on a refused write; a storage that dropped it gets it back.
      try {
        if (old !== null && this.readLocalItem(key) !== old) this.local.setItem(key, old);
      } catch {
        // Nothing more can be done; the failure is already being reported.
      }
      return false;
    }
  }

  private removeLocal(key: string): void {
    try {
      this.local?.removeItem(key);
    } catch {
      // A storage that cannot be written holds nothing newer to remove.
    }
  }

  /**
   * The generation beside localStorage's values, with the checksum of what it really holds: the
   * values, except those it refused, of which it kept the old ones.
   */
  private writeLocalMeta(sumOfValues?: string): void {
    if (!this.local) return;
    let held = this.values;
    if (this.localBehind.size > 0) {
      held = new Map(this.values);
      for (const key of this.localBehind) {
        const old = this.readLocalItem(key);
        if (old === null) held.delete(key);
        else held.set(key, old);
      }
    }
    try {
      const sum = held === this.values && sumOfValues !== undefined ? sumOfValues : checksum(held);
      this.local.setItem(GENERATION_KEY, JSON.stringify({ generation: this.stats.generation, sum }));
    } catch {
      // No room even for this: without a generation it reads as an old copy, which any durable
      // copy outranks.
      this.removeLocal(GENERATION_KEY);
    }
  }

  private readLocalItem(key: string): string | null {
    try {
      return this.local?.getItem(key) ?? null;
    } catch {
      return null;
    }
  }
}
