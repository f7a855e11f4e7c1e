import { describe, expect, it } from 'vitest';
import { PENDING_KEY } from '../src/services/devStore';
import {
  checksum,
  GENERATION_KEY,
  SaveStore,
  type DurableBackend,
  type Meta,
  type Snapshot,
  type StorageLike,
} from '../src/services/saveStore';

const SAVE = 'VGhvcm52YWxl';
const DEVICE = 'thornvale.deviceId';

// A Storage with a byte quota that throws like a browser does when a write would exceed it. It has
// no clear(): the store must never need one.
class QuotaStorage implements StorageLike {
  readonly items = new Map<string, string>();
  constructor(public quota = Infinity) {}
  get length() {
    return this.items.size;
  }
  key(i: number) {
    return [...this.items.keys()][i] ?? null;
  }
  private used(except?: string): number {
    let n = 0;
    for (const [k, v] of this.items) if (k !== except) n += k.length + v.length;
    return n;
  }
  getItem(key: string) {
    return this.items.get(key) ?? null;
  }
  setItem(key: string, value: string) {
    if (this.used(key) + key.length + value.length > this.quota) {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    }
    this.items.set(key, value);
  }
  removeItem(key: string) {
    this.items.delete(key);
  }
  /** What a browser killed now would have kept on disk. */
  copy(): QuotaStorage {
    const c = new QuotaStorage(this.quota);
    for (const [k, v] of this.items) c.items.set(k, v);
    return c;
  }
}

// The durable copy in memory: commits end when the test lets them, or fail as told.
class MemoryBackend implements DurableBackend {
  values = new Map<string, string>();
  meta: Meta | null = null;
  failWith: string | null = null;
  commits = 0;
  async load(): Promise<Snapshot> {
    return { values: new Map(this.values), meta: this.meta ? { ...this.meta } : null };
  }
  async commit(put: Map<string, string>, remove: string[], meta: Meta) {
    if (this.failWith) throw new DOMException('refused', this.failWith);
    for (const [k, v] of put) this.values.set(k, v);
    for (const k of remove) this.values.delete(k);
    this.meta = meta;
    this.commits++;
  }
  async replaceAll(values: Map<string, string>, meta: Meta) {
    if (this.failWith) throw new DOMException('refused', this.failWith);
    this.values = new Map(values);
    this.meta = meta;
    this.commits++;
  }
  copy(): MemoryBackend {
    const c = new MemoryBackend();
    c.values = new Map(this.values);
    c.meta = this.meta ? { ...this.meta } : null;
    return c;
  }
}

async function opened(local: QuotaStorage | null, durable: MemoryBackend | null) {
  const store = await SaveStore.open(local, durable);
  const reports: [boolean, string][] = [];
  store.onCommit((ok, reason) => reports.push([ok, reason]));
  await store.whenSettled();
  return { store, reports };
}

async function saveOnce(store: SaveStore, save: string) {
  expect(store.set(SAVE, save)).toBe(true);
  expect(store.persist()).toBe(true);
  await store.whenSettled();
}

