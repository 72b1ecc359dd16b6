// The game open in two tabs at once, as when it runs twice on a desktop: the first tab
// plays and saves as ever; the second says the game is open elsewhere and saves
// nothing, so that it never undoes what the first one saves.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {captureSettled, openPhone, tap, waitShown, withSite} from './phone.mjs';
import {looksAlike} from './pixels.mjs';

const notice = [124, 780, 232, 20];  // the strip at the foot of the stage
const optionsButton = [240, 436];
const soundSwitch = [240, 256];
const soundArea = [50, 196, 380, 120];
const closeButton = [436, 118];

// A tab in front, at its main menu.
async function openTab(browser, url) {
  const page = await openPhone(browser, url);
  await waitShown(page, 'mainMenu');
  return page;
}

// The notice's place in a tab brought to the front (a tab out of sight draws nothing).
async function noticeIn(page) {
  await page.bringToFront();
  return captureSettled(page, ...notice);
}

test('a second tab says the game is open elsewhere and saves nothing', {timeout: 120000},
  async () => {
    await withSite(async (browser, server) => {
      const first = await openTab(browser, server.url);
      const second = await openTab(browser, server.url);
      const told = await noticeIn(second);
      assert.ok(!looksAlike(told, await noticeIn(first)), 'only the second tab tells');

      await second.bringToFront();
      await tap(second, ...optionsButton);
      const soundOn = await captureSettled(second, ...soundArea);
      await tap(second, ...soundSwitch);
      assert.ok(!looksAlike(await captureSettled(second, ...soundArea), soundOn), 'sound is off');
      await tap(second, ...closeButton, 1500);
      await second.close();
      await first.close();

      const afterwards = await openTab(browser, server.url);
      assert.ok(!looksAlike(await noticeIn(afterwards), told), 'a tab opened alone saves');
      await tap(afterwards, ...optionsButton);
      assert.ok(looksAlike(await captureSettled(afterwards, ...soundArea), soundOn),
        'the second tab\'s sound setting was not kept');
    });
  });
