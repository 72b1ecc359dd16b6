// The page's audio sleeps through a silence, for it would mix silence on the page's
// thread: a touch that plays nothing leaves it asleep, and a button's sound wakes it.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {openPhone, tap, waitShown, withSite} from './phone.mjs';

const optionsButton = [240, 436];
const audioState = (page) => page.evaluate(() => Module.SDL2.audioContext.state);

test('a touch in a silence leaves the sound asleep', {timeout: 60000}, async () => {
  await withSite(async (browser, server) => {
    const page = await openPhone(browser, server.url);
    await waitShown(page, 'mainMenu');
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'suspended',
      {timeout: 10000});
    // The bar above the stage, where nothing plays.
    await page.touchscreen.tap(195, 40);
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.equal(await audioState(page), 'suspended', 'asleep after a touch that plays nothing');
    await tap(page, ...optionsButton, 300);
    assert.equal(await audioState(page), 'running', 'woken by a button\'s sound');
  });
});
