// What the browser tests share: their tally, waiting on the page, Debian's
// chromium through puppeteer-core, and touches aimed by the game's design
// points, carried to the page through the window's own scale (read from
// FV.dump) and the canvas's place on the page.
import { createRequire } from 'node:module';
import { join } from 'node:path';

const require = createRequire(import.meta.url);
export const puppeteer = require('puppeteer-core');

let passed = 0, failed = 0, skipped = 0;
export function check(name, ok, detail = '') {
  if (ok) {
    passed++;
    console.log(`ok - ${name}`);
  } else {
    failed++;
    console.log(`not ok - ${name}${detail ? ': ' + detail : ''}`);
  }
}
export function skip(name, why) {
  skipped++;
  console.log(`skip - ${name}: ${why}`);
}
// The closing line; the exit status for it.
export function tally() {
  console.log(`${passed} passed, ${failed} failed, ${skipped} skipped`);
  return failed === 0 ? 0 : 1;
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export async function until(page, test, timeoutMs, ...args) {
  const end = Date.now() + timeoutMs;
  while (Date.now() < end) {
    if (await page.evaluate(test, ...args).catch(() => false)) return true;
    await sleep(50);
  }
  return false;
}

// The game has started and drawn a few frames.
export const playing = () => window.FV && FV.started && FV.frames > 2;

// The game takes its input at the start of a frame: once two frames have
// begun since now, what was touched before has been handled.
export async function framesPass(page, timeoutMs = 10000) {
  const now = await page.evaluate(() => FV.frames);
  return until(page, (f) => FV.frames >= f, timeoutMs, now + 2);
}

export function launch(profile) {
  const args = ['--disable-gpu', '--mute-audio', '--autoplay-policy=no-user-gesture-required'];
  // Chromium's sandbox cannot run as root (CI); anywhere else it stays on.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args, userDataDir: profile,
  });
}

// A page with its console kept, so the game's log can be read; ready once
// the game plays (unless told not to wait).
export async function openPage(browser, url, viewport, { wait = true } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ hasTouch: true, ...viewport });
  page.log = [];
  page.on('console', (m) => page.log.push(m.text()));
  page.on('pageerror', (e) => page.log.push('page error: ' + e.message));
  const started = Date.now();
  await page.goto(url);
  page.ready = wait ? await until(page, playing, 15000) : false;
  page.loadMs = Date.now() - started;
  return page;
}

export const logHas = (page, text) => page.log.some((l) => l.includes(text));
export const shot = (page, out, name) => page.screenshot({ path: join(out, name + '.png') });

// The game's window scale (the start-up rule's scaleX, scaleY) and size.
export function windowScale(page) {
  return page.evaluate(() => {
    const g = FV.dump(['-']).globals;
    return { scaleX: g.scaleX, scaleY: g.scaleY, width: FV.winW, height: FV.winH };
  });
}

// A design point (1024 x 768, y up) as a window point of the running game.
export async function windowPoint(page, at) {
  const s = await windowScale(page);
  return { x: at.x * s.scaleX, y: at.y * s.scaleY };
}

// Client pixels of a window point (y up), through the canvas's place.
export function clientPoint(page, at) {
  return page.evaluate((x, y) => {
    const r = FV.canvas.getBoundingClientRect();
    return { x: r.left + x / FV.winW * r.width, y: r.top + (FV.winH - y) / FV.winH * r.height };
  }, at.x, at.y);
}

// A finger on the screen at a design point.
export async function tapDesign(page, at) {
  const p = await clientPoint(page, await windowPoint(page, at));
  await page.touchscreen.tap(p.x, p.y);
}

// The colour of the canvas at a design point.
export async function pixel(page, at) {
  const w = await windowPoint(page, at);
  return page.evaluate((x, y) => {
    const px = Math.round(x * FV.scale), py = Math.round((FV.winH - y) * FV.scale);
    const d = FV.ctx.getImageData(px, py, 1, 1).data;
    return [d[0], d[1], d[2]];
  }, w.x, w.y);
}

// The colours the screens are told apart by.
export const isGreen = (c) => c[1] > c[0] + 40 && c[1] > c[2] + 40;
export const isSky = (c) => c[0] > 200 && c[1] > 120 && c[2] < 140;
export const isPanel = (c) => c[0] > 220 && c[1] > 200 && c[2] > 160;
export const isColaRed = (c) => c[0] > 180 && c[1] < 90 && c[2] < 90;
