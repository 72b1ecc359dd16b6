// What real phones meet besides the usual: a browser that refuses WebGL, whose page
// SDL's software renderer draws as crisp and in the same place as the WebGL one; and
// a first visit, which downloads each file once although the offline copy keeps them.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {captureSettled, openPhone, phone, waitShown, withSite} from './phone.mjs';
import {looksAlike} from './pixels.mjs';

// The main menu below the banner of other games, which shows one at random.
const menu = [0, 100, 480, 700];

async function mainMenu(args) {
  return withSite(async (browser, server) => {
    const page = await openPhone(browser, server.url);
    await waitShown(page, 'mainMenu');
    const canvas = await page.evaluate(() => ({
      webgl: !!document.createElement('canvas').getContext('webgl'),
      pixels: [Module.canvas.width, Module.canvas.height],
    }));
    return {...canvas, shot: await captureSettled(page, ...menu)};
  }, args);
}

test('without WebGL the stage is drawn letterboxed and crisp', {timeout: 90000}, async () => {
  const webgl = await mainMenu([]);
  const refused = await mainMenu(['--disable-webgl', '--disable-webgl2']);
  assert.ok(webgl.webgl && !refused.webgl, 'the second browser refuses WebGL');
  const devicePixels = [phone.width, phone.height].map((n) => n * phone.deviceScaleFactor);
  assert.deepEqual(refused.pixels, devicePixels, 'drawn at the screen\'s own pixels');
  assert.ok(looksAlike(refused.shot, webgl.shot), 'the menu looks as WebGL draws it');
});

test('a first visit downloads each file once', {timeout: 60000}, async () => {
  await withSite(async (browser, server) => {
    const page = await openPhone(browser, server.url);
    await waitShown(page, 'firstFrame');
    // Installed: the offline copy has all it keeps.
    await page.evaluate(() => navigator.serviceWorker.ready);
    const served = server.served.map((path) => (path === '/index.html' ? '/' : path)).sort();
    assert.ok(served.includes('/crust-rush.wasm'), `served ${served.join(', ')}`);
    assert.deepEqual(served, [...new Set(served)], 'each file once');
  });
});
