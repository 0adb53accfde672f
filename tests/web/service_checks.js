// The page test's checks of the browser's services (required by page_test.js, which passes in its
// helpers): notifications with and without the player's permission, sound through the AudioWorklet
// (or the older node where the browser has none), and the kept save over repeated damage.
'use strict';
const fs = require('fs');
const path = require('path');

const kReminderMs = 12 * 3600 * 1000;  // the first of the game's reminders, due twelve hours away
const kFarMs = 60 * 1000;

// The English texts of `keys` in the language table.
function englishTexts(keys) {
  const table = fs.readFileSync(path.join(__dirname, '../../assets/i18n/languages.tsv'), 'utf8');
  const texts = {};
  for (const line of table.split('\n')) {
    const fields = line.split('\t');
    if (keys.includes(fields[0])) texts[fields[0]] = fields[1];
  }
  return texts;
}

// Defined in the page before its scripts: every notification the page makes is recorded
// (window.notifications: title, body, whether the browser showed it), and timers set for a minute
// or more run at once, so reminders due hours away come now (window.farTimers: the delays asked).
function recordNotifications() {
  window.notifications = [];
  window.farTimers = [];
  window.farTimersRun = 0;
  const Real = window.Notification;
  if (typeof Real === 'function') {
    window.Notification = new Proxy(Real, {
      construct(target, args) {
        const made = new target(...args);
        const entry = { title: args[0], body: args[1] && args[1].body, shown: false };
        made.addEventListener('show', () => { entry.shown = true; });
        window.notifications.push(entry);
        return made;
      },
      get(target, key) {
        const value = target[key];
        return typeof value === 'function' ? value.bind(target) : value;
      },
    });
  }
  const setTimer = window.setTimeout;
  window.setTimeout = function (fn, ms, ...rest) {
    if (typeof fn !== 'function' || !(ms >= 60000)) return setTimer(fn, ms, ...rest);
    window.farTimers.push(ms);
    return setTimer(() => { window.farTimersRun += 1; fn(...rest); }, 10);
  };
}

// The tab goes to the background (or comes back) as the browser tells a page.
function setHidden(hidden) {
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
  document.dispatchEvent(new Event('visibilitychange'));
}

// Whether `condition` (in the test) holds within `timeout` ms, asked at each turn of the event loop's timers.
function until(condition, timeout) {
  const end = Date.now() + timeout;
  return new Promise((resolve) => {
    const ask = () => {
      if (condition()) resolve(true);
      else if (Date.now() > end) resolve(false);
      else setTimeout(ask, 50);
    };
    ask();
  });
}

// A fresh profile's page with the notifications permission granted or refused: the game gets ready,
// goes to the background, and what it scheduled runs out.
async function notificationsIn(ctx, granted) {
  const context = await ctx.browser.createBrowserContext();
  try {
    const origin = new URL(ctx.address).origin;
    await context.overridePermissions(origin, granted ? ['notifications'] : []);
    const page = await context.newPage();
    await page.setViewport(ctx.phone);
    await page.evaluateOnNewDocument(recordNotifications);
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    // The game's notification service is ready a few frames after it registers its channel.
    let registeredAt = 0;
    page.on('console', (m) => {
      if (/RegisterNotification done/.test(m.text())) registeredAt = Date.now();
      if (process.env.GEARLOFT_PAGE_LOG) console.log(`  notifications page: ${m.text()}`);
    });
    const loaded = await ctx.load(page, ctx.address, errors);
    const registered = loaded.ready && await until(() => registeredAt > 0, ctx.changeMs);
    const permission = await page.evaluate(() => Notification.permission);
    await page.evaluate(setHidden, true);
    const ranOut = await ctx.untilPage(page, () => window.farTimers.length > 0 && window.farTimersRun === window.farTimers.length,
      null, ctx.changeMs);
    const facts = await page.evaluate(() => ({ notifications: window.notifications, farTimers: window.farTimers }));
    await page.evaluate(setHidden, false);
    // Back in front, the game plays on: its frames still write the labels.
    const before = await page.evaluate(() => window.gearloft.text('totalUserCellsTextView'));
    const playing = await ctx.untilPage(page, (b) => window.gearloft.ready() && window.gearloft.text('totalUserCellsTextView') !== b,
      before, ctx.changeMs);
    await page.close();
    return { loaded: loaded.ready, registered, permission, ranOut, playing, errors, ...facts };
  } finally {
    await context.close();
  }
}

