// The web build on a phone keeps the player's sound setting across a reload: the
// option is turned off, the options screen left (which saves), the page reloaded,
// and the option is still off; and so it is once more with the network gone, from
// the page's offline copy.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {captureSettled, openPhone, tap, waitShown, withSite} from './phone.mjs';
import {looksAlike} from './pixels.mjs';

const site = process.env.CRUST_RUSH_SITE;
const optionsButton = [240, 436];  // the main menu's second button
const soundSwitch = {x: 50, y: 196, w: 380, h: 120};
const closeButton = [436, 118];

test('sound turned off stays off after a reload', {timeout: 120000}, async () => {
  assert.ok(site, 'CRUST_RUSH_SITE names the built page');
  await withSite(async (browser, server) => {
    const page = await openPhone(browser, server.url);
    await waitShown(page, 'mainMenu');
    await tap(page, ...optionsButton);
    const soundOn = await captureSettled(page, ...Object.values(soundSwitch));
    await tap(page, soundSwitch.x + 190, soundSwitch.y + 60);
    const soundOff = await captureSettled(page, ...Object.values(soundSwitch));
    assert.ok(!looksAlike(soundOff, soundOn), 'the switch shows the change');
    await tap(page, ...closeButton);

    await page.reload();
    await waitShown(page, 'mainMenu');
    await tap(page, ...optionsButton);
    const afterReload = await captureSettled(page, ...Object.values(soundSwitch));
    assert.ok(looksAlike(afterReload, soundOff), 'sound is still off');

    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.setOfflineMode(true);
    await page.reload();
    await waitShown(page, 'mainMenu');
    await tap(page, ...optionsButton);
    const offline = await captureSettled(page, ...Object.values(soundSwitch));
    assert.ok(looksAlike(offline, soundOff), 'offline, sound is still off');
  });
});
