// The page around the game (loaded before gearloft.js): the canvas, the start-up arguments from the
// address (?arg=--consent&arg=yes), the page's own duties that the game cannot do from inside a frame
// (the background, the back gesture, unlocking sound and asking for notifications at the first tap,
// full screen on a phone), the message line, and window.gearloft for tests and the console.
(function () {
  'use strict';
  const canvas = document.getElementById('canvas');
  const message = document.getElementById('message');
  const loading = document.getElementById('loading');
  const query = new URLSearchParams(location.search);
  const kMessageMs = 15000;
  // The most canvas pixels per CSS pixel the game draws at (see gearloft-library.js); a test or the
  // page's host may set window.gearloftPixelRatioCap before the game starts.
  const kPixelRatioCap = 2;
  let messageTimer = 0;

  function call(name, types, args, returns) {
    return Module.ccall(name, returns || null, types, args);
  }

  window.Module = {
    canvas: canvas,
    gearloftPixelRatioCap: window.gearloftPixelRatioCap > 0 ? window.gearloftPixelRatioCap : kPixelRatioCap,
    arguments: query.getAll('arg'),
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    // A line over the top of the game for a while; it never takes the player's taps.
    gearloftShowMessage: (text) => {
      message.textContent = text;
      message.hidden = false;
      clearTimeout(messageTimer);
      messageTimer = setTimeout(() => { message.hidden = true; }, kMessageMs);
    },
    gearloftSaveFailed: () => {
      if (Module.gearloftSaveMessage) Module.gearloftShowMessage(Module.gearloftSaveMessage);
    },
    gearloftStarted: () => {
      started = true;
      loading.hidden = true;
      document.body.dataset.state = 'started';
    },
    // The settings' environment (GEARLOFT_REMOTE_CONFIG_URL, ...), as on a desktop: from
    // window.gearloftEnvironment, which only a script of the page's host (or a test) can set before
    // the game starts; never from the address, so a link cannot retune the game.
    preRun: [() => Object.assign(Module.ENV, window.gearloftEnvironment || {})],
    setStatus: () => {},
    onAbort: (what) => {
      document.body.dataset.state = 'failed';
      console.error('gearloft stopped: ' + what);
    },
  };
  let started = false;

  // The tab in the background is the application in the background: the game pauses and saves.
  function backgroundChanged() {
    if (started) call('gearloft_page_hidden', ['number'], [document.hidden ? 1 : 0]);
  }
  document.addEventListener('visibilitychange', backgroundChanged);
  window.addEventListener('pagehide', () => { if (started) call('gearloft_page_hidden', ['number'], [1]); });
  window.addEventListener('pageshow', backgroundChanged);

  // The browser's back (a phone's back gesture) is the game's back key; the page itself stays.
  history.pushState({ gearloft: true }, '');
  window.addEventListener('popstate', () => {
    if (started) call('gearloft_page_back', [], []);
    history.pushState({ gearloft: true }, '');
  });

  // A turned phone or a resized window: at the next frame the game takes the page's new height
  // (its screens re-pin to it) and gives its canvas the new size.
  window.addEventListener('resize', () => { if (started) call('gearloft_page_resized', [], []); });
  if (window.visualViewport) {
    window.visualViewport.addEventListener('resize', () => { if (started) call('gearloft_page_resized', [], []); });
  }

  // What a browser allows only after the player's gesture.
  function firstGesture() {
    const sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
    if (Module.gearloftWantsNotifications && typeof Notification === 'function' &&
        Notification.permission === 'default') {
      Module.gearloftWantsNotifications = false;
      // Older browsers answer through a callback and return nothing.
      const asked = Notification.requestPermission();
      if (asked && asked.catch) asked.catch(() => {});
    }
    const phone = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
    if (phone && !document.fullscreenElement && document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen({ navigationUI: 'hide' }).catch(() => {});
    }
  }
  for (const kind of ['pointerdown', 'touchend', 'keydown']) window.addEventListener(kind, firstGesture, true);
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  // For tests and the console: the same reads as the automation scripts.
  window.gearloft = {
    ready: () => started && call('gearloft_ready', [], [], 'number') === 1,
    // The object's text; null when no active object has that name.
    text: (name) => {
      if (!started) return null;
      const answer = call('gearloft_text', ['string'], [name], 'number');
      return answer ? Module.UTF8ToString(answer) : null;
    },
    // The object's centre in page pixels, where a finger taps it; null when it is not shown.
    point: (name) => {
      if (!started) return null;
      const answer = call('gearloft_point', ['string'], [name], 'number');
      if (!answer) return null;
      const fractions = Module.UTF8ToString(answer).split(' ').map(Number);
      const fx = fractions[0], fy = fractions[1];
      const box = canvas.getBoundingClientRect();
      return { x: box.left + fx * box.width, y: box.top + fy * box.height };
    },
    save: () => Module.gearloftSave,
    // How long the game's frames took since the last reset (two summary lines: whole frames, then
    // their drawing); reset = true starts a new count.
    frameTimes: (reset) => {
      if (!started) return null;
      const answer = call('gearloft_frame_times', ['number'], [reset ? 1 : 0], 'number');
      return answer ? Module.UTF8ToString(answer) : null;
    },
    // The canvas's pixels and its size on the page, to check it follows the page.
    canvasSize: () => ({ pixels: [canvas.width, canvas.height], page: [canvas.clientWidth, canvas.clientHeight] }),
    // A backup of the store now (the game takes one every few minutes): its generation, or 0.
    backup: () => (started ? call('gearloft_take_backup', [], [], 'number') : 0),
  };
})();
