// The development store: a confirmation sheet with the product and its price. It sells the gem
// packs of the game's own catalogue (data/gempacks.json) at their development prices, and it can
// end a purchase every way a real store can: completed at once, completed late (after the sheet
// and perhaps the shop have closed), completed twice (the same transaction reported again),
// failed, or cancelled. A completed purchase stays with the store, in the page's storage, until the
// game confirms it, and is delivered again at the next start until then.
import { withText } from '../module';
import type { Deliver } from './delivery';
import { button, element, openOverlay } from './overlay';

export interface StoreProduct {
  name: string;
  storeKey: string;
  localizedPrice: string;
}

/** A gem pack as data/gempacks.json lists it; only what the store needs. */
export interface StorePack {
  storeKey: string;
  value: number;
  devPrice?: string;
}

interface Pending {
  transactionId: string;
  storeKey: string;
}

/** Where the completed, unconfirmed purchases are kept across reloads. */
export const PENDING_KEY = 'thornvale.devStore.pending';

export class DevStore {
  private products = new Map<string, StoreProduct>();
  private initialized = false;
  private sheetOpen = false;
  private counter = 0;
  private memory: Pending[] = [];

  /**
   * prices: by store key, override every other price. catalogue: the packs the store sells; when
   * empty, it sells whatever the game asks for at defaultPrice. storage: where unconfirmed purchases
   * live (null: memory only). lateMs: how long a late completion waits.
   */
  constructor(
    private readonly root: HTMLElement,
    private readonly deliver: Deliver,
    private readonly prices: Record<string, string>,
    private readonly defaultPrice: string,
    private readonly catalogue: StorePack[] = [],
    private readonly storage: Storage | null = null,
    private readonly lateMs = 3000,
  ) {}

  /** Takes the game's products and answers each one's price, in order ('' for one it does not sell). */
  initialize(requested: StoreProduct[]): string[] {
    this.products = new Map();
    const prices: string[] = [];
    for (const p of Array.isArray(requested) ? requested : []) {
      const price = this.priceOf(p);
      if (price) this.products.set(p.storeKey, { ...p, localizedPrice: price });
      prices.push(price);
    }
    this.initialized = true;
    // What was paid and never confirmed comes back, as a real store does at the next start.
    for (const p of this.pending()) setTimeout(() => this.finish(true, p.storeKey, p.transactionId), 0);
    return prices;
  }

  buy(storeKey: string): void {
    const product = this.products.get(storeKey);
    const failure = !this.initialized
      ? 'PurchasingUnavailable'
      : !product
        ? 'ProductUnavailable'
        : this.sheetOpen
          ? 'ExistingPurchasePending'
          : null;
    if (failure || !product) {
      setTimeout(() => this.finish(false, storeKey, failure ?? 'ProductUnavailable'), 0);
      return;
    }
    this.sheetOpen = true;
    const overlay = openOverlay(this.root, 'store', 'Confirm purchase');
    const sheet = element('div', 'tv-store-sheet');
    const close = () => {
      overlay.remove();
      this.sheetOpen = false;
    };
    const complete = (times: number, delayMs: number) => () => {
      close();
      const transactionId = this.newTransaction(storeKey);
      for (let i = 0; i < times; i++) setTimeout(() => this.finish(true, storeKey, transactionId), delayMs);
    };
    const fail = (reason: string) => () => {
      close();
      this.finish(false, storeKey, reason);
    };
    const actions = element('div', 'tv-store-actions');
    actions.append(
      button('tv-store-cancel', 'Cancel', fail('UserCancelled')),
      button('tv-store-buy', 'Buy', complete(1, 0)),
    );
    const outcomes = element('div', 'tv-store-outcomes');
    outcomes.append(
      button('tv-store-late', 'Buy, completes late', complete(1, this.lateMs)),
      button('tv-store-twice', 'Buy, completes twice', complete(2, 0)),
      button('tv-store-fail', 'Payment fails', fail('PaymentDeclined')),
    );
    sheet.append(
      element('h2', 'tv-store-title', 'Confirm purchase'),
      element('p', 'tv-store-product', product.name),
      element('p', 'tv-store-price', product.localizedPrice),
      element('p', 'tv-store-note', 'Development store: nothing is charged.'),
      actions,
      outcomes,
    );
    overlay.appendChild(sheet);
  }

  /** Gem packs are used up when credited: the development store keeps nothing to restore. */
  restore(): void {}

  /** The game has credited and stored the purchase: it is not delivered again. */
  confirm(transactionId: string): void {
    this.keep(this.pending().filter((p) => p.transactionId !== transactionId));
  }

  /** Purchases completed and not confirmed yet, oldest first. */
  pending(): Pending[] {
    if (!this.storage) return [...this.memory];
    try {
      if (this.storage.getItem(PENDING_KEY) === null) return [...this.memory];
      const parsed: unknown = JSON.parse(this.storage.getItem(PENDING_KEY) ?? '[]');
      return Array.isArray(parsed)
        ? parsed.filter((p): p is Pending => typeof p?.transactionId === 'string' && typeof p?.storeKey === 'string')
        : [];
    } catch {
      return [];
    }
  }

  private priceOf(p: StoreProduct): string {
    const override = this.prices[p.storeKey];
    if (override) return override;
    if (this.catalogue.length === 0) return p.localizedPrice || this.defaultPrice;
    const pack = this.catalogue.find((c) => c.storeKey === p.storeKey);
    return pack ? (pack.devPrice ?? this.defaultPrice) : '';
  }

  private newTransaction(storeKey: string): string {
    const transactionId = `dev-${Date.now().toString(36)}-${++this.counter}`;
    this.keep([...this.pending(), { transactionId, storeKey }]);
    return transactionId;
  }

  private keep(pending: Pending[]): void {
    this.memory = pending;
    try {
      this.storage?.setItem(PENDING_KEY, JSON.stringify(pending));
    } catch {
      // A full storage keeps the list for this visit only.
    }
  }

  /** text: the transaction id of a completed purchase, the reason of a failed one. */
  private finish(completed: boolean, storeKey: string, text: string): void {
    this.deliver((m) =>
      withText(m, [storeKey, text], (kp, kl, rp, rl) => m._tv_purchase_done(completed ? 1 : 0, kp, kl, rp, rl)),
    );
  }
}
