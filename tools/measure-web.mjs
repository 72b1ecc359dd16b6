#!/usr/bin/env node
// Measures the web build in headless Chromium as a phone (390 x 844, three pixels a
// point): the time from navigation to the first frame and to the main menu (median of
// fresh browsers, also with the CPU slowed 4x, beside a page that only opens WebGL),
// the size of each file gzipped, and the main-thread time of a still main menu and of
// a day in play.
// Usage: node tools/measure-web.mjs [site folder] [browsers]   (after scripts/web.sh --test,
// which installs the DevTools client)
import {readdirSync, readFileSync} from 'node:fs';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';
import {launch, openPhone, phone, serve, startFirstDay, waitShown} from '../tests/web/phone.mjs';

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

// For comparison, what a fresh browser takes to show any WebGL frame: a page that only
// opens a WebGL canvas of the game's size and clears it, served in place of a file.
const webglOnly = `<!doctype html><meta name="viewport" content="width=device-width">
<canvas id="c" style="position:fixed;width:100vw;height:100vh"></canvas><script>
const c = document.getElementById('c');
c.width = innerWidth * devicePixelRatio; c.height = innerHeight * devicePixelRatio;
const gl = c.getContext('webgl'); gl.clearColor(0.5, 0.2, 0.1, 1); gl.clear(gl.COLOR_BUFFER_BIT);
window.Module = {crustRush: {times: {firstFrame: performance.now()}}};
</script>`;
async function openWebglOnly(browser, slowdown) {
  const page = await browser.newPage();
  await page.setViewport(phone);
  if (slowdown > 1) await page.emulateCPUThrottling(slowdown);
  await page.setRequestInterception(true);
  page.on('request', (request) => request.respond({contentType: 'text/html', body: webglOnly}));
  await page.goto(server.url + 'webgl-only.html');
  return page;
}

const show = (v) => v.map(Math.round).join(', ');
for (const slowdown of [1, 4]) {
  const first = [], menu = [], floor = [];
  for (let i = 0; i < runs; ++i) {
    const browser = await launch();
    const page = await openPhone(browser, server.url, slowdown);
    first.push(await waitShown(page, 'firstFrame', 60000));
    menu.push(await waitShown(page, 'mainMenu', 60000));
    await browser.close();
    const bare = await launch();
    floor.push(await waitShown(await openWebglOnly(bare, slowdown), 'firstFrame', 60000));
    await bare.close();
  }
  console.log(`CPU ${slowdown}x: first frame median ${Math.round(median(first))} ms ` +
    `(${show(first)}); main menu median ${Math.round(median(menu))} ms (${show(menu)}); ` +
    `a page that only opens WebGL: median ${Math.round(median(floor))} ms (${show(floor)})`);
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
