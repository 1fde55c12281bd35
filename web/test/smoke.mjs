// The web page in headless Chromium (SwiftShader's WebGL 2): the start screen shows, the
// game draws with WebGL 2, a phone's motion sensor, emulated before the page loads, steers
// the bike each way, and a choice kept in the settings store survives a reload.
//
//   node web/test/smoke.mjs SITE_DIR OUT_DIR NODE_MODULES_PREFIX
// (puppeteer-core installed under the prefix, as web/test/run does). OUT_DIR receives the screenshots and the frame rate. Exits 1 on the first failed check.

import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';

const [siteDir, outDir, modulesDir] = process.argv.slice(2);
if (!siteDir || !outDir || !modulesDir) {
  console.error('usage: node web/test/smoke.mjs SITE_DIR OUT_DIR NODE_MODULES_PREFIX');
  process.exit(2);
}
const puppeteer = createRequire(join(modulesDir, 'package.json'))('puppeteer-core');
mkdirSync(outDir, { recursive: true });

const width = 960;
const height = 540;
const gravity = 9.80665;
const traceFile = '/tmp/ride-trace.jsonl';
const rideArgs = `--scene Game --seed 7 --trace ${traceFile} --trace-every 10`;

// A local static server: the page over http://127.0.0.1 is a secure context, so the
// browser offers device motion as it would over HTTPS.
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
const server = createServer((request, response) => {
  const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
  const file = join(siteDir, path === '/' ? 'index.html' : path);
  if (!file.startsWith(normalize(siteDir))) {
    response.writeHead(403).end();
    return;
  }
  try {
    const body = readFileSync(file);
    response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' });
    response.end(body);
  } catch {
    response.writeHead(404).end();
  }
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

const args = [
  '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  `--window-size=${width},${height}`, '--disable-dev-shm-usage',
];
// Chromium's sandbox refuses to start as root (containers, CI).
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
// One profile for the whole test, so a restarted browser finds what the page stored.
const profile = mkdtempSync(join(tmpdir(), 'tiltride-chromium-'));
const launch = () => puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args, userDataDir: profile,
});
let browser = await launch();

const results = [];
function check(ok, what, detail = '') {
  results.push({ ok, what });
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  if (!ok) throw new Error(what);
}

// A reading of the phone held in landscape (screen turned counterclockwise, angle 90) with
// its right side lowered by `degrees`: the device's y axis runs along the screen's left.
function landscapeReading(degrees) {
  const lean = (degrees * Math.PI) / 180;
  return { x: Math.cos(lean) * gravity, y: Math.sin(lean) * gravity, z: 0 };
}

async function openPage({ reading, query = '' } = {}) {
  const page = await browser.newPage();
  const log = [];
  page.on('console', (message) => log.push(message.text()));
  page.on('pageerror', (error) => log.push('page error: ' + error.message));
  // A phone in landscape: the screen turned counterclockwise, at an angle of 90.
  await page.setViewport({ width, height, deviceScaleFactor: 1, isMobile: true, hasTouch: true,
    isLandscape: true });
  const cdp = await page.createCDPSession();
  if (reading) {
    await browser.defaultBrowserContext().overridePermissions(origin, ['accelerometer', 'gyroscope']);
    await cdp.send('Emulation.setSensorOverrideEnabled', { enabled: true, type: 'accelerometer' });
    await cdp.send('Emulation.setSensorOverrideReadings', { type: 'accelerometer', reading: { xyz: reading } });
  }
  await page.goto(`${origin}/${query}`);
  await page.waitForFunction(() => !document.getElementById('ride').disabled, { timeout: 60000 });
  return { page, log };
}

async function startRide(page) {
  await page.click('#ride');
  await page.waitForFunction(() => document.getElementById('start').hidden);
}

// The trace's latest whole line (the game writes it into the page's own file system).
async function lastTrace(page) {
  const text = await page.evaluate((file) => {
    try { return FS.readFile(file, { encoding: 'utf8' }); } catch { return ''; }
  }, traceFile);
  const lines = text.split('\n').filter((line) => line.endsWith('}'));
  return lines.length ? JSON.parse(lines[lines.length - 1]) : null;
}

