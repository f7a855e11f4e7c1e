import { withText } from '../module';
import type { Deliver } from './delivery';

/** The analytics service's answer for the opt-out page: a build setting, given asynchronously. */
export class Analytics {
  constructor(
    private readonly optOutUrl: string,
    private readonly deliver: Deliver,
  ) {}

  fetchOptOutUrl(request: number): void {
    const url = this.optOutUrl;
    setTimeout(() => {
      if (url) {
        this.deliver((m) => withText(m, [url], (p, l) => m._tv_analytics_done(request, 1, p, l)));
      } else {
        const error = 'The analytics opt-out address is not set for this build.';
        this.deliver((m) => withText(m, [error], (p, l) => m._tv_analytics_done(request, 0, p, l)));
      }
    }, 0);
  }
}
