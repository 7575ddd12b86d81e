// The browser build as a phone app, in headless Chromium: a phone held
// upright is asked to turn and the game waits; turned, the game lays itself
// out for the phone's own landscape screen at its full 3x density, with the
// hd pictures, and is played by touch to a served order while the screen is
// kept awake; a recording of that session replays in the native
// fryvale-sim to the page's own state; a later resize keeps the layout with
// bars; the manifest installs the game; the service worker takes the page
// and starts it with the network gone, and a new build replaces the old
// one's cache at the next start; a download that fails says so and tries
// again. Also printed: what reaches the phone before the first level, the
// time to playable at 10 Mbit/s and the frame time on the phone.
//   node phone.mjs SITE_FOLDER OUT_FOLDER FRYVALE_SIM
import { execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from '../../tools/web/serve.mjs';
import {
  check, tally, sleep, until, playing, launch, openPage, shot as shotIn, tapDesign, pixel, isSky, isPanel,
  isColaRed,
} from './browser_kit.mjs';
import { cook, dumpLevel } from './level_hands.mjs';

const [site, out, runner] = process.argv.slice(2);
if (!site || !out || !runner) {
  console.error('usage: node phone.mjs SITE_FOLDER OUT_FOLDER FRYVALE_SIM');
  process.exit(2);
}
mkdirSync(out, { recursive: true });
const shot = (page, name) => shotIn(page, out, name);

// A phone of 844 x 390 CSS pixels at 3 device pixels each, held both ways.
const PHONE = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const UPRIGHT = { ...PHONE, width: 390, height: 844 };
const TABLET = { width: 1180, height: 820, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const DESKTOP = { width: 1440, height: 900, deviceScaleFactor: 1 };
// Design points (1024 x 768, y up).
const PLAY_BUTTON = { x: 512, y: 270 };
const FIRST_LEVEL = { x: 163, y: 499 };
const COLA_MACHINE = { x: 200, y: 418 };
const PAUSE_BUTTON = { x: 35, y: 737 };
const RESUME_BUTTON = { x: 512, y: 500 };
const SKY = { x: 60, y: 500 };
const PANEL = { x: 300, y: 200 };

// The screen's wake lock as the page asks for it: a stand-in for the
// browser's, which a headless browser never grants, counting what the page
// did with it.
function fakeWakeLock() {
  window.wake = { asked: 0, released: 0, held: false };
  const lock = () => {
    const sentinel = new EventTarget();
    sentinel.released = false;
    sentinel.release = () => {
      if (!sentinel.released) {
        sentinel.released = true;
        window.wake.held = false;
        window.wake.released++;
        sentinel.dispatchEvent(new Event('release'));
      }
      return Promise.resolve();
    };
    return sentinel;
  };
  Object.defineProperty(navigator, 'wakeLock', {
    configurable: true,
    value: { request: () => { window.wake.asked++; window.wake.held = true; return Promise.resolve(lock()); } },
  });
}
const wakeHeld = (page) => page.evaluate(() => window.wake.held);

function setHidden(page, hidden) {
  return page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// The PNG's width and height from its header.
function pngSize(bytes) {
  const b = Buffer.from(bytes);
  return b.length >= 24 && b.toString('latin1', 1, 4) === 'PNG' ? [b.readUInt32BE(16), b.readUInt32BE(20)] : null;
}

// Where two dumps differ, leaving out what only the runner knows (t,
// frames), what the hosts report differently (log, host, the audio's list
// of effects) and the size of labels (measured by the browser's fonts).
function differences(a, b, path, out) {
  if (typeof a !== typeof b || Array.isArray(a) !== Array.isArray(b) || (a === null) !== (b === null)) {
    out.push(`${path}: ${JSON.stringify(a)} / ${JSON.stringify(b)}`);
    return out;
  }
  if (a === null || typeof a !== 'object') {
    if (a !== b) out.push(`${path}: ${JSON.stringify(a)} / ${JSON.stringify(b)}`);
    return out;
  }
  if (Array.isArray(a)) {
    if (a.length !== b.length) out.push(`${path}: length ${a.length} / ${b.length}`);
    else a.forEach((v, i) => differences(v, b[i], `${path}[${i}]`, out));
    return out;
  }
  const skipped = new Set(['t', 'frames', 'log', 'host', 'effects']);
  if ('text' in a) ['w', 'h'].forEach((k) => skipped.add(k));
  const keys = new Set([...Object.keys(a), ...Object.keys(b)]);
  for (const k of keys) {
    if (skipped.has(k)) continue;
    if (!(k in a) || !(k in b)) out.push(`${path}.${k}: only on one side`);
    else differences(a[k], b[k], `${path}.${k}`, out);
  }
  return out;
}

// Bytes the server sent since a mark, by kind of file.
function sentSince(server, mark) {
  const sent = server.sent.slice(mark);
  const sum = (test) => sent.filter((s) => test(s.path)).reduce((n, s) => n + s.bytes, 0);
  return {
    all: sum(() => true),
    hd: sum((p) => p.startsWith('/assets/hd/')),
    sounds: sum((p) => /^\/assets\/[^/]+\.(mp3|wav|ogg)$/.test(p)),
    hdCount: sent.filter((s) => s.path.startsWith('/assets/hd/')).length,
  };
}
const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
const fileSize = (path) => statSync(path).size;

// A copy of the site, so that a new build can be made of it.
const copy = mkdtempSync(join(tmpdir(), 'fryvale-site-'));
cpSync(site, copy, { recursive: true });
let server = await serve(copy, 0);
const port = server.address().port;
const url = `http://127.0.0.1:${port}/`;
const profile = mkdtempSync(join(tmpdir(), 'fryvale-chromium-'));
const browser = await launch(profile);

try {
  // --- upright: the page asks to be turned, the game waits ---------------------
  const mark = server.sent.length;
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(fakeWakeLock);
  await page.setViewport(UPRIGHT);
  page.log = [];
  page.on('console', (m) => page.log.push(m.text()));
  page.on('pageerror', (e) => page.log.push('page error: ' + e.message));
  await page.goto(url);
  const turnShown = await until(page, () => document.body.classList.contains('portrait') &&
    getComputedStyle(document.getElementById('turn')).display !== 'none' &&
    document.getElementById('loading').style.display === 'none', 15000);
  await sleep(500);
  await shot(page, 'phone-1-upright');
  check('a phone held upright is asked to turn, with the picture and the sentence',
    turnShown && await page.evaluate(() => {
      const turn = document.getElementById('turn');
      const picture = turn.querySelector('svg').getBoundingClientRect();
      return /turn your phone/i.test(turn.textContent) && picture.width > 50 && picture.height > 50;
    }), page.log.slice(-3).join(' | '));
  check('upright, the game does not start', await page.evaluate(() => !FV.started));

  // --- turned: the game lays itself out for the phone's screen -----------------
  const turnedAt = Date.now();
  await page.setViewport(PHONE);
  check('turned to landscape, the game starts', await until(page, playing, 15000));
  console.log(`# started ${Date.now() - turnedAt} ms after the turn`);
  const place = await page.evaluate(() => {
    const r = FV.canvas.getBoundingClientRect();
    const g = FV.dump(['-']).globals;
    return { left: r.left, top: r.top, width: r.width, height: r.height, pixelsW: FV.canvas.width,
      pixelsH: FV.canvas.height, scaleX: g.scaleX, scaleY: g.scaleY, winW: FV.winW, winH: FV.winH,
      turnShown: getComputedStyle(document.getElementById('turn')).display !== 'none' };
  });
  // The start-up rule for a landscape window of 844 x 390 points.
  check('the game\'s window is the page: 844 x 390 points, scaleX 844/1024 and scaleY 390/768',
    place.winW === 844 && place.winH === 390 && place.scaleX === Math.fround(844 / 1024) &&
      place.scaleY === Math.fround(390 / 768), JSON.stringify(place));
  check('the canvas fills the screen with its 2532 x 1170 device pixels',
    place.left === 0 && place.top === 0 && place.width === 844 && place.height === 390 &&
      place.pixelsW === 2532 && place.pixelsH === 1170 && !place.turnShown, JSON.stringify(place));
  await sleep(1500);
  await shot(page, 'phone-2-title');
  check('the title fills the phone\'s screen: sky at both ends',
    isSky(await pixel(page, { x: 15, y: 700 })) && isSky(await pixel(page, { x: 1010, y: 700 })));

  // Turned upright again the game pauses; back in landscape it plays on,
  // laid out as before.
  await tapDesign(page, { x: 900, y: 60 });  // nothing there: the first touch only starts the sound
  await sleep(500);
  await page.setViewport(UPRIGHT);
  await sleep(400);
  const paused = await page.evaluate(() => ({
    turn: getComputedStyle(document.getElementById('turn')).display !== 'none',
    music: FV.audio.music && FV.audio.music.paused, audio: FV.dump(['-']).audio,
  }));
  await page.setViewport(PHONE);
  await sleep(400);
  const resumed = await page.evaluate(() => ({ music: FV.audio.music && !FV.audio.music.paused, w: FV.winW, h: FV.winH }));
  check('turned upright mid-game: the turn message shows and the game pauses; turned back it resumes, same layout',
    paused.turn && paused.music && !paused.audio.musicPlaying && resumed.music && resumed.w === 844 && resumed.h === 390,
    `${JSON.stringify(paused)} -> ${JSON.stringify(resumed)}`);

  // --- played by touch to a served order ---------------------------------------
  await tapDesign(page, PLAY_BUTTON);
  await sleep(2500);
  check('a touch on PLAY opens the level select', isPanel(await pixel(page, PANEL)));
  check('no screen kept awake outside a level', !(await wakeHeld(page)));
  await tapDesign(page, FIRST_LEVEL);
  await sleep(3000);
  await shot(page, 'phone-3-level');
  check('a touch on level 1 opens the kitchen', isColaRed(await pixel(page, COLA_MACHINE)));
  const firstLevel = sentSince(server, mark);
  console.log(`# reached the phone (3x) before the first level: ${mb(firstLevel.all)} ` +
    `(of it hd pictures ${mb(firstLevel.hd)} in ${firstLevel.hdCount} files, sounds ${mb(firstLevel.sounds)})`);
  check('the hd pictures are fetched where the density asks for them', firstLevel.hdCount > 0);
  check('what reaches a phone before the first level stays under 10 MB', firstLevel.all < 10e6, mb(firstLevel.all));
  check('while the level runs the screen is kept awake', await until(page, () => window.wake.held, 2000));

  // The frame time: the page's main-thread time per drawn frame.
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const metric = (m, name) => m.metrics.find((x) => x.name === name).value;
  const before = await cdp.send('Performance.getMetrics');
  const framesBefore = await page.evaluate(() => FV.frames);
  await sleep(4000);
  const after = await cdp.send('Performance.getMetrics');
  const framesAfter = await page.evaluate(() => FV.frames);
  const frames = framesAfter - framesBefore;
  const taskMs = (metric(after, 'TaskDuration') - metric(before, 'TaskDuration')) * 1000;
  const scriptMs = (metric(after, 'ScriptDuration') - metric(before, 'ScriptDuration')) * 1000;
  console.log(`# frame time on the phone (844x390 at 3x, this machine, software canvas): ${frames} frames in 4 s, ` +
    `main thread ${(taskMs / frames).toFixed(2)} ms a frame (script ${(scriptMs / frames).toFixed(2)} ms)`);

  let d = await dumpLevel(page);
  const end = Date.now() + 90000;
  while (d.fields && d.fields.servedCustomers === 0 && Date.now() < end) {
    const done = await cook(page, d);
    await sleep(done ? 400 : 100);
    d = await dumpLevel(page);
  }
  check('the level is played by touch on the phone to a served order', d.fields && d.fields.servedCustomers > 0,
    `served ${d.fields && d.fields.servedCustomers}, lost ${d.fields && d.fields.lostCustomers}`);
  await shot(page, 'phone-4-served');

  // Paused, hidden: the screen may sleep; back in play it is kept awake again.
  await tapDesign(page, PAUSE_BUTTON);
  const releasedOnPause = await until(page, () => !window.wake.held, 3000);
  await sleep(300);
  await shot(page, 'phone-5-paused');
  await tapDesign(page, RESUME_BUTTON);
  const heldAfterPause = await until(page, () => window.wake.held, 3000);
  await setHidden(page, true);
  const releasedHidden = await until(page, () => !window.wake.held, 2000);
  await setHidden(page, false);
  const heldShown = await until(page, () => window.wake.held, 2000);
  check('the wake lock is released on pause and when hidden, and taken again in play',
    releasedOnPause && heldAfterPause && releasedHidden && heldShown,
    `pause ${releasedOnPause}, resumed ${heldAfterPause}, hidden ${releasedHidden}, shown ${heldShown}`);

  // --- the session replayed by fryvale-sim -------------------------------------
  await sleep(1000);
  const session = await page.evaluate(() => ({ scenario: FV.record(), dump: FV.dump() }));
  const recording = join(out, 'phone-session.txt');
  writeFileSync(recording, session.scenario);
  const head = session.scenario.split('\n')[0].match(/^# fryvale-sim --seed (\d+) --size (\d+x\d+) /);
  let replayed = null, why = '';
  if (head) {
    try {
      const lines = execFileSync(runner, ['--seed', head[1], '--size', head[2], recording], { encoding: 'utf8',
        maxBuffer: 64 << 20 }).trim().split('\n');
      replayed = JSON.parse(lines[lines.length - 1]);
    } catch (e) {
      why = String(e.message).slice(0, 300);
    }
  } else {
    why = 'no command line in the first line: ' + session.scenario.split('\n')[0];
  }
  // What the page shows a new player beyond the game's state (the hint hand,
  // the notices) the runner shows only when asked; it is left out here.
  for (const aid of ['hintHand', 'resultVerdictLabel', 'shopNoticeLabel', 'shopOwnedLabel']) {
    if (session.dump.fields) delete session.dump.fields[aid];
  }
  const apart = replayed ? differences(replayed, session.dump, '', []) : [why];
  check('FV.record(): fryvale-sim replays the browser session to the page\'s own state',
    replayed !== null && apart.length === 0 && session.dump.fields.servedCustomers > 0, apart.slice(0, 8).join('; '));
  console.log(`# the recording: ${session.scenario.split('\n').length} lines, size ${head && head[2]}`);

  // --- a later resize keeps the layout, with bars -------------------------------
  await page.setViewport({ ...PHONE, width: 700 });
  await sleep(500);
  const barred = await page.evaluate(() => {
    const r = FV.canvas.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height, winW: FV.winW, winH: FV.winH };
  });
  check('a later resize keeps the layout and fits it with bars',
    barred.winW === 844 && barred.winH === 390 && barred.left === 0 && Math.abs(barred.width - 700) < 0.5 &&
      Math.abs(barred.height - 390 * 700 / 844) < 0.5 && barred.top > 20, JSON.stringify(barred));
  await shot(page, 'phone-6-resized');
  await page.setViewport(PHONE);

  // --- the manifest -----------------------------------------------------------------
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    const m = await (await fetch(link.href)).json();
    const icons = [];
    for (const icon of m.icons) {
      const bytes = new Uint8Array(await (await fetch(new URL(icon.src, link.href))).arrayBuffer());
      icons.push({ ...icon, bytes: Array.from(bytes.subarray(0, 32)) });
    }
    return { ...m, icons };
  });
  const iconOk = (size, purpose) => manifest.icons.some((i) => i.sizes === `${size}x${size}` &&
    i.purpose === purpose && JSON.stringify(pngSize(i.bytes)) === JSON.stringify([size, size]));
  check('the manifest: name, short name, fullscreen, landscape, colours',
    manifest.name === 'Fryvale' && manifest.short_name === 'Fryvale' && manifest.display === 'fullscreen' &&
      manifest.orientation === 'landscape' && /^#[0-9a-f]{6}$/i.test(manifest.theme_color) &&
      /^#[0-9a-f]{6}$/i.test(manifest.background_color), JSON.stringify({ ...manifest, icons: undefined }));
  check('the manifest\'s icons: 192 and 512 pixels, plain and maskable, real PNGs of that size',
    iconOk(192, 'any') && iconOk(512, 'any') && iconOk(192, 'maskable') && iconOk(512, 'maskable'),
    JSON.stringify(manifest.icons.map((i) => [i.src, i.sizes, i.purpose, pngSize(i.bytes)])));
  const parsed = await cdp.send('Page.getAppManifest').catch((e) => ({ errors: [{ message: String(e) }] }));
  check('Chromium reads the manifest without errors', parsed.errors.length === 0 && parsed.url.endsWith('manifest.webmanifest'),
    JSON.stringify(parsed.errors));
  const installable = await cdp.send('Page.getInstallabilityErrors').catch((e) => ({ installabilityErrors: [String(e)] }));
  check('Chromium finds the page installable', installable.installabilityErrors.length === 0,
    JSON.stringify(installable.installabilityErrors));

  // --- the service worker: controlling after a reload, then offline ------------
  await page.reload();
  await until(page, playing, 15000);
  const worker = await page.evaluate(async () => {
    const controller = navigator.serviceWorker.controller;
    const keys = await caches.keys();
    const kept = keys.length ? (await (await caches.open(keys[0])).keys()).map((r) => new URL(r.url).pathname) : [];
    return { controlled: controller !== null && controller.scriptURL.endsWith('/sw.js'), keys, kept };
  });
  check('after a reload the service worker controls the page', worker.controlled, JSON.stringify(worker.keys));
  const keeps = (p) => worker.kept.includes(p);
  check('it keeps the page, script, program and data, and the sounds and hd pictures played',
    ['/', '/index.html', '/loader.js', '/fryvale.js', '/fryvale.wasm', '/fryvale.data'].every(keeps) &&
      worker.kept.some((p) => p.startsWith('/assets/hd/')) && worker.kept.some((p) => p.endsWith('.mp3')),
    worker.kept.filter((p) => !p.startsWith('/assets/')).join(' '));
  const sentOnline = server.sent.length;

  server.closeAllConnections();
  await new Promise((ok) => server.close(ok));
  await page.reload();
  const offline = await until(page, playing, 15000);
  await sleep(1500);
  await tapDesign(page, PLAY_BUTTON);
  await sleep(2500);
  await shot(page, 'phone-7-offline');
  check('with the network gone the game starts from its cache and plays (PLAY opens the level select)',
    offline && isPanel(await pixel(page, PANEL)), page.log.slice(-3).join(' | '));
  check('offline, the progress is still there (no first run)',
    await page.evaluate(() => FV.dump(['-']).store.isRunMoreThanOnce === true));
  check('nothing was asked of the network for the reload', server.sent.length === sentOnline);

  // --- a new build replaces the old one's cache at the next start -----------------
  const oldVersion = readFileSync(join(copy, 'sw.js'), 'utf8').match(/var VERSION = '([^']+)'/)[1];
  const newVersion = 'n' + oldVersion.slice(1);
  writeFileSync(join(copy, 'sw.js'), readFileSync(join(copy, 'sw.js'), 'utf8').replace(oldVersion, newVersion));
  writeFileSync(join(copy, 'index.html'),
    readFileSync(join(copy, 'index.html'), 'utf8').replace('<title>Fryvale</title>', '<title>Fryvale (new)</title>'));
  server = await serve(copy, port);
  await page.reload();
  await until(page, playing, 15000);
  const waiting = await until(page, async () => {
    const r = await navigator.serviceWorker.getRegistration();
    return r && r.waiting !== null;
  }, 15000);
  const during = await page.evaluate(async () => ({ keys: await caches.keys(), title: document.title }));
  // The next start takes the new build: the page itself starts again until
  // the new worker has it, before it plays.
  let loads = 0;
  const countLoad = () => loads++;
  page.on('load', countLoad);
  await page.reload();
  const tookOver = await until(page, () => window.FV && FV.started && FV.frames > 2 &&
    document.title === 'Fryvale (new)', 30000);
  page.off('load', countLoad);
  console.log(`# the next start took the new build after ${loads} load(s) of the page`);
  await sleep(500);
  const afterNew = await page.evaluate(async () => ({ keys: await caches.keys(), title: document.title,
    started: FV.started }));
  check('a new build waits while the old one plays, and replaces its cache at the next start',
    waiting && during.title === 'Fryvale' && tookOver && afterNew.started && afterNew.title === 'Fryvale (new)' &&
      JSON.stringify(afterNew.keys) === JSON.stringify(['fryvale-' + newVersion]),
    `${JSON.stringify(during)} -> ${JSON.stringify(afterNew)}; ${page.log.slice(-4).join(' | ')}`);
  await page.close();

  // --- a download that fails says so, and tries again -----------------------------
  const fresh = await browser.createBrowserContext();
  const failing = await fresh.newPage();
  await failing.setViewport(PHONE);
  server.failOnce.add('/fryvale.data');
  await failing.goto(url);
  const message = await until(failing, () => !document.getElementById('loading-failed').hidden, 15000);
  await shot(failing, 'phone-8-load-failed');
  const text = await failing.evaluate(() => document.getElementById('loading-failed').textContent);
  await failing.click('#loading-retry');
  const retried = await until(failing, playing, 20000);
  check('a failed download says so with a button, and the button tries again and starts the game',
    message && /could not be loaded/.test(text) && retried, text.trim().replace(/\s+/g, ' '));
  await fresh.close();

  // --- time to playable at 10 Mbit/s on a first visit ---------------------------------
  // The page and its service worker (which fetches what the page asks of
  // it) both go through the throttle.
  const TEN_MBIT = { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 };
  const throttle = async (session) => {
    await session.send('Network.enable');
    await session.send('Network.emulateNetworkConditions', TEN_MBIT);
  };
  const slow = await browser.createBrowserContext();
  const throttled = [];
  const onWorker = (target) => {
    if (target.type() === 'service_worker' && target.browserContext() === slow) {
      throttled.push(target.createCDPSession().then(throttle).then(() => 'worker', (e) => String(e)));
    }
  };
  browser.on('targetcreated', onWorker);
  const timed = await slow.newPage();
  await timed.setViewport(PHONE);
  await throttle(await timed.createCDPSession());
  const slowMark = server.sent.length;
  const slowStart = Date.now();
  await timed.goto(url);
  // The bar on the way: a part of the whole, the whole from the responses.
  await until(timed, () => / of /.test(document.getElementById('loading-amount').textContent), 30000);
  await sleep(1500);
  const bar = await timed.evaluate(() => ({ text: document.getElementById('loading-amount').textContent,
    width: parseFloat(document.getElementById('loading-bar').style.width) }));
  const amount = bar.text;
  const slowReady = await until(timed, playing, 60000);
  const slowMs = Date.now() - slowStart;
  const slowSent = sentSince(server, slowMark);
  console.log(`# first visit at 10 Mbit/s (40 ms latency, DevTools throttling): playable after ${slowMs} ms, ` +
    `${mb(slowSent.all)} sent by then`);
  console.log(`# throttled: the page and ${(await Promise.all(throttled)).join(', ') || 'no worker'}`);
  check('a first visit at 10 Mbit/s becomes playable', slowReady);
  const whole = fileSize(join(site, 'fryvale.wasm')) + fileSize(join(site, 'fryvale.data'));
  const shown = amount.match(/^([\d.]+) MB of ([\d.]+) MB$/);
  check('the loading bar counts the bytes against the program\'s and data\'s length',
    shown !== null && Number(shown[2]) === Number((whole / 1e6).toFixed(1)) && Number(shown[1]) < Number(shown[2]) &&
      bar.width > 0 && bar.width < 100, `${JSON.stringify(bar)}, the two files ${mb(whole)}`);
  browser.off('targetcreated', onWorker);
  await slow.close();

  // --- how the game looks on a tablet and in a desktop browser ----------------------
  for (const [name, viewport] of [['tablet', TABLET], ['desktop', DESKTOP]]) {
    const context = await browser.createBrowserContext();
    const p = await openPage(context, url, viewport);
    await sleep(1500);
    await tapDesign(p, PLAY_BUTTON);
    await sleep(2500);
    await tapDesign(p, FIRST_LEVEL);
    await sleep(3500);
    await shot(p, `${name}-level`);
    const s = await p.evaluate(() => ({ w: FV.winW, h: FV.winH, cw: FV.canvas.width, ch: FV.canvas.height }));
    check(`${name} ${viewport.width}x${viewport.height}: laid out for the page and playing its first level`,
      p.ready && s.w === viewport.width && s.h === viewport.height &&
        s.cw === viewport.width * viewport.deviceScaleFactor && isColaRed(await pixel(p, COLA_MACHINE)),
      JSON.stringify(s));
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
  rmSync(copy, { recursive: true, force: true });
}

process.exit(tally());
