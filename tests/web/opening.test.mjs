// A fresh phone sees the game's opening in the page's own pictures of it before the
// game has loaded, and the game's first frame takes its place without a visible
// change: the page's pictures are gone then and the frame looks the same. The game's
// download is held back until the page's pictures have been captured.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {capture, onScreen, openPhone, phone, waitShown, withSite} from './phone.mjs';
import {looksAlike} from './pixels.mjs';

// The stage below where the menus' banner comes later, and the pizza as it starts to
// grow, in stage units whose screen pixels are whole device pixels.
const areas = {stage: [0, 80, 480, 720], pizza: [192, 288, 96, 96]};

// Keeps a copy of the canvas as the game's first frame left it, read back at once when
// the game reports that frame, before another can be drawn over it.
function keepFirstFrame() {
  Object.defineProperty(Object.prototype, 'crustRush', {
    configurable: true,
    set(page) {
      delete Object.prototype.crustRush;
      this.crustRush = page;
      const shown = page.shown;
      page.shown = (what) => {
        shown(what);
        if (what !== 'firstFrame') return;
        const canvas = document.getElementById('canvas');
        const gl = canvas.getContext('webgl2') || canvas.getContext('webgl');
        const [w, h] = [gl.drawingBufferWidth, gl.drawingBufferHeight];
        const rows = new Uint8Array(w * h * 4);
        gl.readPixels(0, 0, w, h, gl.RGBA, gl.UNSIGNED_BYTE, rows);
        const image = new ImageData(w, h);
        for (let y = 0; y < h; y++) {
          image.data.set(rows.subarray((h - 1 - y) * w * 4, (h - y) * w * 4), y * w * 4);
        }
        window.firstFrame = image;
      };
    },
  });
}

// The kept first frame inside a stage rectangle, as PNG.
async function firstFrameIn(page, x, y, w, h) {
  const at = onScreen(x, y);
  const far = onScreen(x + w, y + h);
  const box = [at.x, at.y, far.x - at.x, far.y - at.y].map((v) => v * phone.deviceScaleFactor);
  const url = await page.evaluate((box) => {
    const out = document.createElement('canvas');
    [out.width, out.height] = [box[2], box[3]];
    out.getContext('2d').putImageData(window.firstFrame, -box[0], -box[1]);
    return out.toDataURL('image/png');
  }, box);
  return Buffer.from(url.slice(url.indexOf(',') + 1), 'base64');
}

test('the page shows the opening until the game\'s first frame replaces it', {timeout: 90000},
  async () => {
    await withSite(async (browser, server) => {
      const page = await openPhone(browser, 'about:blank');
      await page.evaluateOnNewDocument(keepFirstFrame);
      let releaseGame;
      const gameHeld = new Promise((resolve) => { releaseGame = resolve; });
      await page.setRequestInterception(true);
      page.on('request', async (request) => {
        if (request.url().endsWith('.wasm')) await gameHeld;
        request.continue();
      });
      await page.goto(server.url);

      const opening = {};
      for (const [name, area] of Object.entries(areas)) opening[name] = await capture(page, ...area);
      assert.equal(await page.evaluate(() => Module.crustRush.times.firstFrame), undefined,
        'captured before the game started');
      releaseGame();
      await waitShown(page, 'firstFrame');
      for (const [name, area] of Object.entries(areas)) {
        assert.ok(looksAlike(await firstFrameIn(page, ...area), opening[name]),
          `the first frame's ${name} looks as the page drew it`);
      }
      assert.equal(await page.evaluate(() => document.getElementById('opening')), null,
        'the page\'s pictures are gone');
    });
  });
