// The screenshots of docs/screenshots that show buying, the welcome back and the wide and sideways
// screens, taken as a player in Chromium: node tests/e2e/screenshots.mjs docs/screenshots (after a
// web build). Not a test: it only drives the game and photographs it.
import { launch, gameServer, CONSENT_KEY, CONSENT_GIVEN, waitFor, node, waitForClipEnd, storeLessonsDone } from './support.mjs';
const dir = process.argv[2] ?? 'docs/screenshots';
const server = await gameServer();
const browser = await launch();
const hidden = (page, p) => page.evaluate((p) => { const e = document.querySelector(`[data-path="${p}"]`); return !e || e.getClientRects().length === 0; }, p);
async function start(w, h, faction = 1, touch = true) {
  const ctx = await browser.newContext({ viewport: {width:w,height:h}, deviceScaleFactor: 1, hasTouch: touch, isMobile: touch });
  await storeLessonsDone(ctx);
  await ctx.addInitScript(([k,v]) => { if (!localStorage.getItem(k)) localStorage.setItem(k, v);
    const real = Date.now.bind(Date); Date.now = () => real() + Number(sessionStorage.getItem('off') ?? 0) * 1000; }, [CONSENT_KEY, CONSENT_GIVEN]);
  const page = await ctx.newPage();
  page.on('console', m => { if (m.type() !== 'log') console.log(`[${w}x${h}] ${m.type()}: ${m.text()}`); });
  await page.goto(server.url);
  await waitFor(() => hidden(page, 'UI/Windows/LoadingWindow'), {timeout: 20000});
  await page.click(node(`UI/Windows/FactionSelectWindow/factions/FactionButton[${faction}]`));
  await page.click(node('UI/Windows/AskWindow/acceptButton'));
  await waitFor(async () => (await page.locator(node('World')).count()) > 0 && await hidden(page, 'UI/Windows/LoadingWindow') && await hidden(page, 'UI/Windows/FactionSelectWindow'), {timeout: 20000});
  await page.keyboard.press('u');
  await page.waitForTimeout(300);
  return { ctx, page, touch };
}
async function tap(page, touch, n) {
  const vp = page.viewportSize();
  for (let i = 0; i < n; i++) {
    const x = vp.width / 2 + ((i % 5) - 2) * 12, y = vp.height * 0.62;
    if (touch) await page.touchscreen.tap(x, y); else { await page.mouse.move(x, y); await page.mouse.down(); await page.waitForTimeout(20); await page.mouse.up(); }
  }
}
async function open(page, button, path) { await page.click(node(button)); await waitFor(async () => !(await hidden(page, path))); await waitForClipEnd(page, path); }
async function close(page, path) { await page.click(node(`${path}/closeButton`)); await waitFor(() => hidden(page, path)); }
async function away(page, hours) {
  await page.evaluate((h) => { const set = (s) => { Object.defineProperty(document, 'visibilityState', { value: s, configurable: true }); Object.defineProperty(document, 'hidden', { value: s === 'hidden', configurable: true }); document.dispatchEvent(new Event('visibilitychange')); };
    set('hidden'); sessionStorage.setItem('off', String(Number(sessionStorage.getItem('off') ?? 0) + h * 3600)); set('visible'); }, hours);
}
// A player with ten levels of the first building (Max), then the rest.
async function builtUp(page, touch) {
  await tap(page, touch, 150);
  await open(page, 'UI/Taskbar/buttons/buyCountBtn', 'UI/Windows/BuyCountWindow');
  await page.click(node('UI/Windows/BuyCountWindow/listParent/BuyCountButton[4]'));
  await waitFor(() => hidden(page, 'UI/Windows/BuyCountWindow'));
  await open(page, 'UI/Taskbar/buttons/buildingBtn', 'UI/Windows/BuildingsWindow');
  await page.click(node('UI/Windows/BuildingsWindow/scroll/listContener/BuildingItem[0]/buyButton'));
  await page.waitForTimeout(300);
}
{ // phone, first visit: the privacy dialog of this build
  const ctx = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  const page = await ctx.newPage();
  await page.goto(server.url);
  await page.locator('[data-button="accept-consent"]').waitFor();
  await page.screenshot({ path: `${dir}/start-consent.png` });
  await page.locator('[data-button="accept-consent"]').tap();
  await waitFor(() => hidden(page, 'UI/Windows/LoadingWindow'), { timeout: 20000 });
  await open(page, 'UI/TopBar/settingsButton', 'UI/Windows/SettingsWindow');
  await page.screenshot({ path: `${dir}/window-settings.png` });
  await ctx.close();
}
{ // phone: buy amount, buildings, welcome back with its lines
  const { ctx, page, touch } = await start(390, 844, 1);
  await builtUp(page, touch);
  await page.waitForTimeout(1200);
  await page.screenshot({ path: `${dir}/start-buildings.png` });
  await close(page, 'UI/Windows/BuildingsWindow');
  await open(page, 'UI/Taskbar/buttons/buyCountBtn', 'UI/Windows/BuyCountWindow');
  await page.screenshot({ path: `${dir}/window-buy-amount.png` });
  await close(page, 'UI/Windows/BuyCountWindow');
  await away(page, 2);
  await waitFor(async () => !(await hidden(page, 'UI/Windows/WelcomeAgainWindow')), { timeout: 5000 });
  await waitForClipEnd(page, 'UI/Windows/WelcomeAgainWindow');
  await page.screenshot({ path: `${dir}/start-welcome-back.png` });
  await ctx.close();
}
{ // phone: four gold a second, two hours away
  const { ctx, page, touch } = await start(390, 844, 4);
  await tap(page, touch, 46);
  await open(page, 'UI/Taskbar/buttons/buildingBtn', 'UI/Windows/BuildingsWindow');
  for (let i = 0; i < 4; i++) { await page.click(node('UI/Windows/BuildingsWindow/scroll/listContener/BuildingItem[0]/buyButton')); await page.waitForTimeout(150); }
  await close(page, 'UI/Windows/BuildingsWindow');
  await away(page, 2);
  await waitFor(async () => !(await hidden(page, 'UI/Windows/WelcomeAgainWindow')), { timeout: 5000 });
  await waitForClipEnd(page, 'UI/Windows/WelcomeAgainWindow');
  await page.screenshot({ path: `${dir}/welcome-back-nothing.png` });
  await ctx.close();
}
for (const [w, h, name, touch] of [[1280, 800, 'screen-desktop', false], [844, 390, 'screen-sideways', true]]) {
  const { ctx, page } = await start(w, h, 2, touch);
  await builtUp(page, touch);
  await close(page, 'UI/Windows/BuildingsWindow');
  await page.waitForTimeout(1200);
  await page.screenshot({ path: `${dir}/${name}.png` });
  if (!touch) {
    await open(page, 'UI/Taskbar/buttons/buildingBtn', 'UI/Windows/BuildingsWindow');
    await page.waitForTimeout(1200);
    await page.screenshot({ path: `${dir}/${name}-buildings.png` });
  }
  await ctx.close();
}
await browser.close(); await server.close();