async function rideUntil(page, seconds) {
  await page.waitForFunction(async (file, until) => {
    let text = '';
    try { text = FS.readFile(file, { encoding: 'utf8' }); } catch { return false; }
    const lines = text.split('\n').filter((line) => line.endsWith('}'));
    return lines.length > 0 && JSON.parse(lines[lines.length - 1]).time >= until;
  }, { timeout: 120000, polling: 250 }, traceFile, seconds);
  return lastTrace(page);
}

// How much of a screenshot is not one flat colour, judged by the browser's own decoder.
async function pictureVariety(page, png) {
  return page.evaluate(async (base64) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const { data } = context.getImageData(0, 0, image.width, image.height);
    const colours = new Set();
    let lit = 0;
    for (let i = 0; i < data.length; i += 4 * 7) {
      colours.add((data[i] >> 3) << 10 | (data[i + 1] >> 3) << 5 | (data[i + 2] >> 3));
      if (data[i] + data[i + 1] + data[i + 2] > 60) lit++;
    }
    return { colours: colours.size, litShare: lit / (data.length / (4 * 7)) };
  }, Buffer.from(png).toString('base64'));
}

async function screenshot(page, name) {
  const png = await page.screenshot({ path: join(outDir, name) });
  return pictureVariety(page, png);
}

