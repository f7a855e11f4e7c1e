// The page's services for the game: remote settings from the file beside the page, and the
// development providers' layers: the consent dialog's markup stays within <b> and http(s) links,
// the advert counts down or is skipped, the store sheet buys, completes late or twice, fails or
// cancels, and holds a completed purchase until it is confirmed. Each runs against a
// recording stand-in for the module, so its answers can be read.
import assert from 'node:assert/strict';
import { beforeEach, describe, test } from 'node:test';
import { newPhonePage, openGame, useGame, waitFor } from './support.mjs';

// Installs window.fake: a module stand-in whose tv_ answers are recorded in window.fake.calls,
// and window.fake.deliver, the delivery the providers are made with.
function installFake() {
  const heap = new Uint8Array(1 << 16);
  let top = 8;
  const text = (p, l) => new TextDecoder().decode(heap.subarray(p, p + l));
  const calls = [];
  const module = {
    HEAPU8: heap,
    _malloc: (n) => ((top += (n + 7) & ~7), top - ((n + 7) & ~7)),
    _free: () => {},
    _tv_advert_done: (request, result) => calls.push(['advert', request, result]),
    _tv_purchase_done: (ok, kp, kl, rp, rl) => calls.push(['purchase', ok, text(kp, kl), text(rp, rl)]),
    _tv_consent_done: (request, p, l) => calls.push(['consent', request, JSON.parse(text(p, l))]),
    _tv_remote_settings_done: (fromServer) => calls.push(['remote', fromServer]),
  };
  window.fake = { calls, deliver: (fn) => fn(module) };
}

