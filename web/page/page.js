'use strict';
// Starts the game in the page: one tab at a time owns the saved data, which lives in IndexedDB
// (save.js) and is written back as soon as the preference store commits.
(function () {
  const DATA = '/data';
  const statusBox = document.getElementById('status');
  const canvas = document.getElementById('canvas');
  const errors = [];

  function show(text) {
    statusBox.textContent = text;
    statusBox.hidden = false;
  }

  // One tab at a time: a second would load the same save, and the last to write would win.
  function claimSave() {
    if (navigator.locks) {
      return new Promise((resolve) => {
        navigator.locks.request('brawl-save', { ifAvailable: true }, (lock) => {
          resolve(lock !== null);
          // Held until the page goes away.
          return lock ? new Promise(() => {}) : undefined;
        });
      });
    }
    // Pages not served over a secure origin (a phone on the local network) have no locks: ask
    // the other tabs instead, and answer them once the game runs here.
    return new Promise((resolve) => {
      const channel = new BroadcastChannel('brawl-save');
      let taken = false;
      channel.onmessage = (event) => {
        if (event.data === 'here') taken = true;
        if (event.data === 'who' && owner) channel.postMessage('here');
      };
      let owner = false;
      channel.postMessage('who');
      setTimeout(() => {
        owner = !taken;
        resolve(owner);
      }, 300);
    });
  }

  // The data folder's files in IndexedDB; the preference store's go out at the end of each frame
  // that wrote them.
  let save = null;
  const persist = () => {
    if (save) save.flush();
  };

  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }
  // Browsers start sound only from a tap or a key; touchend and pointerup count, touchstart not.
  for (const type of ['touchend', 'pointerup', 'keydown']) {
    document.addEventListener(type, () => {
      const context = audioContext();
      if (context && context.state === 'suspended' && !document.hidden) context.resume();
    }, { passive: true });
  }

  // A hidden tab stops the game and its sound, and makes sure the save is written.
  document.addEventListener('visibilitychange', () => {
    if (!Module.pauseMainLoop) return;
    const context = audioContext();
    if (document.hidden) {
      Module.pauseMainLoop();
      if (context) context.suspend();
      persist();
    } else {
      Module.resumeMainLoop();
      if (context) context.resume();
    }
  });
  window.addEventListener('pagehide', persist);

  // No page scroll, zoom or text selection under the fingers.
  for (const type of ['touchmove', 'gesturestart', 'dblclick']) {
    document.addEventListener(type, (event) => event.preventDefault(), { passive: false });
  }

  // What a test or a curious player may ask of the page.
  const page = {
    firstFrameMs: null,
    frames: () => (typeof Browser !== 'undefined' ? Browser.mainLoop.currentFrameNumber : 0),
    // The game's state (eGameState: 0 waiting for the tap, 1 playing...), stored level and money,
    // and the player's position.
    state: () => {
      if (!Module._brawl_game_state) return {};
      const at = Module._malloc(12);
      const found = Module._brawl_player_position(at);
      const xyz = found ? Array.from(HEAPF32.subarray(at >> 2, (at >> 2) + 3)) : null;
      Module._free(at);
      const state = Module._brawl_game_state();
      return { state, levelStarted: state === 1, level: Module._brawl_current_level(),
               money: Module._brawl_player_money(), player: xyz };
    },
  };
  window.brawlPage = page;
  function noteFirstFrame() {
    if (page.frames() > 0) {
      page.firstFrameMs = Math.round(performance.now());
      return;
    }
    requestAnimationFrame(noteFirstFrame);
  }

  const options = BrawlOptions.argsFromQuery(location.search);
  if (options.error) {
    show(options.error);
    return;
  }

  window.Module = {
    canvas,
    arguments: ['--data-dir', DATA].concat(options.args),
    print: (text) => console.log(text),
    printErr: (text) => {
      errors.push(text);
      if (errors.length > 20) errors.shift();
      console.warn(text);
    },
    preRun: [() => {
      ENV.BRAWL_FONT = '/fonts/DejaVuSans-Bold.ttf';
      addRunDependency('brawl-save');
      const folder = new BrawlSave.SaveFolder(FS, DATA, (name) => name.startsWith('prefs.sqlite'));
      folder.load().then(() => {
        save = folder;
        removeRunDependency('brawl-save');
      }, (error) => {
        // Without the browser's storage nothing could be kept: say so rather than play unsaved.
        show('This browser does not let the game keep its saved data here (' + error + ').');
      });
    }],
    onRuntimeInitialized: () => {
      statusBox.hidden = true;
      Module.callMain(Module.arguments);
      noteFirstFrame();
    },
    onAbort: (what) => show('The game stopped: ' + what),
    // The program ended: it printed why on its error output when that was a fault.
    onBrawlExit: (code) => {
      persist();
      show(code === 0 ? 'The game has ended. Reload the page to play again.'
                      : errors.slice(-5).join('\n') || 'The game could not start.');
    },
  };

  claimSave().then((mine) => {
    if (!mine) {
      show('brawl is already open in another tab or window of this browser. Play there, or close it and reload this page.');
      return;
    }
    const script = document.createElement('script');
    script.src = 'brawl.js';
    script.onerror = () => show('The game could not be loaded.');
    document.body.appendChild(script);
  });

  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn('brawl: no offline copy: ' + error));
  }
})();
