// On every first visit the page's opening is on the screen before the game draws its
// first frame: in fresh browsers, with nothing held back, the browser's first
// contentful paint (as it was presented) comes before the game's frame.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {launch, openPhone, serve, waitShown} from './phone.mjs';

const visits = 5;

// When the page's first contentful paint reached the screen, and when the page asked
// for the game, in ms since navigation.
function pageTimes() {
  const [paint] = performance.getEntriesByName('first-contentful-paint');
  const [requested] = performance.getEntriesByName('crust-rush:game-requested');
  return {painted: paint && (paint.presentationTime ?? paint.startTime),
    requested: requested && requested.startTime};
}

test(`the opening is painted first on ${visits} first visits`, {timeout: 120000}, async () => {
  const server = await serve(process.env.CRUST_RUSH_SITE);
  try {
    for (let visit = 1; visit <= visits; ++visit) {
      const browser = await launch();
      try {
        const page = await openPhone(browser, server.url);
        const firstFrame = await waitShown(page, 'firstFrame');
        const {painted, requested} = await page.evaluate(pageTimes);
        const times = `visit ${visit}: painted ${painted}, game asked for ${requested}, ` +
          `first frame ${firstFrame} ms`;
        assert.ok(painted < firstFrame, `the opening is on the screen first (${times})`);
      } finally {
        await browser.close();
      }
    }
  } finally {
    server.close();
  }
});
