// The page's side of the game, run before the game starts: the saved game kept in the
// browser's storage, one tab at a time; the sound woken by the first touch; the pause
// while the phone is held sideways; and what the page shows when the game has ended or
// cannot start.

Module.crustRush = (function () {
  // SDL's folder for the saved game, kept in IndexedDB.
  const saveRoot = '/libsdl';
  let syncing = false;
  let syncAgain = false;

  // The game's files as they are now, copied to IndexedDB, one copy at a time; a
  // copy asked for meanwhile follows the one under way. The game reads `savesKept`
  // every turn and tells the player while the copy fails, and `copying` to know
  // whether to look again soon. When the saved game could not be read in, nothing is
  // copied back: a copy would delete what is stored; nor while another tab has the
  // game open (`openElsewhere`), whose saves a copy of this tab's older files would
  // undo.
  const state = {savesKept: true, copying: false, openElsewhere: false};
  let unread = false;
  function keepSaves() {
    if (unread || state.openElsewhere) return;
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    state.copying = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      state.copying = syncAgain;
      state.savesKept = !error;
      if (error) console.error('crust-rush: the saved game was not kept:', error);
      if (syncAgain) {
        syncAgain = false;
        keepSaves();
      }
    });
  }

  // One tab at a time writes the saved game, as one process at a time does on a
  // desktop: the first tab to open holds the browser's lock on it for as long as it is
  // open, and a tab opened meanwhile plays without saving and says so (the game's
  // store finds its folder locked elsewhere). A browser without locks is taken to have
  // one tab open.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    if (!navigator.locks) return;
    addRunDependency('saves-lock');
    navigator.locks.request('crust-rush-saves', {ifAvailable: true}, function (lock) {
      state.openElsewhere = !lock;
      removeRunDependency('saves-lock');
      // Held until the page closes.
      return lock && new Promise(function () {});
    }).catch(function (error) {
      console.warn('crust-rush: the saved game\'s lock is not available:', error);
      removeRunDependency('saves-lock');
    });
  });

  // The saved game read in from IndexedDB before main() runs.
  Module.preRun.push(function () {
    FS.mkdir(saveRoot);
    FS.mount(IDBFS, {}, saveRoot);
    addRunDependency('saved-game');
    FS.syncfs(true, function (error) {
      if (error) console.error('crust-rush: the saved game could not be read:', error);
      unread = !!error;
      state.savesKept = !error;
      removeRunDependency('saved-game');
    });
  });

  // A page that is hidden may be closed without another word: what is saved goes to
  // storage now.
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) keepSaves();
  });
  window.addEventListener('pagehide', keepSaves);

  // Phones start sound asleep and wake it only inside a touch: every touch, click or
  // key wakes it if it is asleep (a call or another app can put it back), unless the
  // game has put it to sleep itself for a silence.
  let silenced = false;
  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }
  function wakeSound() {
    const context = audioContext();
    if (context && context.state !== 'running' && !silenced) context.resume();
  }
  for (const type of ['touchstart', 'touchend', 'mousedown', 'keydown']) {
    document.addEventListener(type, wakeSound, {capture: true, passive: true});
  }
  // The game's own sleep and wake: silent, the audio costs nothing; woken, from the
  // touch that plays a sound. The runtime wakes the audio on the page's first touch
  // of each kind whatever the game has said; woken in a silence, it goes back to
  // sleep, or it would mix silence for as long as the page is open.
  function keepSilence() {
    const context = audioContext();
    if (silenced && context.state === 'running') context.suspend();
  }
  function sleepSound() {
    silenced = true;
    const context = audioContext();
    if (!context) return;
    context.onstatechange = keepSilence;
    keepSilence();
  }
  function gameWakesSound() {
    silenced = false;
    wakeSound();
  }

  // An address the game opens: at once from a click or a key, but from a touch only
  // once the finger lifts, inside the touch's own handler, for phones let a page
  // open another only there (a touch's start does not count). Opened without a hold
  // on this page.
  let heldLink = null;
  function openLink(address) {
    if (window.event && window.event.type === 'touchstart') {
      heldLink = address;
      return;
    }
    window.open(address, '_blank', 'noopener');
  }
  document.addEventListener('touchend', function () {
    if (heldLink === null) return;
    const address = heldLink;
    heldLink = null;
    window.open(address, '_blank', 'noopener');
  }, {capture: true, passive: true});
  document.addEventListener('touchcancel', function () {
    heldLink = null;
  }, {capture: true, passive: true});

  // A phone held sideways: the page's picture asking to turn it upright covers the
  // game (index.html's #turn, shown by its own rule for a touch screen in landscape),
  // and the game loses focus as when the page goes out of sight, which pauses a day;
  // turned upright, the game has its focus back and shows what it showed before.
  let sideways = false;
  function followTurn() {
    const turn = document.getElementById('turn');
    const now = !!turn && getComputedStyle(turn).display !== 'none';
    if (now === sideways || times.firstFrame === undefined) return;
    sideways = now;
    Module._crustRushTurned(sideways ? 1 : 0);
  }
  window.addEventListener('resize', followTurn);

  function ended() {
    const el = document.getElementById('ended');
    if (el) el.hidden = false;
  }

  function failed(why) {
    console.error('crust-rush:', why);
    const el = document.getElementById('notice');
    el.textContent = 'Crust Rush 2 cannot start: ' + why;
    el.hidden = false;
  }

  // When the first frame was drawn and when the main menu was reached, in ms since
  // the page was opened. The page's own pictures of the opening stand in until the
  // first frame, which shows the same in the same place, and goes with it.
  const times = {};
  function shown(what) {
    times[what] = performance.now();
    if (what !== 'firstFrame') return;
    const opening = document.getElementById('opening');
    if (opening) opening.remove();
    followTurn();
  }

  return {
    state: state, keepSaves: keepSaves, ended: ended, failed: failed, shown: shown, times: times,
    sleepSound: sleepSound, wakeSound: gameWakesSound, openLink: openLink,
  };
})();
