// Plays the web build in headless Chromium as a phone: a static server for the page,
// a fresh browser, a 390 x 844 touch screen at three device pixels per point, and
// taps at the game's stage coordinates.
import {createServer} from 'node:http';
import {readFile, stat} from 'node:fs/promises';
import {extname, join, normalize} from 'node:path';
import puppeteer from 'puppeteer-core';

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.data': 'application/octet-stream',
};

// Serves `folder` on 127.0.0.1 at a free port, as a plain static server does (with
// each file's time, which lets the browser keep it for a while, and "not modified"
// to a browser asking whether its copy is still good), noting the path of every file
// downloaded in `served`.
export async function serve(folder) {
  const served = [];
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const file = join(folder, path.endsWith('/') ? path + 'index.html' : path);
    try {
      const [body, {mtime}] = await Promise.all([readFile(file), stat(file)]);
      const since = Date.parse(request.headers['if-modified-since'] ?? '');
      if (Math.floor(mtime.getTime() / 1000) * 1000 <= since) {
        response.writeHead(304);
        response.end();
        return;
      }
      response.writeHead(200, {
        'Content-Type': types[extname(file)] || 'application/octet-stream',
        'Last-Modified': mtime.toUTCString(),
      });
      response.end(body);
      served.push(path);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {url: `http://127.0.0.1:${server.address().port}/`, served, close: () => server.close()};
}

// Serves the built page and opens a browser (started with `args` besides) for
// `use(browser, server)`, closing both after it, whatever it does.
export async function withSite(use, args = []) {
  const server = await serve(process.env.CRUST_RUSH_SITE);
  const browser = await launch(undefined, args);
  try {
    return await use(browser, server);
  } finally {
    await browser.close();
    server.close();
  }
}

export const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const userAgent = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 ' +
  '(KHTML, like Gecko) Chrome/156.0.0.0 Mobile Safari/537.36';

// A fresh browser with a profile of its own (kept in `profile` when given, so that a
// second browser finds the first one's storage), started with `args` besides.
export function launch(profile, args = []) {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--autoplay-policy=user-gesture-required', '--no-first-run', ...args],
  });
}

// A page emulating the phone, with the CPU slowed `slowdown` times, opened at `url`
// unless that is null.
export async function openPhone(browser, url, slowdown = 1) {
  const page = await browser.newPage();
  page.on('pageerror', (error) => console.error('page error:', error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') console.error('page console:', message.text());
  });
  await page.setUserAgent(userAgent);
  await page.setViewport(phone);
  if (slowdown > 1) await page.emulateCPUThrottling(slowdown);
  if (url !== null) await page.goto(url);
  return page;
}

// Waits until the game reports `what` ('firstFrame', 'mainMenu'); its time in ms
// since navigation.
export async function waitShown(page, what, timeout = 30000) {
  await page.waitForFunction(
    (w) => window.Module && Module.crustRush && Module.crustRush.times[w] !== undefined,
    {timeout, polling: 20}, what);
  return page.evaluate((w) => Module.crustRush.times[w], what);
}

// The stage (480 x 800 units) letterboxed into the phone's screen.
const scale = Math.min(phone.width / 480, phone.height / 800);
const left = (phone.width - 480 * scale) / 2;
const top = (phone.height - 800 * scale) / 2;

export function onScreen(x, y) {
  return {x: left + x * scale, y: top + y * scale};
}

// A finger's tap at stage units (x, y), then a moment for the game to draw.
export async function tap(page, x, y, settleMs = 600) {
  const at = onScreen(x, y);
  await page.touchscreen.tap(at.x, at.y);
  await new Promise((resolve) => setTimeout(resolve, settleMs));
}

// The screen's pixels inside a stage rectangle, as PNG.
export function capture(page, x, y, w, h) {
  const at = onScreen(x, y);
  return page.screenshot({clip: {x: at.x, y: at.y, width: w * scale, height: h * scale}});
}

// The same, once it has stopped changing (a screen's entrance or a pause window still
// on its way in): the first of two captures `intervalMs` apart that agree, with
// `settled` true, or the last one after `timeoutMs`, with `settled` false. A loaded
// machine draws late, and a capture taken on a fixed delay may be mid-way.
export async function settle(page, x, y, w, h, {intervalMs = 250, timeoutMs = 10000} = {}) {
  let last = Buffer.from(await capture(page, x, y, w, h));
  for (const end = Date.now() + timeoutMs; Date.now() < end;) {
    await new Promise((resolve) => setTimeout(resolve, intervalMs));
    const now = Buffer.from(await capture(page, x, y, w, h));
    if (now.equals(last)) return {shot: now, settled: true};
    last = now;
  }
  return {shot: last, settled: false};
}

// The capture once it has stopped changing, as `settle` finds it.
export async function captureSettled(...args) {
  return (await settle(...args)).shot;
}

// From the main menu of a fresh game into a day in play: PLAY, START on the day menu,
// PLAY on the tutorial that a first game shows, START in the day's window, then the
// countdown.
export async function startFirstDay(page) {
  await tap(page, 240, 362, 1500);
  await tap(page, 240, 414, 1500);
  await tap(page, 240, 745, 1500);
  await tap(page, 240, 634, 6000);
}
