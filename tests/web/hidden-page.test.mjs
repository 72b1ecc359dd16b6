// A day in play pauses when its page goes out of sight, as when the app loses focus:
// the day's clock runs before, and stands still behind the pause window after.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {capture, openPhone, settle, startFirstDay, waitShown, withSite} from './phone.mjs';

const dayClock = {x: 200, y: 5, w: 130, h: 45};
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const clockShown = (page) => capture(page, ...Object.values(dayClock));

test('a hidden page pauses the day', {timeout: 90000}, async () => {
  await withSite(async (browser, server) => {
    const page = await openPhone(browser, server.url);
    await waitShown(page, 'mainMenu');
    await startFirstDay(page);
    const running = await clockShown(page);
    await sleep(2100);
    assert.notDeepEqual(await clockShown(page), running, 'the clock runs in play');

    const other = await browser.newPage();
    await other.bringToFront();
    await sleep(1000);
    assert.ok(await page.evaluate(() => document.hidden), 'the game\'s page is out of sight');
    await page.bringToFront();
    // A loaded browser may show the page's last frame from before it was hidden for a
    // while: the game's own turns (one an animation frame) must have run again first.
    await page.waitForFunction(() => document.visibilityState === 'visible');
    await page.evaluate(() => new Promise((resolve) => {
      requestAnimationFrame(() => requestAnimationFrame(resolve));
    }));
    // A running clock changes every second: one that shows the same over a second and
    // a half has stopped. (Its box may still change once, a device pixel's worth, as
    // the pause sets in, so a single later look could tell nothing.)
    const {settled} = await settle(page, ...Object.values(dayClock), {intervalMs: 1500});
    assert.ok(settled, 'the clock has stopped');
  });
});
