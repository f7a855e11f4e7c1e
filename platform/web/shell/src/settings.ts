// Settings of this build, each declared once with its default. A Vite env variable of the same name
// (VITE_...) overrides it at build time, for example VITE_DEVELOPMENT_BUILD=true npx vite build.

const env = import.meta.env as Record<string, string | undefined>;

function flag(name: string, fallback: boolean): boolean {
  const v = env[name];
  if (v === undefined || v === '') return fallback;
  return v === '1' || v.toLowerCase() === 'true';
}

function text(name: string, fallback: string): string {
  const v = env[name];
  return v === undefined ? fallback : v;
}

function number(name: string, fallback: number, min: number, max: number): number {
  const v = Number(env[name]);
  return env[name] === undefined || !Number.isFinite(v) ? fallback : Math.min(max, Math.max(min, v));
}

function prices(name: string): Record<string, string> {
  const v = env[name];
  if (!v) return {};
  try {
    const parsed: unknown = JSON.parse(v);
    if (parsed && typeof parsed === 'object') {
      const out: Record<string, string> = {};
      for (const [k, p] of Object.entries(parsed)) if (typeof p === 'string') out[k] = p;
      return out;
    }
  } catch {
    // A malformed list keeps the default prices.
  }
  return {};
}

export interface BuildSettings {
  /** Development build: the game's debug console and development shortcuts. */
  developmentBuild: boolean;
  /** The analytics opt-out page; empty means the service answers with an error. */
  analyticsOptOutUrl: string;
  /** The remote settings file, relative to the page. */
  remoteSettingsUrl: string;
  /** Seconds the development advert counts down before it is completed. */
  advertSeconds: number;
  /** Milliseconds the development advert takes to load. */
  advertLoadMs: number;
  /** Prices the development store shows, by store key (JSON object); others use defaultPrice. */
  storePrices: Record<string, string>;
  defaultPrice: string;
  /** Folder of the looping music tracks, relative to the page; a track is <folder><name>.mp3. */
  audioFolder: string;
  /** Folder of the sprites, relative to the page; a sprite is <folder><name>.svg. */
  spriteFolder: string;
}

export const settings: BuildSettings = {
  developmentBuild: flag('VITE_DEVELOPMENT_BUILD', false),
  analyticsOptOutUrl: text('VITE_ANALYTICS_OPT_OUT_URL', ''),
  remoteSettingsUrl: text('VITE_REMOTE_SETTINGS_URL', 'remote-settings.json'),
  advertSeconds: number('VITE_ADVERT_SECONDS', 5, 0, 120),
  advertLoadMs: number('VITE_ADVERT_LOAD_MS', 500, 0, 60000),
  storePrices: prices('VITE_STORE_PRICES'),
  defaultPrice: text('VITE_STORE_DEFAULT_PRICE', '$0.99'),
  audioFolder: text('VITE_AUDIO_FOLDER', 'audio/'),
  spriteFolder: text('VITE_SPRITE_FOLDER', 'sprites/'),
};
