// Plays the browser build in headless Chromium as a phone would: touch input at 540x960.
//   node drive.mjs [--screenshot FILE] [--keep-going]
// Serves build/web on 127.0.0.1 itself (web/serve.py on a free port), prints one line per check
// and the figures, and ends with "N passed, N failed".
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = dirname(fileURLToPath(import.meta.url));
const repo = resolve(here, '..', '..');
const args = process.argv.slice(2);
const screenshotFile = args.includes('--screenshot') ? resolve(args[args.indexOf('--screenshot') + 1]) : null;
const WIDTH = 540;
const HEIGHT = 960;

const results = [];
function check(name, ok, detail = '') {
  results.push(ok);
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
  return ok;
}

function findChromium() {
  if (process.env.BRAWL_CHROMIUM) return process.env.BRAWL_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // next
    }
  }
  throw new Error('no Chromium found on PATH (set BRAWL_CHROMIUM)');
}

function startServer() {
  return new Promise((resolvePromise, reject) => {
    const server = spawn('python3', [join(repo, 'web', 'serve.py'), '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const match = text.match(/http:\/\/127\.0\.0\.1:(\d+)\//);
      if (match) resolvePromise({ server, url: match[0] });
    });
    server.on('exit', (code) => reject(new Error(`the server ended (${code}) before it listened`)));
  });
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function waitFor(page, expression, timeoutMs, what) {
  try {
    await page.waitForFunction(expression, { timeout: timeoutMs, polling: 100 });
    return true;
  } catch {
    console.log(`  (waited ${timeoutMs} ms for ${what})`);
    return false;
  }
}

// Distinct colours of a PNG screenshot, counted in the page's own 2D canvas.
async function colours(page, png) {
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    return seen.size;
  }, Buffer.from(png).toString('base64'));
}

const frames = (page) => page.evaluate(() => window.brawlPage.frames());
const game = (page) => page.evaluate(() => window.brawlPage.state());

async function touch(cdp, type, points) {
  await cdp.send('Input.dispatchTouchEvent', {
    type,
    touchPoints: points.map(([x, y], id) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 })),
  });
}

async function drag(cdp, from, to, steps, holdMs) {
  await touch(cdp, 'touchStart', [from]);
  for (let i = 1; i <= steps; ++i) {
    const t = i / steps;
    await touch(cdp, 'touchMove', [[from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t]]);
    await sleep(16);
  }
  await sleep(holdMs);
  await touch(cdp, 'touchEnd', []);
}

async function openPage(browser, url, problems) {
  const page = await browser.newPage();
  await page.emulate({
    viewport: { width: WIDTH, height: HEIGHT, deviceScaleFactor: 1, isMobile: true, hasTouch: true },
    userAgent: (await browser.userAgent()).replace('Headless', '') + ' Mobile',
  });
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('requestfailed', (request) => {
    const failure = request.failure();
    if (!failure || failure.errorText !== 'net::ERR_ABORTED') problems.push(`request failed: ${request.url()}`);
  });
  const start = Date.now();
  await page.goto(url, { waitUntil: 'load' });
  return { page, start };
}

