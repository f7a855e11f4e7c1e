// The development store: a confirmation sheet with the product and its price. Buying completes the
// purchase, cancelling fails it, as a real store's purchase can.
import { withText } from '../module';
import type { Deliver } from './delivery';
import { button, element, openOverlay } from './overlay';

export interface StoreProduct {
  name: string;
  storeKey: string;
  localizedPrice: string;
}

export class DevStore {
  private products = new Map<string, StoreProduct>();
  private initialized = false;
  private sheetOpen = false;

  constructor(
    private readonly root: HTMLElement,
    private readonly deliver: Deliver,
    private readonly prices: Record<string, string>,
    private readonly defaultPrice: string,
  ) {}

  /** Takes the catalogue and answers each product's price, in order. */
  initialize(catalogue: StoreProduct[]): string[] {
    this.products = new Map();
    const prices: string[] = [];
    for (const p of Array.isArray(catalogue) ? catalogue : []) {
      const price = this.prices[p.storeKey] ?? (p.localizedPrice || this.defaultPrice);
      this.products.set(p.storeKey, { ...p, localizedPrice: price });
      prices.push(price);
    }
    this.initialized = true;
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
    const close = (completed: boolean) => {
      overlay.remove();
      this.sheetOpen = false;
      this.finish(completed, storeKey, completed ? '' : 'UserCancelled');
    };
    const actions = element('div', 'tv-store-actions');
    actions.append(button('tv-store-cancel', 'Cancel', () => close(false)), button('tv-store-buy', 'Buy', () => close(true)));
    sheet.append(
      element('h2', 'tv-store-title', 'Confirm purchase'),
      element('p', 'tv-store-product', product.name),
      element('p', 'tv-store-price', product.localizedPrice),
      element('p', 'tv-store-note', 'Development store: nothing is charged.'),
      actions,
    );
    overlay.appendChild(sheet);
  }

  /** The development store keeps no purchases to restore. */
  restore(): void {}

  private finish(completed: boolean, storeKey: string, reason: string): void {
    this.deliver((m) =>
      withText(m, [storeKey, reason], (kp, kl, rp, rl) => m._tv_purchase_done(completed ? 1 : 0, kp, kl, rp, rl)),
    );
  }
}
