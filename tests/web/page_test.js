#!/usr/bin/env node
// The browser build played in headless Chromium: the page loads from a loopback server, the game
// gets ready, a finger taps the TIRES card's button, the card's count and the balance show it, the
// save reaches the browser's storage, and after a reload the progress is back. Screenshots of the
// page at phone size go to OUT-DIR.
//   node tests/web/page_test.js PAGE-DIR OUT-DIR       (tests/web/run sets NODE_PATH and Chromium)
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { serve } = require('../../scripts/web/serve.js');
const services = require('./service_checks.js');

const kPhone = { width: 360, height: 740, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
const kReadyMs = 60000;  // the first load compiles the WebAssembly in a software renderer's browser
const kChangeMs = 20000;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const [pageDir, outDir] = process.argv.slice(2);
const failures = [];
let passed = 0;
function check(what, ok, detail) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}${detail ? ` (${detail})` : ''}`);
  if (ok) passed += 1;
  else failures.push(what);
}

// The balance as a number ("1,234" or "12.5K" read as far as its digits go).
function amount(text) {
  if (text == null) return NaN;
  const m = String(text).replace(/,/g, '').match(/-?\d+(\.\d+)?/);
  return m ? Number(m[0]) : NaN;
}

async function untilPage(page, fn, arg, timeout) {
  try {
    await page.waitForFunction(fn, { timeout, polling: 100 }, arg);
    return true;
  } catch (e) {
    return false;
  }
}

// Where the object NAME comes to rest on the page (widgets slide and pop in), or null.
async function restingPoint(page, name) {
  const rests = await untilPage(page, (n) => {
    const p = window.gearloft.point(n);
    const box = Module.canvas.getBoundingClientRect();
    const inside = p && p.x > box.left && p.x < box.right && p.y > box.top && p.y < box.bottom;
    const last = window.lastPoints && window.lastPoints[n];
    const still = inside && last && Math.abs(last.x - p.x) < 0.5 && Math.abs(last.y - p.y) < 0.5;
    window.lastPoints = Object.assign(window.lastPoints || {}, { [n]: p });
    return still;
  }, name, kChangeMs);
  return rests ? page.evaluate((n) => window.gearloft.point(n), name) : null;
}

async function load(page, url, errors) {
  const start = Date.now();
  await page.goto(url, { waitUntil: 'load' });
  const ready = await untilPage(page, () => window.gearloft && window.gearloft.ready(), null, kReadyMs);
  return { ready, ms: Date.now() - start, stopped: errors.length > 0 };
}

// A loopback server with one tuning document, readable from the page's origin.
function serveTuning() {
  const http = require('http');
  const document = JSON.stringify({ earning_data: JSON.stringify(
    { EARNING_MULTIPLIER: 1.5, SPARK_PLUG_UPDATE_INCREMENT: 0.1, SPARK_PLUG_DEFAULT_PERCENT: 0.2 }) });
  const server = http.createServer((request, response) => {
    response.writeHead(200, { 'Content-Type': 'application/json', 'Access-Control-Allow-Origin': '*' });
    response.end(document);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1',
    () => resolve({ server, url: `http://127.0.0.1:${server.address().port}/tuning.json` })));
}

