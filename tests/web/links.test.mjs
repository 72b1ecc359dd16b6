// A link in the game (the main menu's social button) opens a new page from the press
// itself, which a browser would otherwise block as a pop-up. Clicked with the mouse:
// headless Chromium ends itself when a page opens a window in the middle of an
// emulated touch.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {launch, onScreen, openPhone, serve, waitShown} from './phone.mjs';

const socialButton = [436, 118];

test('the social button opens its page', {timeout: 60000}, async () => {
  const server = await serve(process.env.CRUST_RUSH_SITE);
  const browser = await launch();
  try {
    const page = await openPhone(browser, server.url);
    await waitShown(page, 'mainMenu');
    const opened = browser.waitForTarget((t) => t.opener() === page.target(), {timeout: 10000});
    const at = onScreen(...socialButton);
    await page.mouse.click(at.x, at.y);
    const target = await opened;
    assert.match(target.url(), /^https:\/\//);
  } finally {
    await browser.close();
    server.close();
  }
});
