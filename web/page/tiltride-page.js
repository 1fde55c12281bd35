// The page around the game. It keeps the settings store and the save file in the browser's
// IndexedDB, shows the start screen, and starts the game on the player's first tap: that tap
// is what lets the page ask for the motion sensor (iOS asks the player) and play sound
// (browsers hold audio until the page is touched).
'use strict';

(function () {
  // The game's data folder (XDG's default under the page's HOME).
  const dataFolder = '/home/web_user/.local/share/tiltride';
  // Writes come in bursts (a store change, its journal, the save file): one copy to
  // IndexedDB a moment after the last of them.
  const syncDelayMs = 500;

  const canvas = document.getElementById('canvas');
  const start = document.getElementById('start');
  const ride = document.getElementById('ride');
  const note = document.getElementById('note');
  // Extra command-line options for the game: ?args=--seed%207 (used by the page's tests).
  const extraArgs = (new URLSearchParams(location.search).get('args') || '')
    .split(/\s+/).filter(Boolean);

  const motionMissing = !window.isSecureContext || typeof DeviceMotionEvent === 'undefined';
  if (motionMissing) {
    note.textContent = 'Tilt steering needs the page over HTTPS (the motion sensor is ' +
      'offered only there): the keys and the screen buttons steer meanwhile.';
  }

  let syncRunning = false;
  let syncWanted = false;
  let syncTimer = 0;

  function syncNow() {
    clearTimeout(syncTimer);
    syncTimer = 0;
    if (syncRunning) {
      syncWanted = true;
      return;
    }
    syncRunning = true;
    FS.syncfs(false, function (error) {
      syncRunning = false;
      if (error) console.error('tiltride: the settings could not be saved in the browser:', error);
      if (syncWanted) {
        syncWanted = false;
        syncNow();
      }
    });
  }

  function syncSoon(path) {
    if (!path || !path.startsWith(dataFolder)) return;
    if (!syncTimer) syncTimer = setTimeout(syncNow, syncDelayMs);
  }

  function mountDataFolder() {
    FS.mkdirTree(dataFolder);
    FS.mount(IDBFS, {}, dataFolder);
    Module.addRunDependency('tiltride-data');
    FS.syncfs(true, function (error) {
      if (error) console.error('tiltride: the stored settings could not be read:', error);
      Module.removeRunDependency('tiltride-data');
    });
    watchDataWrites();
  }

  // Every write, removal and rename in the data folder passes through these three of
  // emscripten's file system, whatever the game's code writes with.
  function watchDataWrites() {
    const write = FS.write;
    FS.write = function (stream) {
      const written = write.apply(this, arguments);
      syncSoon(stream.path);
      return written;
    };
    const unlink = FS.unlink;
    FS.unlink = function (path) {
      unlink.apply(this, arguments);
      syncSoon(path);
    };
    const rename = FS.rename;
    FS.rename = function (from, to) {
      rename.apply(this, arguments);
      syncSoon(to);
    };
  }

  // The page may be closed or frozen at any moment after this: keep what is pending.
  addEventListener('pagehide', syncNow);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') syncNow();
  });

  function askForMotion() {
    if (motionMissing || typeof DeviceMotionEvent.requestPermission !== 'function') return;
    DeviceMotionEvent.requestPermission().then(function (state) {
      if (state !== 'granted') {
        note.textContent = 'Motion access was refused: the screen buttons and keys steer.';
      }
    }, function () {});
  }

  function startRide() {
    if (ride.disabled) return;
    ride.disabled = true;
    // Both within the tap: the permission prompt, and the game, whose sound starts now.
    askForMotion();
    start.hidden = true;
    canvas.focus();
    const size = Math.round(innerWidth) + 'x' + Math.round(innerHeight);
    Module.callMain(['--window', size].concat(extraArgs));
  }

  ride.addEventListener('click', startRide);
  addEventListener('keydown', function (event) {
    if (event.key === 'Enter' && !start.hidden) startRide();
  });
  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });

  window.Module = {
    canvas: canvas,
    preRun: [mountDataFolder],
    onRuntimeInitialized: function () {
      ride.disabled = false;
      ride.textContent = 'Tap to ride';
    },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
  };
})();