// A port on which nothing listens (taken and given back at once).
function freePort() {
  const net = require('net');
  return new Promise((resolve) => {
    const probe = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// Whether the game, told to fetch its tuning from `tuningUrl`, logs a line for each of `patterns`.
async function tuningSeen(browser, address, tuningUrl, patterns) {
  const page = await browser.newPage();
  try {
    const waiting = new Set(patterns);
    let seen = false;
    let resolveSeen;
    const logged = new Promise((resolve) => { resolveSeen = resolve; });
    page.on('console', (m) => {
      for (const pattern of waiting) if (pattern.test(m.text())) waiting.delete(pattern);
      if (waiting.size === 0 && !seen) {
        seen = true;
        resolveSeen();
      }
    });
    await page.evaluateOnNewDocument((url) => { window.gearloftEnvironment = { GEARLOFT_REMOTE_CONFIG_URL: url }; },
      tuningUrl);
    await page.goto(address, { waitUntil: 'load' });
    await Promise.race([logged, new Promise((resolve) => setTimeout(resolve, kReadyMs))]);
    return seen;
  } finally {
    await page.close();
  }
}

// What the test reads from the browser's storage, defined in the page before its scripts run:
// keptFileNames(record) lists the file names the page kept in that record, keptText(record, name)
// reads one of them as text ('' when it is not there).
function definePageReaders() {
  window.keptText = (key, name) => new Promise((resolve) => {
    const request = indexedDB.open('gearloft', 1);
    request.onerror = () => resolve('');
    request.onsuccess = () => {
      const db = request.result;
      const get = db.transaction('save', 'readonly').objectStore('save').get(key);
      get.onsuccess = () => {
        db.close();
        const bytes = get.result && get.result.files[name];
        resolve(bytes ? new TextDecoder().decode(bytes) : '');
      };
      get.onerror = () => { db.close(); resolve(''); };
    };
  });
  window.keptFileNames = (key) => new Promise((resolve) => {
    const request = indexedDB.open('gearloft', 1);
    request.onerror = () => resolve([]);
    request.onsuccess = () => {
      const db = request.result;
      const get = db.transaction('save', 'readonly').objectStore('save').get(key);
      get.onsuccess = () => { db.close(); resolve(get.result ? Object.keys(get.result.files) : []); };
      get.onerror = () => { db.close(); resolve([]); };
    };
  });
}

// A share sheet that takes files and a download that goes nowhere, both recording what they got
// (window.sharedFiles, window.downloads), and pictureFacts(blob) to look at it.
function recordShares() {
  navigator.canShare = (data) => !!(data && data.files);
  navigator.share = (data) => {
    window.sharedFiles = (window.sharedFiles || []).concat(data.files || []);
    return Promise.resolve();
  };
  const click = HTMLAnchorElement.prototype.click;
  HTMLAnchorElement.prototype.click = function () {
    if (!this.download) return click.call(this);
    const name = this.download;
    fetch(this.href).then((r) => r.blob()).then((blob) => {
      window.downloads = (window.downloads || []).concat([Object.assign(blob, { downloadName: name })]);
    });
  };
  window.pictureFacts = (blob) => blob.arrayBuffer().then((bytes) => {
    const head = new Uint8Array(bytes, 0, 4);
    return { name: blob.name || blob.downloadName, type: blob.type, size: bytes.byteLength,
      png: head[0] === 0x89 && head[1] === 0x50 && head[2] === 0x4e && head[3] === 0x47 };
  });
}

// Overwrites the kept store file with bytes that are no database (its log removed with it), as a
// broken write or a disk fault would leave it. Runs in a page of the game's origin.
function damageStore() {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open('gearloft', 1);
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const transaction = db.transaction('save', 'readwrite');
      const store = transaction.objectStore('save');
      const get = store.get('files');
      get.onsuccess = () => {
        const record = get.result;
        record.files['prefs.sqlite'] = new TextEncoder().encode('this is not a database, only its ruins');
        delete record.files['prefs.sqlite-wal'];
        delete record.files['prefs.sqlite-shm'];
        store.put(record, 'files');
      };
      transaction.oncomplete = () => { db.close(); resolve(); };
      transaction.onerror = () => reject(transaction.error);
    };
  });
}

// Whether the leave question, asked by Escape, closes with a finger's tap on its "no" where the page
// shows it: a tap that lands where it is drawn.
async function tapLands(page) {
  await page.keyboard.press('Escape');
  if (!await untilPage(page, () => window.gearloft.text('noButton') != null, null, kChangeMs)) return false;
  const no = await restingPoint(page, 'noButton');
  if (!no) return false;
  await page.touchscreen.tap(no.x, no.y);
  return untilPage(page, () => window.gearloft.text('noButton') == null, null, kChangeMs);
}

