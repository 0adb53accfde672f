#!/usr/bin/env node
// Frames per second of the browser build in headless Chromium (software WebGL, SwiftShader) while a
// finger turns each of the six vehicles, every part of it full: the animation frames the page gets,
// and the game's own time per frame (the whole frame, then its drawing). The save with the built
// vehicles is made from the game's own first save: the page plays once, its store file is taken
// from the browser's storage, every part is filled and every vehicle unlocked in it, and the page
// starts again on it; each vehicle is then shown by a tap on its tab, as a player does.
//   NODE_PATH=~/.cache/gearloft/web/node/node_modules node scripts/web/vehicle-fps.js
//     [--page DIR] [--size 360x640] [--dpr 1] [--cap N] [--seconds 6] [--shots DIR] [--only TAB]
//     [--env NAME=VALUE,...]
// --dpr is the screen's pixel ratio Chromium emulates, --cap the page's pixel-ratio cap (the page's
// own when not given), --shots keeps a picture of each vehicle as it turns, --env sets the game's
// environment (as window.gearloftEnvironment does), e.g. GEARLOFT_WORLD_RESOLUTION=0.5, --only
// measures one tab (sedanCarScrollButton, ...). GEARLOFT_FPS_LOG=1 also prints the game's own
// frame-time lines. Figures on a shared machine carry its load: compare interleaved runs.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');
const puppeteer = require('puppeteer-core');
const { serve } = require('./serve.js');

const root = path.join(__dirname, '..', '..');
// Each vehicle's tab on the bar at the foot of the screen.
const kVehicles = [
  ['sedanCarScrollButton', 'sedan'], ['sportsCarScrollButton', 'sports car'],
  ['motorCycleScrollButton', 'motorcycle'], ['autonomousCarScrollButton', 'autonomous car'],
  ['helicopterScrollButton', 'helicopter'], ['yachtScrollButton', 'yacht'],
];
const kReadyMs = 90000;
const kSettleMs = 5000;  // the model rises and its pieces fill after it is shown
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function options() {
  const o = { page: path.join(root, 'build', 'web'), size: '360x640', dpr: 1, cap: 0, seconds: 6, shots: '', only: '', env: '' };
  const args = process.argv.slice(2);
  for (let i = 0; i < args.length; i += 2) {
    const key = args[i].replace(/^--/, '');
    if (!(key in o) || args[i + 1] === undefined) throw new Error(`unknown option ${args[i]}`);
    o[key] = typeof o[key] === 'number' ? Number(args[i + 1]) : args[i + 1];
  }
  const [width, height] = o.size.split('x').map(Number);
  return Object.assign(o, { width, height });
}

// The store as the game wrote it, with every part full and every vehicle unlocked.
// Python's sqlite3 writes it: the rows keep the store's own kinds ('int', 'text').
const kFillStore = `
import json, sqlite3, sys
folder, parts_file = sys.argv[1:3]
parts = json.load(open(parts_file))['parts']
db = sqlite3.connect(folder + '/prefs.sqlite')
def put(key, kind, value):
    db.execute('INSERT OR REPLACE INTO prefs(key, kind, value) VALUES (?, ?, ?)', (key, kind, value))
for part in parts:
    put(part['elementType'] + '-currentTotalActiveCells', 'int', int(part['cellMaxLimit']))
    put(part['elementType'] + '-elementStatus', 'int', 2)
row = db.execute("SELECT value FROM prefs WHERE key = 'gameData'").fetchone()
if row is None:
    sys.exit('the first save has no game record (' + ' '.join(k for (k,) in db.execute('SELECT key FROM prefs'))[:300] + ')')
game = json.loads(row[0])
for flag in ('unlockedSportsCar', 'unlockedMotorCycle', 'unlockedAutonomousCar', 'unlockedHelicopter', 'unlockedYacht'):
    game[flag] = 1
put('gameData', 'text', json.dumps(game, separators=(',', ':')))
db.commit()
db.execute('PRAGMA wal_checkpoint(TRUNCATE)')
db.close()
`;

// The save's files in the browser's storage, as { name: base64 } (run in the page's origin).
function readKeptFiles() {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open('gearloft', 1);
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const get = db.transaction('save', 'readonly').objectStore('save').get('files');
      get.onsuccess = () => {
        db.close();
        const files = {};
        const kept = (get.result && get.result.files) || {};
        for (const name of Object.keys(kept)) {
          let text = '';
          for (const byte of kept[name]) text += String.fromCharCode(byte);
          files[name] = btoa(text);
        }
        resolve(files);
      };
      get.onerror = () => { db.close(); reject(get.error); };
    };
  });
}

function writeKeptFiles(files) {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open('gearloft', 1);
    request.onupgradeneeded = () => request.result.createObjectStore('save');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const record = { files: {}, savedAt: Date.now() };
      for (const name of Object.keys(files)) {
        record.files[name] = Uint8Array.from(atob(files[name]), (c) => c.charCodeAt(0));
      }
      const transaction = db.transaction('save', 'readwrite');
      transaction.objectStore('save').put(record, 'files');
      transaction.oncomplete = () => { db.close(); resolve(); };
      transaction.onerror = () => { db.close(); reject(transaction.error); };
    };
  });
}

