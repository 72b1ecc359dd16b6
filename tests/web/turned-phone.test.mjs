// A phone turned sideways during a day: the page covers the game with its picture
// asking to turn the phone upright, and the day pauses as when the page goes out of
// sight; turned upright again, the game shows the paused day as it was, and plays on
// from it. Desktop windows and a tablet's landscape screen keep the letterboxed stage.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {capture, openPhone, phone, settle, startFirstDay, tap, waitShown, withSite} from './phone.mjs';
import {looksAlike} from './pixels.mjs';

const dayClock = [200, 5, 130, 45];
const pauseWindow = [60, 150, 360, 530];
const resumeButton = [240, 518];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const turnShown = (page) => page.evaluate(() =>
  getComputedStyle(document.getElementById('turn')).display !== 'none');
const sideways = {...phone, width: phone.height, height: phone.width};

// The clock stands still over a second and a half (a running one changes every second).
async function clockStopped(page) {
  return (await settle(page, ...dayClock, {intervalMs: 1500})).settled;
}

test('a phone turned sideways is asked to turn back, and its day pauses', {timeout: 120000},
  async () => {
    await withSite(async (browser, server) => {
      const page = await openPhone(browser, server.url);
      await waitShown(page, 'mainMenu');
      await startFirstDay(page);
      assert.equal(await turnShown(page), false, 'upright, the game is in sight');
      const running = await capture(page, ...dayClock);
      await sleep(1100);
      assert.notDeepEqual(await capture(page, ...dayClock), running, 'the clock runs in play');

      await page.setViewport(sideways);
      await page.waitForFunction(() =>
        getComputedStyle(document.getElementById('turn')).display !== 'none', {timeout: 5000});
      // Long enough for a running day's clock to show it.
      await sleep(2000);
      await page.setViewport(phone);
      await page.waitForFunction(() =>
        getComputedStyle(document.getElementById('turn')).display === 'none', {timeout: 5000});
      assert.ok(await clockStopped(page), 'the day paused while the phone was sideways');
      const turnedBack = (await settle(page, ...pauseWindow)).shot;

      // The same pause as a page out of sight makes.
      await tap(page, ...resumeButton, 1500);
      assert.ok(!(await clockStopped(page)), 'the day plays on once resumed');
      const other = await browser.newPage();
      await other.bringToFront();
      await sleep(500);
      await page.bringToFront();
      await page.waitForFunction(() => document.visibilityState === 'visible');
      assert.ok(await clockStopped(page), 'a page out of sight pauses too');
      const backInSight = (await settle(page, ...pauseWindow)).shot;
      assert.ok(looksAlike(backInSight, turnedBack),
        'turned upright, the day shows the pause that a page back in sight shows');
    });
  });

// Where the page asks to turn the device: only a touch screen held sideways with too
// little height for the stage's texts.
const screens = [
  {what: 'a desktop window', viewport: {width: 1280, height: 720}, asked: false},
  {what: 'a short desktop window', viewport: {width: 844, height: 390}, asked: false},
  {what: 'a tablet held sideways', viewport: {width: 1180, height: 820, deviceScaleFactor: 2,
    isMobile: true, hasTouch: true}, asked: false},
  {what: 'a phone held sideways', viewport: sideways, asked: true},
  {what: 'a small phone held sideways', viewport: {...sideways, width: 640, height: 360},
    asked: true},
];

test('only a phone held sideways is asked to turn', {timeout: 60000}, async (t) => {
  await withSite(async (browser, server) => {
    const page = await openPhone(browser, server.url);
    await waitShown(page, 'firstFrame');
    for (const {what, viewport, asked} of screens) {
      await t.test(what, async () => {
        await page.setViewport(viewport);
        assert.equal(await turnShown(page), asked);
      });
    }
  });
});