// The canvas's pixels and size on the page once they are `pixels` and `size`, else what they are.
async function canvasBecomes(page, pixels, size) {
  const ok = await untilPage(page, (want) => {
    const c = window.gearloft.canvasSize();
    return c.pixels[0] === want.pixels[0] && c.pixels[1] === want.pixels[1] &&
      c.page[0] === want.size[0] && c.page[1] === want.size[1];
  }, { pixels, size }, kChangeMs);
  return { ok, now: JSON.stringify(await page.evaluate(() => window.gearloft.canvasSize())) };
}

// The balance pinned to the top of the screen and the tab bar's upgrades tab pinned to its foot,
// as the page shows them: within a band of the canvas's top and bottom edges (both sit about 3 %
// from their edge; a canvas kept at its first height would show bars of 6 % and more on a taller page).
const kPinnedShare = 0.045;
async function pinnedToEdges(page) {
  const top = await restingPoint(page, 'totalUserCellsTextView');
  const foot = await restingPoint(page, 'updatesScrollButton');
  const box = await page.evaluate(() => {
    const b = Module.canvas.getBoundingClientRect();
    return { top: b.top, bottom: b.bottom, height: b.height };
  });
  const ok = top && foot && top.y - box.top < box.height * kPinnedShare && box.bottom - foot.y < box.height * kPinnedShare;
  return { ok, detail: `balance at ${top && top.y.toFixed(0)}, foot bar at ${foot && foot.y.toFixed(0)} on a canvas ` +
    `from ${box.top} to ${box.bottom}` };
}