async function openGame(browser, o, address) {
  const page = await browser.newPage();
  await page.setViewport({ width: o.width, height: o.height, deviceScaleFactor: o.dpr, isMobile: true, hasTouch: true });
  if (o.cap > 0) await page.evaluateOnNewDocument((cap) => { window.gearloftPixelRatioCap = cap; }, o.cap);
  if (o.env) {
    const environment = Object.fromEntries(o.env.split(',').map((pair) => pair.split('=')));
    await page.evaluateOnNewDocument((e) => { window.gearloftEnvironment = e; }, environment);
  }
  await page.goto(address, { waitUntil: 'load' });
  await page.waitForFunction(() => window.gearloft && window.gearloft.ready(), { timeout: kReadyMs, polling: 100 });
  return page;
}

// The first save, taken from the browser's storage once the page has kept the game record in it.
// The game writes the record when the page goes away (closed, or sent to the background); a busy
// machine may end the page before the browser has kept that write, and then the page plays again.
async function firstSave(browser, o, address) {
  for (let attempt = 0; attempt < 5; attempt += 1) {
    const page = await openGame(browser, o, address);
    await page.waitForFunction(() => window.gearloft.save().saves >= 1, { timeout: kReadyMs, polling: 100 });
    await sleep(1500);
    await page.close();
    await sleep(500);
    const other = await browser.newPage();
    await other.goto(address.replace(/index\.html.*$/, 'manifest.webmanifest'));
    const files = await other.evaluate(readKeptFiles);
    await other.close();
    if (files['prefs.sqlite'] && filledSave(files, { quiet: true })) return files;
  }
  throw new Error('the page kept no store with a game record');
}

// The filled store's files, or null (with `quiet`) when the first save has no game record yet.
function filledSave(files, { quiet } = {}) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'gearloft-vehicle-'));
  try {
    for (const name of Object.keys(files)) fs.writeFileSync(path.join(folder, name), Buffer.from(files[name], 'base64'));
    const run = spawnSync('python3', ['-c', kFillStore, folder, path.join(root, 'assets', 'data', 'parts.json')],
      { encoding: 'utf8' });
    if (run.status !== 0) {
      if (quiet) return null;
      throw new Error(`filling the store failed: ${run.stderr || run.error}`);
    }
    const filled = {};
    for (const name of fs.readdirSync(folder)) filled[name] = fs.readFileSync(path.join(folder, name)).toString('base64');
    return filled;
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// The CPU seconds used so far by Chromium's processes of `type` ('gpu-process': SwiftShader's
// drawing and the page's compositing; 'renderer': the page's script and WebAssembly). CPU time
// counts the work whatever else the machine runs, which frame rates on a shared machine do not.
const kTicksPerSecond = 100;
function parentOf(pid) {
  try {
    const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
    return Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
  } catch (e) {
    return 0;
  }
}
function descendsFrom(pid, rootPid) {
  for (let p = pid, hops = 0; p > 1 && hops < 8; p = parentOf(p), hops += 1) if (p === rootPid) return true;
  return false;
}
function processSeconds(rootPid, type) {
  let seconds = 0;
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const cmdline = fs.readFileSync(`/proc/${entry}/cmdline`, 'utf8');
      if (!cmdline.includes(`--type=${type}`)) continue;
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      if (!descendsFrom(Number(entry), rootPid)) continue;  // this browser's own processes only
      seconds += (Number(fields[11]) + Number(fields[12])) / kTicksPerSecond;  // utime + stime
    } catch (e) {
      // a process that ended meanwhile
    }
  }
  return seconds;
}

// Animation frames, the game's frame times and the CPU time of the browser's drawing while
// `during` runs.
async function measure(page, during) {
  const browserPid = page.browser().process().pid;
  await page.evaluate(() => {
    if (window.frameCount !== undefined) return;
    window.frameCount = 0;
    const count = () => { window.frameCount += 1; requestAnimationFrame(count); };
    requestAnimationFrame(count);
  });
  await page.evaluate(() => window.gearloft.frameTimes(true));
  const before = await page.evaluate(() => window.frameCount);
  const gpuBefore = processSeconds(browserPid, 'gpu-process'), pageBefore = processSeconds(browserPid, 'renderer');
  const start = Date.now();
  await during();
  const elapsed = Date.now() - start;
  const frames = (await page.evaluate(() => window.frameCount)) - before;
  const gpuMs = (processSeconds(browserPid, 'gpu-process') - gpuBefore) * 1000 / Math.max(frames, 1);
  const pageMs = (processSeconds(browserPid, 'renderer') - pageBefore) * 1000 / Math.max(frames, 1);
  const times = (await page.evaluate(() => window.gearloft.frameTimes(false))) || '';
  return { fps: (frames * 1000) / elapsed, times: times.split('\n'), gpuMs, pageMs };
}

