#!/usr/bin/env node
// Measures the browser build in headless Chromium (software WebGL) and prints one line per figure:
// what the first load transfers (compressed, as served by scripts/web/serve.js), the time to
// interactive on a first and on a cached load, and frames per second at 360 x 640 while the
// vehicle stands and while a finger turns it. Phone-size (360 x 740) screenshots go to OUT-DIR.
//   NODE_PATH=~/.cache/gearloft/web/node/node_modules node scripts/web/measure.js [PAGE-DIR [OUT-DIR]]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { serve } = require('./serve.js');

const root = path.join(__dirname, '..', '..');
const pageDir = process.argv[2] || path.join(root, 'build', 'web');
const outDir = process.argv[3] || path.join(root, 'build', 'web-measure');
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function timeToInteractive(page, address) {
  const start = Date.now();
  await page.goto(address, { waitUntil: 'load' });
  await page.waitForFunction(() => window.gearloft && window.gearloft.ready(), { timeout: 90000, polling: 50 });
  return Date.now() - start;
}

// Animation frames the page gets in `ms` (the game draws one frame in each).
async function framesPerSecond(page, ms, during) {
  await page.evaluate(() => {
    if (window.frameCount !== undefined) return;
    window.frameCount = 0;
    const count = () => { window.frameCount += 1; requestAnimationFrame(count); };
    requestAnimationFrame(count);
  });
  const before = await page.evaluate(() => window.frameCount);
  const start = Date.now();
  await during(start + ms);
  const elapsed = Date.now() - start;
  const frames = (await page.evaluate(() => window.frameCount)) - before;
  return (frames * 1000) / elapsed;
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'gearloft-measure-'));
  const { server, url } = await serve(pageDir);
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: 'new', userDataDir: profile,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--mute-audio'],
  });
  try {
    const page = await browser.newPage();
    const client = await page.createCDPSession();
    await client.send('Network.enable');
    let transferred = 0;
    client.on('Network.loadingFinished', (e) => { transferred += e.encodedDataLength; });
    const address = `${url}index.html?arg=--consent&arg=yes`;

    await page.setViewport({ width: 360, height: 740, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    const first = await timeToInteractive(page, address);
    console.log(`first load: ${(transferred / 1048576).toFixed(2)} MB transferred, interactive after ${first} ms`);
    await sleep(3000);
    await page.screenshot({ path: path.join(outDir, 'phone-360x740.png') });
    transferred = 0;
    const cached = await timeToInteractive(page, address);
    console.log(`cached load: ${(transferred / 1048576).toFixed(2)} MB transferred, interactive after ${cached} ms`);

    await page.setViewport({ width: 360, height: 640, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    await sleep(3000);
    // Parts on the vehicle: the tyres, bought a few times as the balance allows.
    for (let i = 0; i < 4; ++i) {
      const at = await page.evaluate(() => window.gearloft.point('TIRES/buttonView'));
      if (at) await page.touchscreen.tap(at.x, at.y);
      await sleep(1500);
    }
    console.log(`the tyres card holds ${await page.evaluate(() => window.gearloft.text('TIRES/rangeTextView'))} cells`);
    const still = await framesPerSecond(page, 5000, (end) => sleep(end - Date.now()));
    // A finger drags across the vehicle, left and right, for five seconds: the camera turns about it.
    const turning = await framesPerSecond(page, 5000, async (end) => {
      let x = 60, step = 12;
      await page.touchscreen.touchStart(x, 260);
      while (Date.now() < end) {
        x += step;
        if (x > 300 || x < 60) step = -step;
        await page.touchscreen.touchMove(x, 260);
        await sleep(16);
      }
      await page.touchscreen.touchEnd();
    });
    console.log(`360 x 640: ${still.toFixed(1)} fps standing, ${turning.toFixed(1)} fps while the vehicle turns`);
    await page.screenshot({ path: path.join(outDir, 'turning-360x640.png') });
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => { console.error(`measure: ${e.stack || e}`); process.exit(1); });
