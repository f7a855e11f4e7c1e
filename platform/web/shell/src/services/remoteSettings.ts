// Remote settings: remote-settings.json beside the page, a flat object of texts, fetched at boot
// and on every refresh. Until a fetch succeeds every key reads as the game's default.
import type { Deliver } from './delivery';

export class RemoteSettings {
  private values = new Map<string, string>();
  private fetching = false;
  private again = false;

  constructor(
    private readonly url: string,
    private readonly deliver: Deliver,
  ) {}

  get(key: string): string | null {
    return this.values.get(key) ?? null;
  }

  refresh(): void {
    if (this.fetching) {
      this.again = true;
      return;
    }
    this.fetching = true;
    void this.fetchOnce().then((fromServer) => {
      this.fetching = false;
      this.deliver((m) => m._tv_remote_settings_done(fromServer ? 1 : 0));
      if (this.again) {
        this.again = false;
        this.refresh();
      }
    });
  }

  private async fetchOnce(): Promise<boolean> {
    let body: unknown;
    try {
      const response = await fetch(new URL(this.url, document.baseURI), { cache: 'no-cache' });
      if (!response.ok) {
        console.warn(`Thornvale: remote settings answered ${response.status}; defaults stay.`);
        return false;
      }
      body = await response.json();
    } catch (e) {
      console.warn('Thornvale: remote settings could not be fetched; defaults stay.', e);
      return false;
    }
    if (!body || typeof body !== 'object' || Array.isArray(body)) {
      console.warn('Thornvale: remote settings are not an object of texts; defaults stay.');
      return false;
    }
    const values = new Map<string, string>();
    for (const [key, value] of Object.entries(body)) {
      if (typeof value === 'string') values.set(key, value);
      else if (typeof value === 'number' || typeof value === 'boolean') values.set(key, String(value));
      else console.warn(`Thornvale: remote setting "${key}" is not a text and is left out.`);
    }
    this.values = values;
    return true;
  }
}
