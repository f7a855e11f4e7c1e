// The page's services: what the game module calls (PageServices, through
// platform/web/src/HostLibrary.js), and the delivery of their answers.
import type { BuildSettings } from '../settings';
import { Analytics } from './analytics';
import { ConsentDialog } from './consentDialog';
import {
  base64Decode,
  base64Encode,
  decryptAes256Cbc,
  encryptAes256Cbc,
  randomBytes,
} from './crypto';
import { Delivery } from './delivery';
import { DevAdverts } from './devAdverts';
import { DevStore } from './devStore';
// The gem packs the development store sells: the game's own catalogue.
import gemPacks from '../../../../../data/gempacks.json';
import { LoopAudio } from './audio';
import { MobileServicesKit, SocialSdk } from './kits';
import { LocalPreferences } from './localPreferences';
import { EngineLog } from './log';
import type { PageServices } from './pageServices';
import { RemoteSettings } from './remoteSettings';

export function createServices(settings: BuildSettings, overlays: HTMLElement) {
  const delivery = new Delivery();
  const deliver = delivery.deliver;
  const remoteSettings = new RemoteSettings(settings.remoteSettingsUrl, deliver);
  // Fetched at boot; the answer reaches the game once it runs.
  remoteSettings.refresh();
  return {
    delivery,
    preferences: new LocalPreferences(),
    crypto: {
      encrypt: encryptAes256Cbc,
      decrypt: decryptAes256Cbc,
      randomBytes,
      base64Encode,
      base64Decode,
    },
    device: { isDevelopmentBuild: () => settings.developmentBuild },
    remoteSettings,
    analytics: new Analytics(settings.analyticsOptOutUrl, deliver),
    adverts: new DevAdverts(overlays, deliver, settings.advertSeconds, settings.advertLoadMs),
    purchases: new DevStore(
      overlays,
      deliver,
      settings.storePrices,
      settings.defaultPrice,
      gemPacks.packs,
      typeof localStorage === 'undefined' ? null : localStorage,
    ),
    consentDialog: new ConsentDialog(overlays, deliver),
    audio: new LoopAudio(settings.audioFolder),
    log: new EngineLog(settings.developmentBuild),
    mobileServices: new MobileServicesKit(),
    socialSdk: new SocialSdk(deliver),
  } satisfies PageServices & { delivery: Delivery };
}

export type HostServices = ReturnType<typeof createServices>;
