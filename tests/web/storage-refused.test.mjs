// A browser whose storage refuses the saved game: the game plays on and tells the
// player, as it does when a save cannot be written to disk. Storage that cannot be
// opened is told from the start; storage that refuses a write, once a save has
// failed to reach it. A saved game that could not be read in is not overwritten.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdtemp, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {captureSettled, launch, openPhone, serve, tap, waitShown} from './phone.mjs';
import {looksAlike} from './pixels.mjs';

const notice = {x: 124, y: 780, w: 232, h: 20};  // at the foot of the stage
const optionsButton = [240, 436];
const soundSwitch = [240, 256];
const closeButton = [436, 118];

const refusals = [
  {
    what: 'storage that cannot be opened', toldAtStart: true,
    refuse: () => {
      IDBFactory.prototype.open = () => {
        throw new DOMException('The storage is not available', 'InvalidStateError');
      };
    },
  },
  {
    what: 'storage that refuses a write', toldAtStart: false,
    refuse: () => {
      IDBObjectStore.prototype.put = () => {
        throw new DOMException('The storage is full', 'QuotaExceededError');
      };
    },
  },
];

// The notice's place on the main menu, then again after a changed option has been
// saved (when the options close).
async function noticeArea(page) {
  await waitShown(page, 'mainMenu');
  const atStart = await captureSettled(page, ...Object.values(notice));
  await tap(page, ...optionsButton);
  await tap(page, ...soundSwitch);
  await tap(page, ...closeButton, 1500);
  return {atStart, afterSave: await captureSettled(page, ...Object.values(notice))};
}

// A fresh browser (with the given profile, if any) on the page, storage refused by
// `refuse` if given.
async function withPhone(url, refuse, use, profile) {
  const browser = await launch(profile);
  try {
    const page = await openPhone(browser, 'about:blank');
    if (refuse) await page.evaluateOnNewDocument(refuse);
    await page.goto(url);
    return await use(page);
  } finally {
    await browser.close();
  }
}

test('a save the browser will not keep is told to the player', {timeout: 120000}, async (t) => {
  const server = await serve(process.env.CRUST_RUSH_SITE);
  try {
    const kept = await withPhone(server.url, null, noticeArea);
    assert.ok(looksAlike(kept.afterSave, kept.atStart), 'a kept save shows no notice');
    for (const {what, toldAtStart, refuse} of refusals) {
      await t.test(what, async () => {
        const refused = await withPhone(server.url, refuse, noticeArea);
        assert.equal(!looksAlike(refused.atStart, kept.atStart), toldAtStart, 'told at the start');
        assert.ok(!looksAlike(refused.afterSave, kept.afterSave), 'told after the save');
      });
    }
  } finally {
    server.close();
  }
});

// The options' sound switch, as on the screen.
const soundArea = {x: 50, y: 196, w: 380, h: 120};

test('a saved game that could not be read in is left as it was stored', {timeout: 120000},
  async () => {
    const server = await serve(process.env.CRUST_RUSH_SITE);
    const profile = await mkdtemp(join(tmpdir(), 'crust-rush-profile-'));
    // A browser with this profile, the options open.
    const withOptions = (refuse, use) => withPhone(server.url, refuse, async (page) => {
      await waitShown(page, 'mainMenu');
      await tap(page, ...optionsButton);
      return use(page);
    }, profile);
    try {
      const soundOff = await withOptions(null, async (page) => {
        await tap(page, ...soundSwitch);
        const off = await captureSettled(page, ...Object.values(soundArea));
        await tap(page, ...closeButton, 1500);
        return off;
      });
      // The storage fails the first read (the game starts afresh), then works again;
      // closing the options saves the fresh game's settings.
      await withOptions(() => {
        const openKeyCursor = IDBIndex.prototype.openKeyCursor;
        IDBIndex.prototype.openKeyCursor = function (...args) {
          IDBIndex.prototype.openKeyCursor = openKeyCursor;
          throw new DOMException('The storage is busy', 'UnknownError');
        };
      }, (page) => tap(page, ...closeButton, 1500));
      const afterwards =
        await withOptions(null, (page) => captureSettled(page, ...Object.values(soundArea)));
      assert.ok(looksAlike(afterwards, soundOff), 'sound is still off');
    } finally {
      server.close();
      await rm(profile, {recursive: true, force: true});
    }
  });
