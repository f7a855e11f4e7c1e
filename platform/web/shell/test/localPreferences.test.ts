import { describe, expect, it } from 'vitest';
import { LocalPreferences, type StorageLike } from '../src/services/localPreferences';

// A Storage with a byte quota that throws like a browser does when a write would exceed it. It has
// no clear(): the store must never need one.
class QuotaStorage implements StorageLike {
  readonly items = new Map<string, string>();
  constructor(private readonly quota: number) {}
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
}

describe('LocalPreferences', () => {
  it('stores, reads and deletes values', () => {
    const storage = new QuotaStorage(1000);
    const prefs = new LocalPreferences(storage);
    expect(prefs.hasKey('save')).toBe(false);
    expect(prefs.set('save', 'one')).toBe(true);
    expect(prefs.get('save')).toBe('one');
    expect(prefs.delete('save')).toBe(true);
    expect(prefs.get('save')).toBeNull();
    expect(prefs.persist()).toBe(true);
  });

  it('reports a write over the quota and keeps the old value and every other key', () => {
    const storage = new QuotaStorage(40);
    const prefs = new LocalPreferences(storage);
    expect(prefs.set('save', 'old value')).toBe(true);
    expect(prefs.set('save_Privacy', 'yes')).toBe(true);
    expect(prefs.set('save', 'x'.repeat(100))).toBe(false);
    expect(prefs.get('save')).toBe('old value');
    expect(prefs.get('save_Privacy')).toBe('yes');
    expect(prefs.set('new', 'y'.repeat(100))).toBe(false);
    expect(prefs.hasKey('new')).toBe(false);
  });

  it('puts the old value back when a failing storage dropped it', () => {
    const items = new Map<string, string>([['save', 'old']]);
    let failNext = true;
    const storage: StorageLike = {
      getItem: (k) => items.get(k) ?? null,
      setItem: (k, v) => {
        if (failNext) {
          failNext = false;
          items.delete(k);
          throw new Error('disk trouble');
        }
        items.set(k, v);
      },
      removeItem: (k) => void items.delete(k),
    };
    const prefs = new LocalPreferences(storage);
    expect(prefs.set('save', 'new')).toBe(false);
    expect(prefs.get('save')).toBe('old');
  });

  it('works without storage (blocked or absent): reads nothing, refuses writes', () => {
    const throwing: StorageLike = {
      getItem: () => {
        throw new DOMException('denied', 'SecurityError');
      },
      setItem: () => {
        throw new DOMException('denied', 'SecurityError');
      },
      removeItem: () => {
        throw new DOMException('denied', 'SecurityError');
      },
    };
    for (const prefs of [new LocalPreferences(throwing), new LocalPreferences(null)]) {
      expect(prefs.get('save')).toBeNull();
      expect(prefs.hasKey('save')).toBe(false);
      expect(prefs.set('save', 'v')).toBe(false);
      expect(prefs.delete('save')).toBe(false);
    }
    expect(new LocalPreferences(null).persist()).toBe(false);
  });
});