async function main() {
  const { server, url } = await startServer();
  const profile = mkdtempSync(join(tmpdir(), 'brawl-chromium-'));
  const flags = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
    '--disable-default-apps', '--mute-audio', `--window-size=${WIDTH},${HEIGHT}`];
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: findChromium(), args: flags, userDataDir: profile,
    headless: true, protocolTimeout: 120000 });
  const problems = [];
  const figures = {};
  try {
    // 1. The first frame draws the level behind the welcome screen: a picture of many colours.
    let { page, start } = await openPage(browser, url, problems);
    const drew = await waitFor(page, 'window.brawlPage && window.brawlPage.frames() > 30', 60000, 'frames');
    figures.firstFrameMs = await page.evaluate(() => window.brawlPage.firstFrameMs);
    figures.loadMs = Date.now() - start;
    const shot = await page.screenshot({ type: 'png' });
    const count = drew ? await colours(page, shot) : 0;
    check('the first frames draw a picture of many colours', drew && count >= 200, `${count} colours`);

    // Frames per second while the level waits, in the page's own clock.
    const f0 = await frames(page);
    const t0 = await page.evaluate(() => performance.now());
    await sleep(5000);
    const f1 = await frames(page);
    const t1 = await page.evaluate(() => performance.now());
    figures.fps = Math.round(((f1 - f0) * 1000) / (t1 - t0));

    // 2. A tap on the welcome screen starts the level.
    const cdp = await page.createCDPSession();
    const before = await game(page);
    await touch(cdp, 'touchStart', [[WIDTH / 2, HEIGHT * 0.45]]);
    await sleep(80);
    await touch(cdp, 'touchEnd', []);
    const started = await waitFor(page, 'window.brawlPage.state().levelStarted', 10000, 'the level to start');
    check('a tap starts the level', started && !before.levelStarted);

    if (screenshotFile) {
      // The README's picture: the level just started, a finger on the joystick.
      await touch(cdp, 'touchStart', [[WIDTH / 2, HEIGHT * 0.75]]);
      await touch(cdp, 'touchMove', [[WIDTH / 2, HEIGHT * 0.75 - 50]]);
      await sleep(300);
      writeFileSync(screenshotFile, await page.screenshot({ type: 'png' }));
      await touch(cdp, 'touchEnd', []);
    }

    // 3. A finger dragged on the lower screen steers the player with the joystick.
    const p0 = (await game(page)).player;
    await drag(cdp, [WIDTH / 2, HEIGHT * 0.75], [WIDTH / 2 + 120, HEIGHT * 0.75 - 40], 8, 900);
    await sleep(200);
    const p1 = (await game(page)).player;
    const moved = p0 && p1 ? Math.hypot(p1[0] - p0[0], p1[2] - p0[2]) : 0;
    check('a touch drag moves the player', moved > 0.5, `${moved.toFixed(2)} m`);

    // A hidden tab stops the game's frames; shown again, it goes on.
    const hide = (hidden) => page.evaluate((value) => {
      Object.defineProperty(document, 'hidden', { value, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: value ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await hide(true);
    await sleep(200);
    const h0 = await frames(page);
    await sleep(1500);
    const h1 = await frames(page);
    await hide(false);
    await sleep(1500);
    const h2 = await frames(page);
    check('a hidden tab pauses the game and a shown one goes on', h1 === h0 && h2 > h1, `${h0}, ${h1}, ${h2} frames`);

    // The canvas is the whole page at the device's pixel ratio, and follows a turn of the phone.
    await page.setViewport({ width: HEIGHT, height: WIDTH, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    const turned = await waitFor(page, `(() => { const c = document.getElementById('canvas');
      return c.width === ${HEIGHT * 2} && c.height === ${WIDTH * 2}; })()`, 10000, 'the canvas to follow');
    const size = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    await page.setViewport({ width: WIDTH, height: HEIGHT, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    check('the canvas fills the page at the pixel ratio and follows a rotation', turned, `${size[0]}x${size[1]}`);

    // 4. Progress made in the page survives the page going: the autopilot wins a level and the
    // tab is closed in the same instant; then the autopilot wins again and the page is reloaded
    // as the first coin lands. Each time the next page finds the level and the money.
    await page.goto(url + '?autopilot', { waitUntil: 'load' });
    await waitFor(page, 'window.brawlPage.frames() > 1', 30000, 'the game');
    const firstLevel = (await game(page)).level;
    const wonOnce = await waitFor(page, `window.brawlPage.state().level > ${firstLevel}`, 120000, 'a win');
    const atClose = await game(page);
    await page.close();
    ({ page } = await openPage(browser, url + '?autopilot', problems));
    await waitFor(page, 'window.brawlPage.frames() > 1', 30000, 'the game in a new tab');
    const reopened = await game(page);
    check('a tab closed right after a win keeps the win and the money',
      wonOnce && reopened.level === atClose.level && reopened.money >= atClose.money,
      `level ${atClose.level}, money ${atClose.money} at the close; level ${reopened.level}, money ${reopened.money} after`);

    const wonTwice = await waitFor(page,
      `window.brawlPage.state().level > ${reopened.level} && window.brawlPage.state().money > ${reopened.money}`, 120000,
      'a second win and its first coin');
    const afterWin = await game(page);
    await page.reload({ waitUntil: 'load' });
    await waitFor(page, 'window.brawlPage.frames() > 1', 30000, 'the game after the reload');
    const reloaded = await game(page);
    check('a reload as the coins of a win land keeps the level and the money',
      wonTwice && reloaded.level === afterWin.level && reloaded.money >= afterWin.money,
      `level ${afterWin.level}, money ${afterWin.money} before; level ${reloaded.level}, money ${reloaded.money} after`);

    // 5. A second tab of the game does not open the same save.
    const second = await openPage(browser, url, problems);
    const refused = await waitFor(second.page, '/another tab/.test(document.getElementById("status").textContent)',
      10000, 'the second tab to refuse');
    const secondRuns = await second.page.evaluate(() => typeof window.Browser !== 'undefined');
    check('a second tab says the game is open elsewhere and does not start', refused && !secondRuns);
    await second.page.close();

    // 6. The address's options are checked as the command line's are.
    await page.goto(url + '?seed=minus', { waitUntil: 'load' });
    const refusedSeed = await waitFor(page, '/--seed takes a whole number/.test(document.getElementById("status").textContent)',
      30000, 'the bad seed to be named');
    check('a wrong option in the address is named on the page', refusedSeed);
    problems.splice(0, problems.length, ...problems.filter((p) => !/--seed takes/.test(p)));

    check('no error in the console', problems.length === 0, problems.slice(0, 5).join(' | '));
  } finally {
    await browser.close();
    server.kill();
    rmSync(profile, { recursive: true, force: true });
  }
  console.log(`figures: first frame ${figures.firstFrameMs} ms after the page's start, page load ${figures.loadMs} ms, ` +
    `${figures.fps} frames per second at ${WIDTH}x${HEIGHT}`);
  const failed = results.filter((ok) => !ok).length;
  console.log(`${results.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((error) => {
  console.error(error);
  console.log(`${results.filter((ok) => ok).length} passed, ${results.filter((ok) => !ok).length + 1} failed`);
  process.exit(1);
});
