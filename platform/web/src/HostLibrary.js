// The module's calls into the page. Each forwards to the services the shell hands over as
// Module.services: the interface PageServices (platform/web/shell/src/services/pageServices.ts),
// made by platform/web/shell/src/services/index.ts. The shell's build type-checks this file against
// that interface (shell/tsconfig.library.json). Text and bytes arrive as
// (pointer, length); answers go back as a malloc'd block, a u32 length and the bytes, or 0 for
// "none", which the C++ side frees. Nothing here may throw into the game.
mergeInto(LibraryManager.library, {
  $tvDecoder: "new TextDecoder('utf-8')",
  $tvEncoder: "new TextEncoder()",

  $tvText__deps: ['$tvDecoder'],
  $tvText: function (ptr, length) {
    return length ? tvDecoder.decode(HEAPU8.subarray(ptr, ptr + length)) : '';
  },
  $tvBytes: function (ptr, length) {
    return HEAPU8.slice(ptr, ptr + length);
  },
  $tvBlock__deps: ['malloc'],
  $tvBlock: function (bytes) {
    if (bytes === null || bytes === undefined) return 0;
    var p = _malloc(4 + bytes.length);
    HEAPU32[p >> 2] = bytes.length;
    HEAPU8.set(bytes, p + 4);
    return p;
  },
  $tvTextBlock__deps: ['$tvBlock', '$tvEncoder'],
  $tvTextBlock: function (text) {
    return text === null || text === undefined ? 0 : tvBlock(tvEncoder.encode(String(text)));
  },
  $tvServices: function () {
    return Module['services'];
  },
  $tvGuard: function (what, fn, fallback) {
    try {
      return fn();
    } catch (e) {
      console.error('Thornvale: the page service ' + what + ' failed:', e);
      return fallback;
    }
  },

  tvjs_log__deps: ['$tvText', '$tvServices', '$tvGuard'],
  tvjs_log: function (level, ptr, length) {
    var text = tvText(ptr, length);
    tvGuard('log.write', function () { tvServices().log.write(level, text); });
  },

  // --- preferences ------------------------------------------------------------------------------
  tvjs_prefs_get__deps: ['$tvText', '$tvTextBlock', '$tvServices', '$tvGuard'],
  tvjs_prefs_get: function (kp, kl) {
    var key = tvText(kp, kl);
    return tvGuard('preferences.get', function () { return tvTextBlock(tvServices().preferences.get(key)); }, 0);
  },
  tvjs_prefs_set__deps: ['$tvText', '$tvServices', '$tvGuard'],
  tvjs_prefs_set: function (kp, kl, vp, vl) {
    var key = tvText(kp, kl);
    var value = tvText(vp, vl);
    return tvGuard('preferences.set', function () { return tvServices().preferences.set(key, value) ? 1 : 0; }, 0);
  },
  tvjs_prefs_delete__deps: ['$tvText', '$tvServices', '$tvGuard'],
  tvjs_prefs_delete: function (kp, kl) {
    var key = tvText(kp, kl);
    return tvGuard('preferences.delete', function () { return tvServices().preferences.delete(key) ? 1 : 0; }, 0);
  },
  tvjs_prefs_persist__deps: ['$tvServices', '$tvGuard'],
  tvjs_prefs_persist: function () {
    return tvGuard('preferences.persist', function () { return tvServices().preferences.persist() ? 1 : 0; }, 0);
  },

  // --- crypto -----------------------------------------------------------------------------------
  tvjs_crypto_encrypt__deps: ['$tvBytes', '$tvBlock', '$tvServices', '$tvGuard'],
  tvjs_crypto_encrypt: function (kp, ivp, pp, pl) {
    var key = tvBytes(kp, 32), iv = tvBytes(ivp, 16), plain = tvBytes(pp, pl);
    return tvGuard('crypto.encrypt', function () { return tvBlock(tvServices().crypto.encrypt(key, iv, plain)); }, 0);
  },
  tvjs_crypto_decrypt__deps: ['$tvBytes', '$tvBlock', '$tvServices', '$tvGuard'],
  tvjs_crypto_decrypt: function (kp, ivp, cp, cl) {
    var key = tvBytes(kp, 32), iv = tvBytes(ivp, 16), cipher = tvBytes(cp, cl);
    return tvGuard('crypto.decrypt', function () { return tvBlock(tvServices().crypto.decrypt(key, iv, cipher)); }, 0);
  },
  tvjs_crypto_random__deps: ['$tvBlock', '$tvServices', '$tvGuard'],
  tvjs_crypto_random: function (count) {
    return tvGuard('crypto.randomBytes', function () { return tvBlock(tvServices().crypto.randomBytes(count)); }, 0);
  },
  tvjs_base64_encode__deps: ['$tvBytes', '$tvTextBlock', '$tvServices', '$tvGuard'],
  tvjs_base64_encode: function (p, l) {
    var bytes = tvBytes(p, l);
    return tvGuard('crypto.base64Encode', function () { return tvTextBlock(tvServices().crypto.base64Encode(bytes)); }, 0);
  },
  tvjs_base64_decode__deps: ['$tvText', '$tvBlock', '$tvServices', '$tvGuard'],
  tvjs_base64_decode: function (p, l) {
    var text = tvText(p, l);
    return tvGuard('crypto.base64Decode', function () { return tvBlock(tvServices().crypto.base64Decode(text)); }, 0);
  },

  // --- device -----------------------------------------------------------------------------------
  tvjs_now_ms: function () {
    return Date.now();
  },
  tvjs_is_development__deps: ['$tvServices', '$tvGuard'],
  tvjs_is_development: function () {
    return tvGuard('device.isDevelopmentBuild', function () { return tvServices().device.isDevelopmentBuild() ? 1 : 0; }, 0);
  },

  // --- remote settings and analytics ------------------------------------------------------------
  tvjs_remote_get__deps: ['$tvText', '$tvTextBlock', '$tvServices', '$tvGuard'],
  tvjs_remote_get: function (kp, kl) {
    var key = tvText(kp, kl);
    return tvGuard('remoteSettings.get', function () { return tvTextBlock(tvServices().remoteSettings.get(key)); }, 0);
  },
  tvjs_remote_refresh__deps: ['$tvServices', '$tvGuard'],
  tvjs_remote_refresh: function () {
    tvGuard('remoteSettings.refresh', function () { tvServices().remoteSettings.refresh(); });
  },
  tvjs_analytics_fetch__deps: ['$tvServices', '$tvGuard'],
  tvjs_analytics_fetch: function (request) {
    tvGuard('analytics.fetchOptOutUrl', function () { tvServices().analytics.fetchOptOutUrl(request); });
  },

  // --- adverts ----------------------------------------------------------------------------------
  tvjs_adverts_initialize__deps: ['$tvServices', '$tvGuard'],
  tvjs_adverts_initialize: function () {
    tvGuard('adverts.initialize', function () { tvServices().adverts.initialize(); });
  },
  tvjs_adverts_load__deps: ['$tvServices', '$tvGuard'],
  tvjs_adverts_load: function () {
    tvGuard('adverts.load', function () { tvServices().adverts.load(); });
  },
  tvjs_adverts_ready__deps: ['$tvServices', '$tvGuard'],
  tvjs_adverts_ready: function () {
    return tvGuard('adverts.isReady', function () { return tvServices().adverts.isReady() ? 1 : 0; }, 0);
  },
  tvjs_adverts_show__deps: ['$tvServices', '$tvGuard'],
  tvjs_adverts_show: function (request) {
    tvGuard('adverts.show', function () { tvServices().adverts.show(request); });
  },
  tvjs_adverts_consent__deps: ['$tvServices', '$tvGuard'],
  tvjs_adverts_consent: function (granted) {
    tvGuard('adverts.setConsent', function () { tvServices().adverts.setConsent(granted !== 0); });
  },

  // --- purchases --------------------------------------------------------------------------------
  tvjs_purchases_initialize__deps: ['$tvText', '$tvTextBlock', '$tvServices', '$tvGuard'],
  tvjs_purchases_initialize: function (p, l) {
    var catalogue = tvText(p, l);
    return tvGuard('purchases.initialize', function () {
      return tvTextBlock(JSON.stringify(tvServices().purchases.initialize(JSON.parse(catalogue))));
    }, 0);
  },
  tvjs_purchases_buy__deps: ['$tvText', '$tvServices', '$tvGuard'],
  tvjs_purchases_buy: function (p, l) {
    var key = tvText(p, l);
    tvGuard('purchases.buy', function () { tvServices().purchases.buy(key); });
  },
  tvjs_purchases_restore__deps: ['$tvServices', '$tvGuard'],
  tvjs_purchases_restore: function () {
    tvGuard('purchases.restore', function () { tvServices().purchases.restore(); });
  },
  tvjs_purchases_confirm__deps: ['$tvText', '$tvServices', '$tvGuard'],
  tvjs_purchases_confirm: function (p, l) {
    var transactionId = tvText(p, l);
    tvGuard('purchases.confirm', function () { tvServices().purchases.confirm(transactionId); });
  },

  // --- consent dialog, audio, kits --------------------------------------------------------------
  tvjs_consent_show__deps: ['$tvText', '$tvServices', '$tvGuard'],
  tvjs_consent_show: function (request, p, l) {
    var dialog = tvText(p, l);
    tvGuard('consentDialog.show', function () { tvServices().consentDialog.show(request, JSON.parse(dialog)); });
  },
  tvjs_audio_play__deps: ['$tvText', '$tvServices', '$tvGuard'],
  tvjs_audio_play: function (p, l) {
    var track = tvText(p, l);
    tvGuard('audio.playLoop', function () { tvServices().audio.playLoop(track); });
  },
  tvjs_audio_effect__deps: ['$tvText', '$tvServices', '$tvGuard'],
  tvjs_audio_effect: function (p, l) {
    var name = tvText(p, l);
    tvGuard('audio.playEffect', function () { tvServices().audio.playEffect(name); });
  },
  tvjs_audio_mute__deps: ['$tvServices', '$tvGuard'],
  tvjs_audio_mute: function (muted) {
    tvGuard('audio.setMute', function () { tvServices().audio.setMute(muted !== 0); });
  },
  tvjs_mobile_initialize__deps: ['$tvServices', '$tvGuard'],
  tvjs_mobile_initialize: function () {
    return tvGuard('mobileServices.initialize', function () { return tvServices().mobileServices.initialize() ? 1 : 0; }, 0);
  },
  tvjs_social_init__deps: ['$tvServices', '$tvGuard'],
  tvjs_social_init: function () {
    tvGuard('socialSdk.init', function () { tvServices().socialSdk.init(); });
  },
  tvjs_social_activate__deps: ['$tvServices', '$tvGuard'],
  tvjs_social_activate: function () {
    tvGuard('socialSdk.activateApp', function () { tvServices().socialSdk.activateApp(); });
  },
});
