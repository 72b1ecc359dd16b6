// A browser whose storage refuses the saved game: the game plays on and tells the
// player, as it does when a save cannot be written to disk, once a save has failed to
// reach the storage.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {capture, launch, openPhone, serve, tap, waitShown} from './phone.mjs';

const notice = {x: 70, y: 744, w: 340, h: 52};  // over the foot of the stage
const optionsButton = [240, 436];
const soundSwitch = [240, 256];
const closeButton = [436, 118];

test('a save the browser will not keep is told to the player', {timeout: 60000}, async () => {
  const server = await serve(process.env.CRUST_RUSH_SITE);
  const browser = await launch();
  try {
    const page = await openPhone(browser, 'about:blank');
    await page.evaluateOnNewDocument(() => {
      IDBFactory.prototype.open = () => {
        throw new DOMException('The storage is full', 'QuotaExceededError');
      };
    });
    await page.goto(server.url);
    await waitShown(page, 'mainMenu');
    const before = await capture(page, ...Object.values(notice));
    // A changed option is saved when the options close.
    await tap(page, ...optionsButton);
    await tap(page, ...soundSwitch);
    await tap(page, ...closeButton, 1500);
    const after = await capture(page, ...Object.values(notice));
    assert.notDeepEqual(after, before, 'the notice shows over the menu');
  } finally {
    await browser.close();
    server.close();
  }
});
