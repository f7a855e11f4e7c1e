// Small layers of our own for the mobile-services kit and the social SDK: what the game asks of
// them is initialisation, a completion and a visibility callback, and counting app activations.
import type { Deliver } from './delivery';

export class MobileServicesKit {
  initialized = false;

  initialize(): boolean {
    this.initialized = true;
    return true;
  }
}

export class SocialSdk {
  initialized = false;
  activations = 0;

  constructor(private readonly deliver: Deliver) {}

  init(): void {
    // The SDK answers asynchronously, as the real one does.
    setTimeout(() => {
      this.initialized = true;
      this.deliver((m) => m._tv_social_init_done());
    }, 0);
  }

  activateApp(): void {
    this.activations++;
  }

  /** The game was hidden or shown (the page's visibility). */
  visibilityChanged(isGameShown: boolean): void {
    if (this.initialized) this.deliver((m) => m._tv_social_visibility(isGameShown ? 1 : 0));
  }
}
