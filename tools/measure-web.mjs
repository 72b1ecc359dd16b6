#!/usr/bin/env node
// Measures the web build in headless Chromium as a phone (390 x 844, three pixels a
// point): the size of each file gzipped; the time from navigation to the page's own
// pictures of the opening (painted, and presented on the screen), to the game's first
// frame and to the main menu, beside the least the same browser takes to present a
// page of plain HTML and a page that only opens WebGL (medians of new browsers, fresh
// and warm, the CPU also slowed 4x); and the main-thread time of a still main menu and
// of a day in play.
// Usage: node tools/measure-web.mjs [site folder] [browsers]   (after scripts/web.sh --test,
// which installs the DevTools client)
import {readdirSync, readFileSync} from 'node:fs';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';
import {launch, openPhone, serve, startFirstDay, waitShown} from '../tests/web/phone.mjs';

const site = process.argv[2] || 'build-web/site';
const runs = Number(process.argv[3] || 5);
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

console.log('Files (bytes, gzipped -9):');
let played = 0;
for (const name of readdirSync(site).sort()) {
  const body = readFileSync(join(site, name));
  const zipped = gzipSync(body, {level: 9}).length;
  // The home-screen icons are fetched only when the page is added to the home screen.
  if (!name.endsWith('.png')) played += zipped;
  const [size, gzipped] = [body.length, zipped].map((n) => String(n).padStart(9));
  console.log(`  ${name.padEnd(22)} ${size} ${gzipped}`);
}
console.log(`  transferred to play (all but the home-screen icons): ${played} gzipped`);

const server = await serve(site);

// For comparison, the least a browser takes to show a page: a page of plain HTML, and
// a page that only opens a WebGL canvas of the game's size and clears it; and the game
// without the page's picture of its opening, whose first frame then has the browser to
// itself. Each is served in place of a file.
const plainHtml = `<!doctype html><meta name="viewport" content="width=device-width">
<p>Crust Rush 2</p>`;
const webglOnly = `<!doctype html><meta name="viewport" content="width=device-width">
<canvas id="c" style="position:fixed;width:100vw;height:100vh"></canvas><script>
const c = document.getElementById('c');
c.width = innerWidth * devicePixelRatio; c.height = innerHeight * devicePixelRatio;
const gl = c.getContext('webgl'); gl.clearColor(0.5, 0.2, 0.1, 1); gl.clear(gl.COLOR_BUFFER_BIT);
window.Module = {crustRush: {times: {firstFrame: performance.now()}}};
</script>`;
const withoutOpening = readFileSync(join(site, 'index.html'), 'utf8')
    .replace(/<div id="opening">.*?<\/div>/s, '<div id="opening"></div>');

// A phone's page in `browser` on `page` (the game, or one of the pages above),
// opened at once in a fresh browser, or, in a warm one, after the browser has shown an
// empty page for two seconds.
async function openMeasured(browser, page, slowdown, warm) {
  const body = {plain: plainHtml, webgl: webglOnly, bare: withoutOpening}[page];
  const url = body ? server.url + page + '.html' : server.url;
  const tab = await openPhone(browser, warm ? 'about:blank' : null, slowdown);
  if (body) {
    await tab.setRequestInterception(true);
    // The game's own files come from the site; the other pages answer every request
    // themselves (the browser's look for a favicon too).
    tab.on('request', (request) => {
      if (page === 'bare' && request.url() !== url) request.continue();
      else request.respond({contentType: 'text/html', body});
    });
  }
  if (warm) await sleep(2000);
  await tab.goto(url);
  return tab;
}

// When the page's first contentful paint was painted and when it was presented on the
// screen, in ms since navigation (Paint Timing's paintTime and presentationTime; a
// browser without them gives its startTime for both).
async function firstPaint(tab) {
  const entry = await tab.waitForFunction(() => {
    const [paint] = performance.getEntriesByName('first-contentful-paint');
    return paint && {painted: paint.paintTime ?? paint.startTime,
      presented: paint.presentationTime ?? paint.startTime};
  }, {timeout: 60000, polling: 20});
  return entry.jsonValue();
}

// The figures of one page in a new browser, closed after.
async function measureOnce(page, slowdown, warm) {
  const browser = await launch();
  try {
    const tab = await openMeasured(browser, page, slowdown, warm);
    const figures = await firstPaint(tab);
    if (page !== 'plain') figures.firstFrame = await waitShown(tab, 'firstFrame', 60000);
    if (page === 'game') figures.mainMenu = await waitShown(tab, 'mainMenu', 60000);
    return figures;
  } finally {
    await browser.close();
  }
}

const show = (v) => `median ${Math.round(median(v))} ms (${v.map(Math.round).join(', ')})`;
const pages = {
  game: {
    painted: 'the page\'s opening painted', presented: 'presented',
    firstFrame: 'the game\'s first WebGL frame', mainMenu: 'main menu',
  },
  plain: {painted: 'plain HTML painted', presented: 'presented'},
  webgl: {firstFrame: 'a page that only opens WebGL: its frame', presented: 'presented'},
  bare: {firstFrame: 'the game without the page\'s opening: its first frame'},
};
for (const warm of [false, true]) {
  for (const slowdown of [1, 4]) {
    console.log(`${warm ? 'A browser that has shown an empty page for 2 s' : 'Fresh browsers'}, ` +
      `CPU ${slowdown}x (${runs} each; ms since navigation):`);
    for (const [page, labels] of Object.entries(pages)) {
      const figures = [];
      for (let i = 0; i < runs; ++i) figures.push(await measureOnce(page, slowdown, warm));
      const first = page === 'game' ?
        `; the opening painted before the first frame in ` +
        `${figures.filter((f) => f.painted < f.firstFrame).length} of ${runs}` : '';
      console.log('  ' + Object.entries(labels)
          .map(([key, label]) => `${label} ${show(figures.map((f) => f[key]))}`).join('; ') + first);
    }
  }
}

// Main-thread time over `seconds`, from the DevTools protocol's task duration.
async function mainThreadMs(page, seconds) {
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const task = async () => (await cdp.send('Performance.getMetrics')).metrics
      .find((m) => m.name === 'TaskDuration').value;
  const before = await task();
  await sleep(seconds * 1000);
  return (await task() - before) * 1000;
}

const browser = await launch();
// What the browser itself spends on a page that runs no code, for comparison.
const blank = await openPhone(browser, server.url + 'manifest.webmanifest');
await sleep(1000);
const idle = await mainThreadMs(blank, 5);
console.log(`A page with no code: ${idle.toFixed(1)} ms of main thread in 5 s ` +
  `(${(idle / 50).toFixed(2)} %)`);
await blank.close();

const page = await openPhone(browser, server.url);
await waitShown(page, 'mainMenu');
await sleep(1000);
const still = await mainThreadMs(page, 5);
console.log(`Still main menu, untouched: ${still.toFixed(1)} ms of main thread in 5 s ` +
  `(${(still / 50).toFixed(2)} %)`);
// A touch on the bar above the stage, which plays nothing.
await page.touchscreen.tap(195, 40);
await sleep(1000);
const touched = await mainThreadMs(page, 5);
console.log(`Still main menu, after a touch: ${touched.toFixed(1)} ms in 5 s ` +
  `(${(touched / 50).toFixed(2)} %)`);

await startFirstDay(page);
const day = await mainThreadMs(page, 5);
console.log(`A day in play, untouched: ${day.toFixed(1)} ms in 5 s (${(day / 50).toFixed(2)} %)`);
await page.screenshot({path: join(site, '..', 'measured-day.png')});
await browser.close();
server.close();