let failed = false;
try {
  // The start screen, then a ride without a sensor reading.
  {
    const { page, log } = await openPage({ query: `?args=${encodeURIComponent(rideArgs)}` });
    const angle = await page.evaluate(() => screen.orientation.angle);
    check(angle === 90, 'the page sees a phone held in landscape', `screen angle ${angle}`);
    const start = await screenshot(page, 'start-screen.png');
    check(start.colours > 8, 'the start screen shows', `${start.colours} colours`);
    await startRide(page);
    const trace = await rideUntil(page, 3);
    check(trace.PlayerControls.CurrentGameState === 1, 'the ride runs', `after ${trace.time.toFixed(1)} s`);
    // Browsers hold a page's sound until it is touched: the game's starts at the tap.
    const audio = await page.evaluate(() => AL.currentCtx && AL.currentCtx.audioCtx.state);
    check(audio === 'running', 'the sound plays from the tap on', `audio ${audio}`);
    const webgl = await page.evaluate(() => GL.currentContext && GL.currentContext.version);
    check(webgl === 2, 'the game draws with WebGL 2', `context version ${webgl}`);
    const glLine = log.find((line) => line.includes('OpenGL')) || '';
    check(/OpenGL ES 3\.0/.test(glLine), 'the game reports OpenGL ES 3.0', glLine);
    const ride = await screenshot(page, 'ride.png');
    check(ride.colours > 40 && ride.litShare > 0.3, 'the ride is drawn',
      `${ride.colours} colours, ${(ride.litShare * 100).toFixed(0)}% lit`);

    // Frame rate: frames over wall time across a few seconds of riding.
    const fps = await page.evaluate(() => new Promise((resolve) => {
      let frames = 0;
      const started = performance.now();
      function count() {
        frames++;
        if (performance.now() - started < 5000) requestAnimationFrame(count);
        else resolve(frames / ((performance.now() - started) / 1000));
      }
      requestAnimationFrame(count);
    }));
    writeFileSync(join(outDir, 'frame-rate.txt'), `${fps.toFixed(1)} frames/s at ${width}x${height}\n`);
    console.log(`     frame rate on SwiftShader at ${width}x${height}: ${fps.toFixed(1)} frames/s`);
    const neutralX = trace.PlayerControls.HorizontalMoveValue;

    // A finger held on the throttle button (bottom right) speeds the bike up. The trace
    // reaches the page's files in chunks, so the test waits for the change to show.
    const cruising = (await lastTrace(page)).PlayerControls;
    await page.touchscreen.touchStart(width - 100, height - 100);
    const sped = await page.waitForFunction((file, target) => {
      let text = '';
      try { text = FS.readFile(file, { encoding: 'utf8' }); } catch { return false; }
      const lines = text.split('\n').filter((line) => line.endsWith('}'));
      return lines.length > 0 && JSON.parse(lines[lines.length - 1]).PlayerControls.TargetSpeed > target;
    }, { timeout: 60000, polling: 250 }, traceFile, cruising.TargetSpeed + 1).then(() => true, () => false);
    const throttled = (await lastTrace(page)).PlayerControls;
    await page.touchscreen.touchEnd();
    check(sped && throttled.speed > cruising.speed, 'a finger on the throttle speeds the bike up',
      `target speed ${cruising.TargetSpeed.toFixed(1)} to ${throttled.TargetSpeed.toFixed(1)}`);

    // The phone turned upright: the game's view follows the page's new shape.
    await page.setViewport({ width: height, height: width, isMobile: true, hasTouch: true });
    await page.waitForFunction((w, h) => {
      const canvas = document.getElementById('canvas');
      return canvas.width === w && canvas.height === h;
    }, { timeout: 30000 }, height, width).catch(() => {});
    const shape = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      return [canvas.width, canvas.height];
    });
    check(shape[0] === height && shape[1] === width, 'the view follows the phone turned upright',
      shape.join('x'));
    await page.close();

    // The phone tilted each way, the readings set before the page loads.
    const moved = {};
    for (const [side, degrees] of [['right', 25], ['left', -25]]) {
      const run = await openPage({ reading: landscapeReading(degrees),
        query: `?args=${encodeURIComponent(rideArgs)}` });
      await startRide(run.page);
      const tilted = await rideUntil(run.page, 3);
      moved[side] = tilted.PlayerControls.HorizontalMoveValue - neutralX;
      await screenshot(run.page, `ride-tilted-${side}.png`);
      await run.page.close();
    }
    // The rider's right is world -x, and the move value is along the rider's right.
    check(moved.right > 1 && moved.left < -1, 'the motion sensor steers the bike both ways',
      `right ${moved.right.toFixed(2)}, left ${moved.left.toFixed(2)}`);
  }

  // A choice kept in the settings store survives a reload: the store's files come back from
  // IndexedDB as the game left them, and the game opens them without setting them aside.
  {
    const dataFolder = '/home/web_user/.local/share/tiltride';
    const readStore = (folder) => {
      const files = {};
      for (const name of FS.readdir(folder)) {
        if (name.startsWith('settings.db')) {
          files[name] = Array.from(FS.readFile(folder + '/' + name)).join(',');
        }
      }
      return files;
    };
    const { page } = await openPage({ query: `?args=${encodeURIComponent('--location Desert')}` });
    await startRide(page);
    // The page's batched copy to IndexedDB has run once the database lists the store.
    await page.waitForFunction((folder) => new Promise((resolve) => {
      const request = indexedDB.open(folder);
      request.onerror = () => resolve(false);
      request.onsuccess = () => {
        const db = request.result;
        if (!db.objectStoreNames.length) return resolve(false);
        const keys = db.transaction(db.objectStoreNames[0]).objectStore(db.objectStoreNames[0]).getAllKeys();
        keys.onsuccess = () => resolve(keys.result.includes(folder + '/settings.db'));
        keys.onerror = () => resolve(false);
      };
    }), { timeout: 60000, polling: 500 }, dataFolder);
    await new Promise((resolve) => setTimeout(resolve, 2000));  // the last burst's copy too
    const before = await page.evaluate(readStore, dataFolder);
    const text = (files) => Object.values(files).map((bytes) =>
      String.fromCharCode(...bytes.split(',').map(Number))).join('');
    check(text(before).includes('Desert'), 'the store holds the chosen location');

    await page.reload();
    await page.waitForFunction(() => !document.getElementById('ride').disabled, { timeout: 60000 });
    const after = await page.evaluate(readStore, dataFolder);
    check(JSON.stringify(after) === JSON.stringify(before), 'the store comes back after a reload',
      Object.keys(after).join(' '));
    await startRide(page);
    await new Promise((resolve) => setTimeout(resolve, 3000));
    const names = await page.evaluate((folder) => FS.readdir(folder), dataFolder);
    check(!names.some((name) => name.includes('corrupt')), 'the game keeps the restored store',
      names.filter((name) => !name.startsWith('.')).join(' '));
    await screenshot(page, 'after-reload.png');
    await page.close();

    // And after the browser itself is closed and started again.
    await browser.close();
    browser = await launch();
    const restarted = await openPage();
    const afterRestart = await restarted.page.evaluate(readStore, dataFolder);
    check(text(afterRestart).includes('Desert'), 'the store comes back after the browser restarts',
      Object.keys(afterRestart).join(' '));
    await restarted.page.close();
  }
} catch (error) {
  failed = true;
  if (!results.length || results[results.length - 1].ok) console.log(`FAIL ${error.message}`);
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
const passed = results.filter((r) => r.ok).length;
console.log(`${passed} passed, ${failed ? 1 : 0} failed`);
process.exit(failed ? 1 : 0);
