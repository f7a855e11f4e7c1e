// The development advert provider: a full-screen promo with a visible countdown and a skip button.
// It behaves as the real provider's contract says: a load takes a while, an advert can be watched
// to the end (completed) or skipped, showing one that is not ready fails, and the next one loads
// by itself.
import type { Deliver } from './delivery';
import { button, element, openOverlay } from './overlay';

// The order of the engine's advert results.
export const AdvertResult = { Completed: 0, Skipped: 1, Failed: 2 } as const;
type AdvertResult = (typeof AdvertResult)[keyof typeof AdvertResult];

export class DevAdverts {
  private initialized = false;
  private ready = false;
  private loading = false;
  private showing = false;
  consent: boolean | null = null;

  constructor(
    private readonly root: HTMLElement,
    private readonly deliver: Deliver,
    private readonly seconds: number,
    private readonly loadMs: number,
  ) {}

  initialize(): void {
    if (this.initialized) return;
    this.initialized = true;
    this.load();
  }

  load(): void {
    if (this.ready || this.loading) return;
    this.loading = true;
    setTimeout(() => {
      this.loading = false;
      this.ready = true;
    }, this.loadMs);
  }

  isReady(): boolean {
    return this.ready && !this.showing;
  }

  setConsent(granted: boolean): void {
    this.consent = granted;
  }

  show(request: number): void {
    if (!this.isReady()) {
      setTimeout(() => this.finish(request, AdvertResult.Failed), 0);
      return;
    }
    this.ready = false;
    this.showing = true;
    const overlay = openOverlay(this.root, 'advert', 'Advert');
    const promo = element('div', 'tv-advert-promo');
    promo.append(
      element('p', 'tv-advert-title', 'Thornvale'),
      element('p', 'tv-advert-text', 'Development advert: watch to the end for the reward.'),
    );
    const countdown = element('p', 'tv-advert-countdown');
    countdown.setAttribute('aria-live', 'polite');
    let left = this.seconds * 1000;
    let last = performance.now();
    const end = (result: AdvertResult) => {
      clearInterval(timer);
      overlay.remove();
      this.showing = false;
      this.finish(request, result);
      this.load();
    };
    const skip = button('tv-advert-skip', 'Skip', () => end(AdvertResult.Skipped));
    const tick = () => {
      const now = performance.now();
      // The advert does not play on while the page is hidden.
      if (document.visibilityState === 'visible') left -= now - last;
      last = now;
      if (left <= 0) {
        end(AdvertResult.Completed);
        return;
      }
      countdown.textContent = `Reward in ${Math.ceil(left / 1000)} s`;
    };
    const timer = setInterval(tick, 200);
    promo.append(countdown, skip);
    overlay.appendChild(promo);
    tick();
  }

  private finish(request: number, result: AdvertResult): void {
    this.deliver((m) => m._tv_advert_done(request, result));
  }
}