describe('development providers in the page', () => {
  const game = useGame();
  let page;
  let errors;
  let context;
  beforeEach(async () => {
    await context?.close();
    ({ context, page, errors } = await newPhonePage(game.browser));
    await openGame(page, game.server.url);
    await page.evaluate(installFake);
  });

  test('remote settings are read from the file beside the page and reported when fetched', async () => {
    const before = await page.evaluate(() => {
      const Settings = window.thornvale.services.remoteSettings.constructor;
      window.settings = new Settings('remote-settings.json', window.fake.deliver);
      const value = window.settings.get('UpgradeTierFormula');
      window.settings.refresh();
      window.settings.refresh(); // asked again while fetching: fetched once more afterwards
      return value;
    });
    await waitFor(() => page.evaluate(() => window.fake.calls.length), { until: (n) => n >= 2, what: 'two answers' });
    const values = [
      before,
      ...(await page.evaluate(() => [window.settings.get('UpgradeTierFormula'), window.settings.get('NoSuchKey'), window.fake.calls])),
    ];
    const file = await (await fetch(new URL('remote-settings.json', game.server.url))).json();
    assert.deepEqual(values, [null, file.UpgradeTierFormula, null, [['remote', 1], ['remote', 1]]]);
    assert.deepEqual(errors, []);
  });

  test('the consent dialog shows its elements in order, only bold text and http(s) links, and answers with the toggles', async () => {
    await page.evaluate(() => {
      const { services } = window.thornvale;
      const Dialog = services.consentDialog.constructor;
      new Dialog(document.getElementById('overlays'), window.fake.deliver).show(7, {
        title: 'Privacy <i>first</i>',
        elements: [
          { kind: 'text', text: 'We use <b>analytics</b>. Read <a href="https://example.com/privacy?a=1&amp;b=2">the policy</a>.' },
          { kind: 'toggle', id: 'ads', title: 'Personalised adverts', on: 'You get <b>relevant</b> ads.', off: 'Ads are not personal.', follows: true, changeable: true, value: true },
          { kind: 'toggle', id: 'analytics', title: 'Analytics', on: 'We count visits.', off: 'unused', follows: false, changeable: true, value: false },
          { kind: 'text', text: '<img src=x onerror="window.pwned=1"><script>window.pwned=1</script><a href="javascript:window.pwned=1">click</a>' },
          { kind: 'text', text: "<b>open <a href='http://example.org/x'>link</b> after\nsecond line" },
          { kind: 'button', id: 'accept', title: 'Accept', color: 'rgba(255,255,255,1)', background: 'url(javascript:x)' },
        ],
      });
    });
    const dialog = page.locator('.tv-consent');
    assert.equal(await dialog.locator('h2').textContent(), 'Privacy <i>first</i>');
    const order = await dialog.locator('.tv-consent-panel > *').evaluateAll((els) => els.map((e) => e.className));
    assert.deepEqual(order, ['tv-consent-title', 'tv-consent-text', 'tv-consent-toggle-block', 'tv-consent-toggle-block',
      'tv-consent-text', 'tv-consent-text', 'tv-consent-actions']);
    const markup = await dialog.locator('.tv-consent-text').evaluateAll((ps) => ps.map((p) => p.innerHTML));
    assert.deepEqual(markup, [
      'We use <b>analytics</b>. Read <a href="https://example.com/privacy?a=1&amp;b=2" target="_blank" rel="noopener noreferrer">the policy</a>.',
      'You get <b>relevant</b> ads.',
      'We count visits.',
      '&lt;img src=x onerror="window.pwned=1"&gt;&lt;script&gt;window.pwned=1&lt;/script&gt;<span class="tv-dead-link">click</span>',
      '<b>open <a href="http://example.org/x" target="_blank" rel="noopener noreferrer">link</a></b> after\nsecond line',
    ]);
    // A description that follows its toggle changes with it; the other one stays.
    await dialog.locator('[data-toggle="ads"]').uncheck();
    await dialog.locator('[data-toggle="analytics"]').check();
    const descriptions = await dialog.locator('.tv-consent-description').allTextContents();
    assert.deepEqual(descriptions, ['Ads are not personal.', 'We count visits.']);
    const style = await dialog.locator('[data-button="accept"]').evaluate((b) => [b.style.color, b.style.backgroundColor]);
    assert.deepEqual(style, ['rgb(255, 255, 255)', ''], 'only plain colours reach the style');
    await dialog.locator('[data-button="accept"]').click();
    assert.equal(await page.locator('.tv-consent').count(), 0);
    assert.deepEqual(await page.evaluate(() => [window.fake.calls, window.pwned ?? null]), [
      [['consent', 7, { buttonId: 'accept', toggles: [{ id: 'ads', value: false }, { id: 'analytics', value: true }] }]],
      null,
    ]);
    assert.deepEqual(errors, []);
  });

  test('an advert completes after its countdown, can be skipped, and fails when none is ready', async () => {
    await page.evaluate(() => {
      const Adverts = window.thornvale.services.adverts.constructor;
      // 0.6 s adverts that load in 50 ms.
      window.ads = new Adverts(document.getElementById('overlays'), window.fake.deliver, 0.6, 50);
      window.ads.initialize();
      window.ads.show(1); // not loaded yet
    });
    await waitFor(() => page.evaluate(() => window.ads.isReady()), { what: 'an advert ready' });
    await page.evaluate(() => window.ads.show(2));
    assert.match(await page.locator('.tv-advert-countdown').textContent(), /^Reward in 1 s$/);
    await waitFor(() => page.evaluate(() => !document.querySelector('.tv-advert')), { what: 'the advert to end' });
    // The next advert loads by itself.
    await waitFor(() => page.evaluate(() => window.ads.isReady()), { what: 'an advert ready' });
    await page.evaluate(() => window.ads.show(3));
    await page.locator('.tv-advert-skip').tap();
    assert.equal(await page.locator('.tv-advert').count(), 0);
    assert.deepEqual(await page.evaluate(() => window.fake.calls), [
      ['advert', 1, 2],
      ['advert', 2, 0],
      ['advert', 3, 1],
    ]);
    assert.deepEqual(errors, []);
  });

  test('the store sheet shows the product and price; buy completes, cancel and unknown products fail', async () => {
    const prices = await page.evaluate(() => {
      const Store = window.thornvale.services.purchases.constructor;
      window.store = new Store(document.getElementById('overlays'), window.fake.deliver, { gems500: '$4.99' }, '$0.99');
      return window.store.initialize([
        { name: '100 Gems', storeKey: 'gems100', localizedPrice: '' },
        { name: '500 Gems', storeKey: 'gems500', localizedPrice: '' },
      ]);
    });
    assert.deepEqual(prices, ['$0.99', '$4.99']);
    const sheet = page.locator('.tv-store-sheet');
    await page.evaluate(() => window.store.buy('gems500'));
    assert.deepEqual(await sheet.locator('.tv-store-product, .tv-store-price').allTextContents(), ['500 Gems', '$4.99']);
    // A second purchase while the sheet is open is refused.
    await page.evaluate(() => window.store.buy('gems100'));
    await sheet.locator('.tv-store-buy').tap();
    await page.evaluate(() => window.store.buy('gems100'));
    await sheet.locator('.tv-store-cancel').tap();
    await page.evaluate(() => window.store.buy('nothing'));
    await waitFor(() => page.evaluate(() => window.fake.calls.length), { until: (n) => n === 4, what: 'four answers' });
    const calls = await page.evaluate(() => window.fake.calls);
    // A completed purchase comes with its transaction id.
    assert.match(calls[1][3], /^dev-/);
    calls[1][3] = 'transaction';
    assert.deepEqual(calls, [
      ['purchase', 0, 'gems100', 'ExistingPurchasePending'],
      ['purchase', 1, 'gems500', 'transaction'],
      ['purchase', 0, 'gems100', 'UserCancelled'],
      ['purchase', 0, 'nothing', 'ProductUnavailable'],
    ]);
    assert.deepEqual(errors, []);
  });

  test('the store sells its catalogue, completes late or twice, fails, and holds a purchase until it is confirmed', async () => {
    const prices = await page.evaluate(() => {
      const Store = window.thornvale.services.purchases.constructor;
      const packs = [
        { storeKey: 'gems100', value: 100, devPrice: '$0.99' },
        { storeKey: 'gems550', value: 550 },
      ];
      localStorage.removeItem('thornvale.devStore.pending');
      window.makeStore = () =>
        new Store(document.getElementById('overlays'), window.fake.deliver, {}, '$2.00', packs, localStorage, 300);
      window.store = window.makeStore();
      return window.store.initialize([
        { name: '100 Gems', storeKey: 'gems100', localizedPrice: '' },
        { name: '550 Gems', storeKey: 'gems550', localizedPrice: '' },
        { name: '7 Gems', storeKey: 'gems7', localizedPrice: '' },
      ]);
    });
    assert.deepEqual(prices, ['$0.99', '$2.00', ''], 'a product outside its catalogue has no price');
    const choose = async (key, outcome) => {
      await page.evaluate((k) => window.store.buy(k), key);
      await page.locator(outcome).tap();
    };
    await choose('gems100', '.tv-store-late');
    assert.equal(await page.evaluate(() => window.fake.calls.length), 0, 'not at once');
    await waitFor(() => page.evaluate(() => window.fake.calls.length), { until: (n) => n === 1, what: 'the late answer' });
    await choose('gems550', '.tv-store-twice');
    await choose('gems100', '.tv-store-fail');
    await page.evaluate(() => window.store.buy('gems7'));
    await waitFor(() => page.evaluate(() => window.fake.calls.length), { until: (n) => n === 5, what: 'five answers' });
    const calls = await page.evaluate(() => window.fake.calls);
    const [late, twice1, twice2] = [calls[0][3], calls[1][3], calls[2][3]];
    assert.deepEqual(calls.map((c) => c.slice(0, 3)), [
      ['purchase', 1, 'gems100'],
      ['purchase', 1, 'gems550'],
      ['purchase', 1, 'gems550'],
      ['purchase', 0, 'gems100'],
      ['purchase', 0, 'gems7'],
    ]);
    assert.equal(twice1, twice2, 'one transaction reported twice');
    assert.notEqual(late, twice1);
    assert.deepEqual([calls[3][3], calls[4][3]], ['PaymentDeclined', 'ProductUnavailable']);

    // Unconfirmed purchases come back at the next start; a confirmed one does not.
    const redelivered = await page.evaluate(async (confirmed) => {
      window.store.confirm(confirmed);
      window.fake.calls.length = 0;
      window.makeStore().initialize([{ name: '100 Gems', storeKey: 'gems100', localizedPrice: '' }]);
      await new Promise((resume) => setTimeout(resume, 50));
      return window.fake.calls;
    }, late);
    assert.deepEqual(redelivered, [['purchase', 1, 'gems550', twice1]]);
    assert.deepEqual(errors, []);
  });
});