async function notificationChecks(ctx) {
  const texts = englishTexts(['Extra_t33', 'Extra_t35']);
  const allowed = await notificationsIn(ctx, true);
  ctx.check('with notifications allowed the game schedules its reminders when the tab goes to the background',
    allowed.registered && allowed.permission === 'granted' && allowed.ranOut && allowed.farTimers.includes(kReminderMs),
    `permission ${allowed.permission}, ${allowed.farTimers.length} timers, first ${allowed.farTimers[0]} ms`);
  const right = allowed.notifications.filter((n) => n.title === texts.Extra_t33 && n.body === texts.Extra_t35);
  ctx.check('each reminder is shown with the game\'s title and text',
    allowed.notifications.length === allowed.farTimers.length && right.length === allowed.notifications.length &&
      right.length > 0 && right.every((n) => n.shown),
    `${allowed.notifications.length} made, ${right.filter((n) => n.shown).length} shown; ${JSON.stringify(allowed.notifications[0])}`);
  ctx.check('with notifications allowed the game plays on in front', allowed.playing && allowed.errors.length === 0,
    allowed.errors[0]);
  const refused = await notificationsIn(ctx, false);
  ctx.check('with notifications refused none is shown', refused.loaded && refused.permission === 'denied' &&
    refused.ranOut && refused.notifications.length === 0,
  `permission ${refused.permission}, ${refused.farTimers.length} timers, ${refused.notifications.length} shown`);
  ctx.check('with notifications refused the game plays on', refused.playing && refused.errors.length === 0, refused.errors[0]);
}

// The files of the kept store record and their sizes.
function keptFiles() {
  return new Promise((resolve) => {
    const request = indexedDB.open('gearloft', 1);
    request.onerror = () => resolve({});
    request.onsuccess = () => {
      const db = request.result;
      const get = db.transaction('save', 'readonly').objectStore('save').get('files');
      get.onsuccess = () => {
        db.close();
        const sizes = {};
        for (const [name, bytes] of Object.entries(get.result ? get.result.files : {})) sizes[name] = bytes.length;
        resolve(sizes);
      };
      get.onerror = () => { db.close(); resolve({}); };
    };
  });
}

// The store is found damaged at two more starts: each time it comes back from the backup, and the
// kept record holds one damaged copy, the newest, not one more each time.
async function damagedAgainChecks(ctx) {
  const { page } = ctx;
  const rounds = [];
  for (let round = 0; round < 2; round += 1) {
    await page.goto(`${ctx.url}manifest.webmanifest`, { waitUntil: 'load' });
    await page.evaluate(ctx.damageStore);
    const loaded = await ctx.load(page, ctx.address, ctx.errors);
    const restored = loaded.ready &&
      await ctx.untilPage(page, () => window.gearloft.text('TIRES/rangeTextView') === '10', null, ctx.changeMs);
    // Kept once the first save after the start reached the browser's storage.
    const start = Date.now();
    await ctx.untilPage(page, (t) => window.gearloft.save().savedAt > t, start, ctx.changeMs);
    const files = await page.evaluate(keptFiles);
    const copies = Object.keys(files).filter((name) => /^prefs\.sqlite\.corrupt-/.test(name));
    rounds.push({ restored, copies, bytes: Object.values(files).reduce((a, b) => a + b, 0) });
  }
  ctx.check('a store damaged again comes back from the backup each time', rounds.every((r) => r.restored));
  ctx.check('the kept record holds only the newest damaged copy', rounds.every((r) => r.copies.length === 1),
    rounds.map((r) => `${r.copies.join(',')} in ${r.bytes} bytes`).join('; '));
}

// Sound after the player's first tap: through the worklet on a loopback address (a secure
// context), the mixer's chunks flowing and played; the older node where the browser has no worklet.
async function soundChecks(ctx) {
  const { page } = ctx;
  const button = await ctx.restingPoint(page, 'TIRES/buttonView');
  if (button) await page.touchscreen.tap(button.x, button.y);
  const start = await page.evaluate(() => Object.assign({}, Module.gearloftAudio, { route: undefined }));
  // A second of sound played after the tap (the context's rate is 44.1 or 48 kHz).
  const flowing = await ctx.untilPage(page, (s) => {
    const a = Module.gearloftAudio;
    return a.path === 'worklet' && a.framesPlayed > s.framesPlayed + 44100 && a.chunksMixed > s.chunksMixed + 40;
  }, start, ctx.changeMs);
  const after = await page.evaluate(() => Object.assign({}, Module.gearloftAudio, { route: undefined }));
  ctx.check('sound plays through the AudioWorklet and its samples flow', flowing,
    `${after.path}: ${after.chunksMixed} chunks mixed, ${after.framesPlayed} frames played, ${after.underruns} gaps`);

  const context = await ctx.browser.createBrowserContext();
  try {
    const older = await context.newPage();
    await older.setViewport(ctx.phone);
    await older.evaluateOnNewDocument(() => { delete window.AudioWorkletNode; });
    const loaded = await ctx.load(older, ctx.address, []);
    const fallback = loaded.ready &&
      await ctx.untilPage(older, () => Module.gearloftAudio.path === 'script-processor', null, ctx.changeMs);
    const pathTaken = await older.evaluate(() => Module.gearloftAudio && Module.gearloftAudio.path);
    ctx.check('without AudioWorklet the script processor plays', fallback, pathTaken);
  } finally {
    await context.close();
  }
}

module.exports = { notificationChecks, damagedAgainChecks, soundChecks };
