// The durable copy of the store in IndexedDB: one object store of values by key and one record of
// the generation beside them, changed together in transactions with strict durability, which the
// browser completes only once they are on disk.
import type { DurableBackend, Meta, Snapshot } from './saveStore';

const DATABASE = 'thornvale';
const VALUES = 'values';
const META = 'meta';
const META_KEY = 'generation';
// A database that does not open in this time (blocked, or a browser that never answers) is not
// waited for: the game starts from localStorage.
const OPEN_TIMEOUT_MS = 4000;

function done<T>(request: IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

function finished(tx: IDBTransaction): Promise<void> {
  return new Promise((resolve, reject) => {
    tx.oncomplete = () => resolve();
    // The transaction's own error says why (a full disk is a QuotaExceededError).
    tx.onerror = () => reject(tx.error ?? new DOMException('', 'UnknownError'));
    tx.onabort = () => reject(tx.error ?? new DOMException('', 'AbortError'));
  });
}

export class IndexedDbBackend implements DurableBackend {
  private db: IDBDatabase | null = null;

  constructor(private readonly factory: IDBFactory | null = globalThis.indexedDB ?? null) {}

  private open(): Promise<IDBDatabase> {
    if (this.db) return Promise.resolve(this.db);
    const factory = this.factory;
    if (!factory) return Promise.reject(new DOMException('no IndexedDB', 'InvalidStateError'));
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new DOMException('IndexedDB did not open', 'TimeoutError')), OPEN_TIMEOUT_MS);
      const request = factory.open(DATABASE, 1);
      request.onupgradeneeded = () => {
        const db = request.result;
        if (!db.objectStoreNames.contains(VALUES)) db.createObjectStore(VALUES);
        if (!db.objectStoreNames.contains(META)) db.createObjectStore(META);
      };
      request.onsuccess = () => {
        clearTimeout(timer);
        this.db = request.result;
        // Another tab deleting or upgrading the database: this connection steps aside.
        this.db.onversionchange = () => {
          this.db?.close();
          this.db = null;
        };
        resolve(this.db);
      };
      request.onerror = () => {
        clearTimeout(timer);
        reject(request.error);
      };
      request.onblocked = () => {
        clearTimeout(timer);
        reject(new DOMException('IndexedDB is blocked', 'InvalidStateError'));
      };
    });
  }

  private async write(fn: (values: IDBObjectStore, meta: IDBObjectStore) => void): Promise<void> {
    const db = await this.open();
    const tx = db.transaction([VALUES, META], 'readwrite', { durability: 'strict' });
    const end = finished(tx);
    fn(tx.objectStore(VALUES), tx.objectStore(META));
    await end;
  }

  async load(): Promise<Snapshot> {
    const db = await this.open();
    const tx = db.transaction([VALUES, META], 'readonly');
    const values = tx.objectStore(VALUES);
    const [keys, texts, meta] = await Promise.all([
      done(values.getAllKeys()),
      done(values.getAll()),
      done(tx.objectStore(META).get(META_KEY) as IDBRequest<Meta | undefined>),
    ]);
    const map = new Map<string, string>();
    keys.forEach((key, i) => {
      if (typeof key === 'string' && typeof texts[i] === 'string') map.set(key, texts[i] as string);
    });
    const ok = meta && typeof meta.generation === 'number' && typeof meta.sum === 'string';
    return { values: map, meta: ok ? { generation: meta.generation, sum: meta.sum } : null };
  }

  commit(put: Map<string, string>, remove: string[], meta: Meta): Promise<void> {
    return this.write((values, metaStore) => {
      for (const [key, value] of put) values.put(value, key);
      for (const key of remove) values.delete(key);
      metaStore.put(meta, META_KEY);
    });
  }

  replaceAll(all: Map<string, string>, meta: Meta): Promise<void> {
    return this.write((values, metaStore) => {
      values.clear();
      for (const [key, value] of all) values.put(value, key);
      metaStore.put(meta, META_KEY);
    });
  }
}