// Drawn at the screen's pixel ratio (up to the page's cap of 2), and the canvas follows the page
// when it is resized or the phone turns: the screens re-pin to the new height and taps still land.
async function sharpAndFollowing(page, address, errors, outDir) {
  await page.setViewport(Object.assign({}, kPhone, { deviceScaleFactor: 2 }));
  const sharp = await load(page, address, errors);
  check('at pixel ratio 2 the game gets ready', sharp.ready && !sharp.stopped, `${sharp.ms} ms`);
  if (!sharp.ready) return;
  const doubled = await canvasBecomes(page, [720, 1480], [360, 740]);
  check('at pixel ratio 2 the canvas has two pixels for each of the page\'s', doubled.ok, doubled.now);
  await sleep(2500);  // the cards' entrance is over
  await page.screenshot({ path: path.join(outDir, 'page-dpr2.png') });
  check('at pixel ratio 2 a tap lands where the button is drawn', await tapLands(page));

  await page.setViewport(Object.assign({}, kPhone, { deviceScaleFactor: 3 }));
  const capped = await canvasBecomes(page, [720, 1480], [360, 740]);
  check('at pixel ratio 3 the canvas stays at the cap of 2', capped.ok, capped.now);

  // A shorter window, then a taller phone, without a reload.
  await page.setViewport(Object.assign({}, kPhone, { height: 640, deviceScaleFactor: 1 }));
  const shorter = await canvasBecomes(page, [360, 640], [360, 640]);
  check('a shorter page gives the canvas its height', shorter.ok, shorter.now);
  const pinnedShort = await pinnedToEdges(page);
  check('the screens re-pin to the shorter canvas', pinnedShort.ok, pinnedShort.detail);
  await page.screenshot({ path: path.join(outDir, 'page-resized-360x640.png') });
  await page.setViewport({ width: 412, height: 915, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
  const taller = await canvasBecomes(page, [412, 915], [412, 915]);
  check('a taller page is filled top to bottom', taller.ok, taller.now);
  const pinnedTall = await pinnedToEdges(page);
  check('the screens re-pin to the taller canvas', pinnedTall.ok, pinnedTall.detail);
  check('after the resize a tap lands where the button is drawn', await tapLands(page));
  await page.screenshot({ path: path.join(outDir, 'page-resized-412x915.png') });
  await page.setViewport(kPhone);
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'gearloft-page-'));
  const { server, url } = await serve(pageDir);
  const tuning = await serveTuning();
  const closedPort = await freePort();
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: 'new',
    userDataDir: profile,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--mute-audio',
      `--window-size=${kPhone.width},${kPhone.height}`],
  });
  try {
    const page = await browser.newPage();
    await page.setViewport(kPhone);
    await page.evaluateOnNewDocument(definePageReaders);
    const errors = [];
    page.on('console', (m) => {
      const text = m.text();
      if (/gearloft stopped|Aborted\(/.test(text)) errors.push(text);
      if (process.env.GEARLOFT_PAGE_LOG) console.log(`  page: ${text}`);
    });
    page.on('pageerror', (e) => errors.push(e.message));
    const address = `${url}index.html?arg=--consent&arg=yes`;

    const first = await load(page, address, errors);
    check('the game gets ready', first.ready && !first.stopped, `${first.ms} ms${errors.length ? '; ' + errors[0] : ''}`);
    if (!first.ready) return;
    const text = (name) => page.evaluate((n) => window.gearloft.text(n), name);
    const empty = await untilPage(page, () => window.gearloft.text('TIRES/rangeTextView') === '0', null, kChangeMs);
    check('the TIRES card starts empty', empty, await text('TIRES/rangeTextView'));
    await page.screenshot({ path: path.join(outDir, 'page-start.png') });

    // The cards slide in at the start: the button is tapped where it comes to rest on the page.
    const button = await restingPoint(page, 'TIRES/buttonView');
    check('the TIRES card\'s button is on the page', button != null, JSON.stringify(button));
    if (!button) return;
    const productionBefore = amount(await text('cellPerSecondsTextView'));
    await page.touchscreen.tap(button.x, button.y);
    const bought = await untilPage(page, () => window.gearloft.text('TIRES/rangeTextView') === '10', null, kChangeMs);
    check('a tap on the button adds ten cells to the card', bought, await text('TIRES/rangeTextView'));
    // The production per second grows by the tyres' share, and the balance with it.
    const producing = await untilPage(page, (before) => {
      const m = (window.gearloft.text('cellPerSecondsTextView') || '').replace(/,/g, '').match(/\d+(\.\d+)?/);
      return m && Number(m[0]) > before;
    }, productionBefore, kChangeMs);
    check('the cells produce more each second', producing,
      `${productionBefore} before, ${await text('cellPerSecondsTextView')} after`);
    const balance = amount(await text('totalUserCellsTextView'));
    check('the balance shows what they earn', balance > 0, await text('totalUserCellsTextView'));
    await page.screenshot({ path: path.join(outDir, 'page-tapped.png') });

    // Kept within a second of the change: wait for a write of the save that began after it.
    const changedAt = Date.now();
    const saved = await untilPage(page, (t) => window.gearloft.save().savedAt > t + 50, changedAt, 5000);
    check('the save reaches the browser\'s storage within a second or so', saved,
      `${(await page.evaluate(() => window.gearloft.save().savedAt)) - changedAt} ms`);

    const again = await load(page, address, errors);
    check('the game gets ready again after a reload', again.ready && !again.stopped, `${again.ms} ms`);
    if (!again.ready) return;
    // The labels are written by the game's first frames after it is ready.
    const kept = await untilPage(page, () => window.gearloft.text('TIRES/rangeTextView') === '10', null, kChangeMs);
    check('the TIRES card keeps its ten cells', kept, await text('TIRES/rangeTextView'));
    await untilPage(page, () => /[1-9]/.test(window.gearloft.text('totalUserCellsTextView') || ''), null, kChangeMs);
    const back = amount(await text('totalUserCellsTextView'));
    check('the balance came back', back >= balance, `${back} after reload, ${balance} before`);
    check('the page shows no save problem', await page.evaluate(() => document.getElementById('message').hidden));
    // The analytics lines are kept too: both starts' activations are in the kept file.
    const activations = await untilPage(page, () => {
      if (window.keptLines === undefined) {
        window.keptLines = null;
        keptText('analytics', 'analytics.jsonl').then((text) => { window.keptLines = text; });
      }
      if (window.keptLines === null) return false;
      const count = (window.keptLines.match(/"name":"app_activation"/g) || []).length;
      window.keptLines = undefined;  // read again until both are there
      return count >= 2;
    }, null, kChangeMs);
    check('the analytics lines of both starts are kept', activations);

    // The back key: Escape on a keyboard and the browser's back (a phone's back gesture) both ask
    // whether to leave; the game's own "no" closes the question.
    const asked = () => untilPage(page, () => window.gearloft.text('noButton') != null, null, kChangeMs);
    const closed = () => untilPage(page, () => window.gearloft.text('noButton') == null, null, kChangeMs);
    await page.keyboard.press('Escape');
    check('Escape asks whether to leave', await asked());
    const no = await restingPoint(page, 'noButton');
    if (process.env.GEARLOFT_PAGE_LOG) console.log('noButton at', JSON.stringify(no));
    await page.screenshot({ path: path.join(outDir, 'page-leave.png') });
    if (no) await page.touchscreen.tap(no.x, no.y);
    check('a tap on "no" closes the question', no != null && await closed());
    await page.evaluate(() => history.back());
    check('the browser\'s back asks whether to leave', await asked());
    check('the page stays where it is', await page.evaluate(() => document.body.dataset.state === 'started'));

    // A second tab on the same save plays without writing it, and says so; the first keeps saving.
    const second = await browser.newPage();
    await second.setViewport(kPhone);
    const secondErrors = [];
    second.on('pageerror', (e) => secondErrors.push(e.message));
    const twice = await load(second, address, secondErrors);
    check('a second tab gets ready too', twice.ready && !twice.stopped, `${twice.ms} ms`);
    const warning = await second.evaluate(() => {
      const m = document.getElementById('message');
      return m.hidden ? null : m.textContent;
    });
    check('the second tab says it does not save', warning != null && /another tab/.test(warning), warning);
    await second.close();
    await page.screenshot({ path: path.join(outDir, 'page-reloaded.png') });

    // The store's backups are kept with it: a store file found damaged at the next start comes
    // back from the newest good backup.
    const generation = await page.evaluate(() => window.gearloft.backup());
    check('a backup of the store is taken', generation > 0, `generation ${generation}`);
    const backupKept = await untilPage(page, () => {
      if (!window.keptBackups) {
        window.keptBackups = 'reading';
        keptFileNames('backups').then((names) => { window.keptBackups = names; });
      }
      if (window.keptBackups === 'reading') return false;
      const found = window.keptBackups.some((n) => /^prefs-\d{6}-/.test(n));
      window.keptBackups = null;  // not yet: read again
      return found;
    }, null, kChangeMs);
    check('the backup reaches the browser\'s storage', backupKept);
    await page.goto(`${url}manifest.webmanifest`, { waitUntil: 'load' });
    await page.evaluate(damageStore);
    const restoredLog = [];
    page.on('console', (m) => { if (/restored from the backup/.test(m.text())) restoredLog.push(m.text()); });
    const repaired = await load(page, address, errors);
    check('with a damaged store file the game still gets ready', repaired.ready && !repaired.stopped, `${repaired.ms} ms`);
    check('the game says the store was restored from a backup', restoredLog.length > 0, restoredLog[0]);
    const restored = await untilPage(page, () => window.gearloft.text('TIRES/rangeTextView') === '10', null, kChangeMs);
    check('the restored store has the TIRES card\'s ten cells', restored, await text('TIRES/rangeTextView'));
    await page.screenshot({ path: path.join(outDir, 'page-restored.png') });

    // The browser's services: the save over repeated damage, sound, notifications.
    const serviceContext = { browser, page, url, address, errors, phone: kPhone, changeMs: kChangeMs, check, load,
      untilPage, restingPoint, damageStore };
    await services.damagedAgainChecks(serviceContext);
    await services.soundChecks(serviceContext);
    await services.notificationChecks(serviceContext);

    // A browser that keeps no data (private mode, no quota): a line says so, and the game plays.
    const privatePage = await browser.newPage();
    await privatePage.setViewport(kPhone);
    const privateErrors = [];
    privatePage.on('pageerror', (e) => privateErrors.push(e.message));
    if (process.env.GEARLOFT_PAGE_LOG) privatePage.on('console', (m) => console.log(`  private page: ${m.text()}`));
    await privatePage.evaluateOnNewDocument(recordShares);
    await privatePage.evaluateOnNewDocument(() => {
      indexedDB.open = () => { throw new DOMException('The user denied permission to access the database.', 'SecurityError'); };
    });
    const refused = await load(privatePage, address, privateErrors);
    check('without storage the game still gets ready', refused.ready && !refused.stopped, `${refused.ms} ms`);
    const line = await privatePage.evaluate(() => {
      const m = document.getElementById('message');
      return m.hidden ? null : m.textContent;
    });
    check('without storage the page says the progress cannot be kept', line != null && /progress/.test(line), line);
    await privatePage.screenshot({ path: path.join(outDir, 'page-no-storage.png') });

    // The showroom's share: the frame goes out as a PNG file through the Web Share API where the
    // browser shares files, else as a download.
    const privateText = (name) => privatePage.evaluate((n) => window.gearloft.text(n), name);
    const eye = await restingPoint(privatePage, 'landscapeButtonView');
    if (eye) await privatePage.touchscreen.tap(eye.x, eye.y);
    const shareButton = await restingPoint(privatePage, 'shareButtonView');
    check('the showroom opens with its share button', shareButton != null, await privateText('shareButtonView'));
    if (shareButton) {
      // The screen takes taps once its entrance ends: a tap until the share happens.
      const tapUntil = async (fn) => {
        for (let attempt = 0; attempt < 8; attempt += 1) {
          await privatePage.touchscreen.tap(shareButton.x, shareButton.y);
          if (await untilPage(privatePage, fn, null, 2500)) return true;
        }
        return false;
      };
      const sheet = await tapUntil(() => window.sharedFiles && window.sharedFiles.length > 0);
      const file = sheet ? await privatePage.evaluate(() => pictureFacts(window.sharedFiles[0])) : null;
      check('the share sheet gets the picture as a PNG file', file && file.png && file.type === 'image/png' && file.size > 10000,
        JSON.stringify(file));
      await privatePage.evaluate(() => { navigator.canShare = undefined; });
      const downloaded = await tapUntil(() => window.downloads && window.downloads.length > 0);
      const download = downloaded ? await privatePage.evaluate(() => pictureFacts(window.downloads[0])) : null;
      check('without a share sheet for files the picture is downloaded', download && download.png && download.name === 'gearloft.png',
        JSON.stringify(download));
      await privatePage.screenshot({ path: path.join(outDir, 'page-showroom.png') });
    }
    await privatePage.close();

    await sharpAndFollowing(page, address, errors, outDir);

    // Remote tuning through the browser's fetch: a served document takes effect; an address where
    // nothing answers leaves the shipped values in force.
    const tuned = await tuningSeen(browser, address, tuning.url, [/"EARNING_MULTIPLIER":1\.5/]);
    check('a served tuning document takes effect', tuned);
    const fallback = await tuningSeen(browser, address, `http://127.0.0.1:${closedPort}/tuning.json`,
      [/Fetch failure cause: the request failed/, /"EARNING_MULTIPLIER":0\.85/]);
    check('with no answer the shipped tuning stays', fallback);
  } finally {
    tuning.server.close();
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().then(() => {
  console.log(`${passed} passed, ${failures.length} failed`);
  process.exit(failures.length ? 1 : 0);
}, (error) => {
  console.error(`page test: ${error.stack || error}`);
  process.exit(1);
});