describe('SaveStore', () => {
  it('keeps the checksum that copies already on disk carry', () => {
    // Values from earlier builds: a changed hash would make every stored copy look damaged.
    expect(checksum(new Map([['thornvale.deviceId', 'ü€😀'], ['VGhvcm52YWxl', 'AAEC/w==']]))).toBe('d850222a:2');
    expect(checksum(new Map())).toBe('811c9dc5:0');
  });

  it('writes both copies, with the generation beside them, and starts again from them', async () => {
    const local = new QuotaStorage();
    const durable = new MemoryBackend();
    const { store, reports } = await opened(local, durable);
    store.set(DEVICE, 'device');
    await saveOnce(store, 'save 1');
    await saveOnce(store, 'save 2');
    expect(reports).toEqual([
      [true, ''],
      [true, ''],
    ]);
    expect(store.stats.generation).toBe(2);
    expect(store.stats.durableGeneration).toBe(2);
    expect(local.getItem(SAVE)).toBe('save 2');
    expect(durable.values.get(SAVE)).toBe('save 2');
    expect(durable.meta).toEqual(JSON.parse(local.getItem(GENERATION_KEY)!));
    // Other keys of the page are no business of the store's, also the development store's own
    // record, which it writes behind the store's back: localStorage stays readable and keeps them.
    local.setItem('other', 'x');
    local.setItem(PENDING_KEY, '[{"transactionId":"t1","storeKey":"gems"}]');
    const again = (await opened(local, durable)).store;
    expect(again.get(SAVE)).toBe('save 2');
    expect(again.get(DEVICE)).toBe('device');
    expect(again.stats.generation).toBe(2);
    expect(again.stats.startedFrom).toBe('durable copy (localStorage generation 2, durable copy generation 2)');
    expect(local.getItem(PENDING_KEY)).toBe('[{"transactionId":"t1","storeKey":"gems"}]');
    expect(durable.values.has(PENDING_KEY)).toBe(false);
  });

  it('starts from the newer copy after a kill lost the last writes of either, and repairs the other', async () => {
    // localStorage not yet on disk: the browser killed after the durable commit kept only that.
    {
      const local = new QuotaStorage();
      const durable = new MemoryBackend();
      const { store } = await opened(local, durable);
      await saveOnce(store, 'old');
      const onDisk = local.copy();
      await saveOnce(store, 'bought a building');
      const { store: after } = await opened(onDisk, durable);
      expect(after.get(SAVE)).toBe('bought a building');
      expect(after.stats.startedFrom).toMatch(/^durable copy/);
      expect(onDisk.getItem(SAVE)).toBe('bought a building');
      expect(JSON.parse(onDisk.getItem(GENERATION_KEY)!).generation).toBe(2);
    }
    // The durable commit did not end: localStorage is newer and the durable copy is brought up.
    {
      const local = new QuotaStorage();
      const durable = new MemoryBackend();
      const { store } = await opened(local, durable);
      await saveOnce(store, 'old');
      const committed = durable.copy();
      await saveOnce(store, 'new');
      const { store: after } = await opened(local, committed);
      expect(after.get(SAVE)).toBe('new');
      expect(after.stats.startedFrom).toMatch(/^localStorage/);
      expect(committed.values.get(SAVE)).toBe('new');
      expect(committed.meta?.generation).toBe(2);
    }
  });

  it('passes over a copy whose values do not match their checksum, even when it is newer', async () => {
    const local = new QuotaStorage();
    const durable = new MemoryBackend();
    const { store } = await opened(local, durable);
    await saveOnce(store, 'good');
    durable.values.set(SAVE, 'damaged on disk');
    durable.meta = { ...durable.meta!, generation: 9 };
    const { store: after } = await opened(local, durable);
    expect(after.get(SAVE)).toBe('good');
    expect(durable.values.get(SAVE)).toBe('good');
  });

  it('reads a localStorage from before generations, and copies it into the durable store', async () => {
    const local = new QuotaStorage();
    local.setItem(SAVE, 'an older save');
    local.setItem(DEVICE, 'device');
    const durable = new MemoryBackend();
    const { store } = await opened(local, durable);
    expect(store.get(SAVE)).toBe('an older save');
    expect(durable.values).toEqual(new Map([[SAVE, 'an older save'], [DEVICE, 'device']]));
    expect(durable.meta?.sum).toBe(checksum(durable.values));
  });

  it('keeps a write localStorage has no room for in the durable copy, and says so when that fails too', async () => {
    const local = new QuotaStorage(200);
    const durable = new MemoryBackend();
    const { store, reports } = await opened(local, durable);
    await saveOnce(store, 'small');
    const big = 'x'.repeat(500);
    await saveOnce(store, big);
    // Durable: the save is safe, though localStorage kept its old value.
    expect(reports.at(-1)).toEqual([true, '']);
    expect(store.get(SAVE)).toBe(big);
    expect(local.getItem(SAVE)).toBe('small');
    expect(durable.values.get(SAVE)).toBe(big);
    // The next start takes the durable copy: localStorage's checksum is of what it really holds,
    // at the same generation, so it does not pass for the newer one.
    expect((await opened(local.copy(), durable.copy())).store.get(SAVE)).toBe(big);

    durable.failWith = 'QuotaExceededError';
    await saveOnce(store, big + 'y');
    expect(reports.at(-1)).toEqual([false, "the browser's storage is full"]);
    expect(store.lastError()).toBe("the browser's storage is full");
    // Room again: the next persist commits what the failed one could not.
    durable.failWith = null;
    store.persist();
    await store.whenSettled();
    expect(reports.at(-1)).toEqual([true, '']);
    expect(durable.values.get(SAVE)).toBe(big + 'y');
  });

  it('without a durable copy, a refused write keeps the old value and every other key', async () => {
    const local = new QuotaStorage(130);
    const { store, reports } = await opened(local, null);
    expect(store.set(SAVE, 'old value')).toBe(true);
    expect(store.set(DEVICE, 'id')).toBe(true);
    expect(store.set(SAVE, 'x'.repeat(100))).toBe(false);
    expect(store.get(SAVE)).toBe('old value');
    expect(local.getItem(SAVE)).toBe('old value');
    expect(store.get(DEVICE)).toBe('id');
    expect(store.lastError()).toBe("the browser's storage is full");
    expect(store.persist()).toBe(true);
    await store.whenSettled();
    expect(reports).toEqual([[true, '']]);
  });

  it('puts the old value back when a failing storage dropped it', async () => {
    const local = new QuotaStorage();
    local.setItem(SAVE, 'old');
    const { store } = await opened(local, null);
    const setItem = local.setItem.bind(local);
    local.setItem = (k, v) => {
      if (k === SAVE && v === 'new') {
        local.items.delete(k);
        throw new Error('disk trouble');
      }
      setItem(k, v);
    };
    expect(store.set(SAVE, 'new')).toBe(false);
    expect(store.get(SAVE)).toBe('old');
    expect(local.getItem(SAVE)).toBe('old');
  });

  it('with storage blocked or absent, reads nothing and refuses writes, saying why', async () => {
    const throwing = new QuotaStorage();
    for (const method of ['getItem', 'setItem', 'removeItem', 'key'] as const) {
      throwing[method] = () => {
        throw new DOMException('denied', 'SecurityError');
      };
    }
    for (const local of [throwing, null]) {
      const { store } = await opened(local, null);
      expect(store.get(SAVE)).toBeNull();
      expect(store.hasKey(SAVE)).toBe(false);
      expect(store.set(SAVE, 'v')).toBe(false);
      expect(store.lastError()).toBe('the browser does not let this page store data');
    }
  });

  it('never writes again once the game moved to another tab', async () => {
    const local = new QuotaStorage();
    const durable = new MemoryBackend();
    const { store, reports } = await opened(local, durable);
    await saveOnce(store, 'mine');
    store.close();
    expect(store.set(SAVE, 'stale')).toBe(false);
    expect(store.delete(SAVE)).toBe(false);
    expect(store.persist()).toBe(false);
    await store.whenSettled();
    expect(local.getItem(SAVE)).toBe('mine');
    expect(durable.values.get(SAVE)).toBe('mine');
    expect(reports).toHaveLength(1);
  });
});
