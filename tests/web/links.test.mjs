// A link in the game (the main menu's social button) opens a new page from the
// player's own input, which a browser would otherwise block as a pop-up: from a
// touch once the finger lifts, inside the touch's end (a touch's start does not count
// on every phone); from a click, at once.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {onScreen, openPhone, waitShown, withSite} from './phone.mjs';

const socialButton = onScreen(438, 732);  // the heart beside EXIT

const {x, y} = socialButton;
const presses = [
  {how: 'a tap', during: 'touchend', press: (page) => page.touchscreen.tap(x, y)},
  {how: 'a click', during: 'mousedown', press: (page) => page.mouse.click(x, y)},
];

for (const {how, during, press} of presses) {
  test(`${how} on the social button opens its page`, {timeout: 60000}, async () => {
    await withSite(async (browser, server) => {
      // Headless Chromium blocks no pop-ups and ends itself when a page opens one in
      // the middle of an emulated touch, so the page's window.open only notes when it
      // was called, and whether the browser counted that as the player's doing.
      const page = await openPhone(browser, 'about:blank');
      await page.evaluateOnNewDocument(() => {
        window.opened = [];
        window.open = (address) => {
          window.opened.push({address, during: window.event && window.event.type,
            byPlayer: navigator.userActivation.isActive});
          return null;
        };
      });
      await page.goto(server.url);
      await waitShown(page, 'mainMenu');
      await press(page);
      const opened = await page.evaluate(() => window.opened);
      assert.equal(opened.length, 1);
      assert.match(opened[0].address, /^https:\/\//);
      assert.equal(opened[0].during, during);
      assert.ok(opened[0].byPlayer, 'the browser counts it as the player\'s doing');
    });
  });
}