// "Frames: N drawn, S shown, W with the world drawn again; drawing took A ms on average, P ms at
// the 99th percentile and L ms at the longest" read as { frames, world, average, p99 }.
function readTimes(line) {
  const m = /Frames: (\d+) drawn, \d+ shown, (\d+) with .* took ([\d.]+) ms on average, ([\d.]+) ms at the 99th/
    .exec(line || '');
  return m ? { frames: Number(m[1]), world: Number(m[2]), average: Number(m[3]), p99: Number(m[4]) }
    : { frames: 0, world: 0, average: NaN, p99: NaN };
}

// A finger drags across the vehicle's band, left and right, for `ms`: the camera turns about it.
// The finger moves in every animation frame, as a real one does (touch events come at the screen's
// rate); sent from outside the page, moves arrive only every few frames and the world stands between.
async function turn(page, o, ms) {
  await page.evaluate((duration) => new Promise((resolve) => {
    const canvas = Module.canvas;
    const box = canvas.getBoundingClientRect();
    const y = box.top + box.height * 0.4, left = box.left + box.width * 0.17, right = box.left + box.width * 0.83;
    const step = Math.max(4, box.width / 30);
    let x = left, direction = 1;
    const send = (type) => {
      const touch = new Touch({ identifier: 7, target: canvas, clientX: x, clientY: y, pageX: x, pageY: y,
        screenX: x, screenY: y });
      const touches = type === 'touchend' ? [] : [touch];
      canvas.dispatchEvent(new TouchEvent(type, { touches, targetTouches: touches, changedTouches: [touch],
        bubbles: true, cancelable: true }));
    };
    const end = performance.now() + duration;
    send('touchstart');
    const move = () => {
      if (performance.now() >= end) {
        send('touchend');
        resolve();
        return;
      }
      x += step * direction;
      if (x > right || x < left) direction = -direction;
      send('touchmove');
      requestAnimationFrame(move);
    };
    requestAnimationFrame(move);
  }), ms);
}

async function main() {
  const o = options();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'gearloft-fps-'));
  const { server, url } = await serve(o.page);
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: 'new', userDataDir: profile,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--mute-audio'],
  });
  const address = `${url}index.html?arg=--consent&arg=yes`;
  try {
    const first = await firstSave(browser, o, address);
    console.log(`${o.width} x ${o.height} at pixel ratio ${o.dpr}${o.cap > 0 ? `, capped at ${o.cap}` : ''}` +
      `${o.env ? ` with ${o.env}` : ''}; ` +
      `${o.seconds} s standing, then ${o.seconds} s turning, per vehicle`);
    const writer = await browser.newPage();
    await writer.goto(address.replace(/index\.html.*$/, 'manifest.webmanifest'));
    await writer.evaluate(writeKeptFiles, filledSave(first));
    await writer.close();
    const page = await openGame(browser, o, address);
    const pixels = await page.evaluate(() => window.gearloft.canvasSize().pixels.join(' x '));
    await sleep(kSettleMs);  // the cards' entrance
    for (const [tab, name] of kVehicles) {
      if (o.only && o.only !== tab) continue;
      const at = await page.evaluate((n) => window.gearloft.point(n), tab);
      if (!at) throw new Error(`the ${name}'s tab is not on the page`);
      await page.touchscreen.tap(at.x, at.y);
      await sleep(kSettleMs);
      const built = await page.evaluate(() => window.gearloft.text('completionChip'));
      const standing = await measure(page, () => sleep(o.seconds * 1000));
      const turning = await measure(page, () => turn(page, o, o.seconds * 1000));
      const frame = readTimes(turning.times[0]), drawing = readTimes(turning.times[1]);
      if (process.env.GEARLOFT_FPS_LOG) console.log(`  standing: ${standing.times.join(" / ")}\n  turning: ${turning.times.join(" / ")}`);
      console.log(`${name.padEnd(15)} ${String(built).replace(/\s+/g, ' ').padEnd(8)} canvas ${pixels}: ` +
        `${standing.fps.toFixed(1)} fps standing, ${turning.fps.toFixed(1)} fps turning; while turning the ` +
        `game's frame took ${frame.average.toFixed(2)} ms on average (${frame.p99.toFixed(2)} ms at the 99th ` +
        `percentile), its drawing ${drawing.average.toFixed(2)} ms (${drawing.p99.toFixed(2)} ms); the world drawn ` +
        `anew in ${drawing.world} of ${drawing.frames} frames; CPU per frame: ${turning.gpuMs.toFixed(1)} ms in ` +
        `the GPU process, ${turning.pageMs.toFixed(1)} ms in the page's (standing ${standing.gpuMs.toFixed(1)} and ` +
        `${standing.pageMs.toFixed(1)} ms)`);
      if (o.shots) {
        // The picture in the middle of a turn, outside the measured time (taking it costs frames).
        const shot = path.join(o.shots, `${tab.replace(/ScrollButton$/, '')}-${o.width}x${o.height}-dpr${o.dpr}.png`);
        fs.mkdirSync(o.shots, { recursive: true });
        const finger = turn(page, o, 1500);
        await sleep(750);
        await page.screenshot({ path: shot });
        await finger;
      }
    }
    await page.close();
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => { console.error(`vehicle-fps: ${e.stack || e}`); process.exit(1); });
