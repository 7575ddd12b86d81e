// The browser build in headless Chromium, touched as a player would:
// the page loads, the title screen shows, a touch on PLAY leads to the level
// select (with sound), a level opens; a hidden page pauses the music; the
// level is played by touch to its result, a cola served onto its order and
// its coin collected on the way; a second tab plays without touching the
// first one's save; Escape goes back; a reload in the same profile keeps the
// save; the shop sets its boxed text as the desktop does; a damaged save is
// set aside.
//   node smoke.mjs SITE_FOLDER OUT_FOLDER [UPGRADED_SAVE]
// UPGRADED_SAVE: a save file of a fully upgraded kitchen (tests/web/run
// makes it with the native runner), for the shop's boxed text.
// Needs puppeteer-core on NODE_PATH (tests/web/run installs it) and
// Debian's chromium. Screenshots of each step land in OUT_FOLDER.
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from '../../tools/web/serve.mjs';
import {
  check, skip, tally, sleep, until, playing, launch, openPage as openAt, logHas, shot as shotIn, tapDesign as tap,
  pixel, isGreen, isSky, isPanel, isColaRed,
} from './browser_kit.mjs';
import { cook, dumpLevel } from './level_hands.mjs';

const [site, out, upgradedSave] = process.argv.slice(2);
if (!site || !out) {
  console.error('usage: node smoke.mjs SITE_FOLDER OUT_FOLDER');
  process.exit(2);
}
mkdirSync(out, { recursive: true });

const WIN = { width: 1024, height: 768 };  // the page, and so the game's window in points
const BIG = { width: 1920, height: 1080 };  // a large window, for the frame's time
const BUSY_SECONDS = 25;                     // of play before it is timed
// Design points (1024 x 768, y up).
const PLAY_BUTTON = { x: 512, y: 270 };
const FIRST_LEVEL = { x: 163, y: 499 };
const SECOND_LEVEL = { x: 338, y: 499 };
const COLA_MACHINE = { x: 200, y: 418 };
const UPGRADE_BUTTON = { x: 512, y: 145 };  // on the level select

const openPage = (browser, url) => openAt(browser, url, WIN);
const shot = (page, name) => shotIn(page, out, name);

// The near-white pixels of the canvas in a box of window points: how many,
// and the leftmost and rightmost of them in window points.
function lightPixels(page, x0, x1, y0, y1) {
  return page.evaluate((x0, x1, y0, y1) => {
    const s = FV.scale;
    const left = Math.round(x0 * s), top = Math.round((FV.winH - y1) * s);
    const w = Math.round((x1 - x0) * s), h = Math.round((y1 - y0) * s);
    const d = FV.ctx.getImageData(left, top, w, h).data;
    let count = 0, minX = Infinity, maxX = -Infinity;
    for (let i = 0; i < w * h; i++) {
      if (d[4 * i] > 225 && d[4 * i + 1] > 225 && d[4 * i + 2] > 225) {
        count++;
        minX = Math.min(minX, i % w);
        maxX = Math.max(maxX, i % w);
      }
    }
    return { count, left: Math.round(x0 + minX / s), right: Math.round(x0 + maxX / s) };
  }, x0, x1, y0, y1);
}

// Puts a save file's bytes into the browser's storage as the game's save.
function putSave(page, bytes) {
  return page.evaluate((bytes) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/save');
    open.onerror = reject;
    open.onsuccess = () => {
      const files = open.result.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
      files.put({ timestamp: new Date(), mode: 33206, contents: new Uint8Array(bytes) }, '/save/save.db');
      files.delete('/save/save.db-wal');
      files.transaction.oncomplete = resolve;
      files.transaction.onerror = reject;
    };
  }), bytes);
}


// The save's files as IndexedDB holds them: name -> timestamp.
function storedSave(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const open = indexedDB.open('/save');
    open.onerror = () => resolve({});
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) { resolve({}); return; }
      const files = {};
      const cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = (e) => {
        const c = e.target.result;
        if (!c) { resolve(files); return; }
        files[c.key] = c.value.timestamp instanceof Date ? c.value.timestamp.getTime() : c.value.timestamp;
        c.continue();
      };
    };
  }));
}

const server = await serve(site, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const profile = mkdtempSync(join(tmpdir(), 'fryvale-chromium-'));
const browser = await launch(profile);

try {
  // --- first visit --------------------------------------------------------
  const page = await openPage(browser, url);
  check('the page loads and the game starts', page.ready, page.log.slice(-5).join(' | '));
  console.log(`# playable ${page.loadMs} ms after opening the page`);
  await sleep(1500);
  await shot(page, '1-title');
  // The green of the PLAY button, the warm sky above the logo.
  const button = await pixel(page, PLAY_BUTTON);
  const sky = await pixel(page, { x: 60, y: 500 });
  check('title screen: PLAY button is green', isGreen(button),
    `rgb ${button}`);
  check('title screen: sky is orange', isSky(sky), `rgb ${sky}`);
  check('first run is seen as such', logHas(page, 'Demo : 0'), 'no "Demo : 0" in the log');

  await tap(page, PLAY_BUTTON);
  await sleep(2500);
  await shot(page, '2-level-select');
  check('the first touch starts the sound: the title music plays',
    await page.evaluate(() => FV.audio.context.state === 'running' && FV.audio.music !== null &&
      FV.audio.music.file === '2home_music.mp3' && FV.audio.music.source !== null));
  // The cream panel of the level select where the title had its road.
  const panel = await pixel(page, { x: 300, y: 200 });
  check('a touch on PLAY opens the level select (its panel shows)',
    isPanel(panel), `rgb ${panel}`);
  // Level 1 is open, its button deep orange; level 2's is still pale.
  const levelOne = await pixel(page, FIRST_LEVEL);
  const levelTwo = await pixel(page, SECOND_LEVEL);
  const sum = (c) => c[0] + c[1] + c[2];
  check('the level select shows level 1 open and level 2 not yet',
    levelOne[0] > levelOne[2] + 60 && sum(levelOne) + 150 < sum(levelTwo), `rgb ${levelOne} and ${levelTwo}`);

  await tap(page, FIRST_LEVEL);
  await sleep(3000);
  await shot(page, '3-level');
  // The red of the kitchen's cola machine, where the level select had its
  // cream panel and the title its sky.
  const cola = await pixel(page, COLA_MACHINE);
  check('a touch on level 1 opens the kitchen', isColaRed(cola), `rgb ${cola}`);

  // Hidden, the game pauses its music; shown again, it plays on.
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  await sleep(200);
  const pausedWhileHidden = await page.evaluate(() => FV.audio.music.paused && FV.audio.music.source === null);
  await setHidden(false);
  await sleep(200);
  const playingWhenShown = await page.evaluate(() => !FV.audio.music.paused && FV.audio.music.source !== null);
  check('a hidden page pauses the music and a shown one resumes it', pausedWhileHidden && playingWhenShown,
    `paused ${pausedWhileHidden}, playing again ${playingWhenShown}`);

  // A new player's hint hand shows 5 s after touches came on (5 s in) with
  // no touch; Escape presses the pause button (the popup a second later) and
  // P its resume button.
  const look = (names) => page.evaluate((n) => FV.dump(n), names);
  await sleep(9000);
  const hinted = await look(['hintHand']);
  check('the hint hand shows on level 1 after 5 s without a touch',
    hinted.fields.hintHand !== null && hinted.fields.hintHand !== undefined && hinted.fields.hintHand.visible,
    JSON.stringify(hinted.fields.hintHand));
  await page.keyboard.press('Escape');
  await sleep(1500);
  const paused = await look(['pausePanel', 'hintHand']);
  await shot(page, '3-paused');
  check('Escape in the kitchen opens the pause popup and hides the hand',
    paused.fields.pausePanel.sx === paused.globals.scaleX && !paused.fields.hintHand.visible,
    `panel ${paused.fields.pausePanel.sx}, hand ${paused.fields.hintHand.visible}`);
  await page.keyboard.press('p');
  await sleep(300);
  const resumed = await look(['pausePanel']);
  check('P with the popup open resumes the level', resumed.fields.pausePanel.sx === 0 && resumed.switches.touch,
    `panel ${resumed.fields.pausePanel.sx}, touches ${resumed.switches.touch}`);

  // --- the level played by touch to its result ----------------------------------
  // The cook looks through FV.dump() and touches the canvas; the first cola
  // served onto an order and the first coin of an order with a cola are
  // checked on the way.
  let colaServed = null, coinCollected = null, firstColaSeat = -1;
  let d = await dumpLevel(page);
  const levelEnd = Date.now() + 150000;
  while (d.fields && d.fields.resultPanel === null && Date.now() < levelEnd) {
    const done = await cook(page, d);
    await sleep(done ? 400 : 100);
    const after = await dumpLevel(page);
    if (done && done.did === 'cola' && colaServed === null) {
      colaServed = after.fields.cokeIcon[done.seat].sx !== after.globals.scaleX;
      firstColaSeat = done.seat;
      await shot(page, '3a-cola-served');
    }
    if (done && done.did === 'coin' && done.seat === firstColaSeat && coinCollected === null) {
      coinCollected = after.fields.levelCoins > d.fields.levelCoins;
    }
    d = after;
  }
  check('a cola dragged onto its order is served', colaServed === true, `served ${colaServed}`);
  check('the coin of the order with the cola is collected, the level\'s coins go up', coinCollected === true,
    `collected ${coinCollected}`);
  const result = d.fields && d.fields.resultPanel;
  check('the level plays from the title to its result by touch', result !== null && result !== undefined &&
    d.fields.servedCustomers > 0 && d.store.globleLevelScore_0 > 0,
    `result ${JSON.stringify(result)}, served ${d.fields.servedCustomers}, lost ${d.fields.lostCustomers}, ` +
    `score ${d.store.globleLevelScore_0}`);
  console.log(`# level 1 by touch: ${d.fields.servedCustomers} served, ${d.fields.lostCustomers} lost, ` +
    `${d.fields.resultStars} stars`);
  await sleep(7000);  // every number and button of the popup has popped in
  await shot(page, '3b-result');

  const written = await storedSave(page);
  check('the save is written to IndexedDB', Object.keys(written).some((k) => k.endsWith('save.db')),
    JSON.stringify(written));

  // --- a second tab while the first is open ---------------------------------
  // The first tab is paused meanwhile, so that any write to the save could
  // only come from the second.
  await setHidden(true);
  await until(page, () => !FV.save.busy, 5000);
  const saved = await storedSave(page);
  const second = await openPage(browser, url);
  check('a second tab starts too', second.ready);
  check('the second tab says that it does not save',
    logHas(second, 'open in another tab') &&
      await second.evaluate(() => document.getElementById('notice').style.display === 'block'));
  await sleep(1000);
  await tap(second, PLAY_BUTTON);
  await sleep(2500);
  await shot(second, '4-second-tab');
  check('the second tab never writes the save back', await second.evaluate(() => FV.save.writes === 0 && !FV.save.busy));
  const secondPanel = await pixel(second, { x: 300, y: 200 });
  check('the second tab plays too (its level select opens)',
    isPanel(secondPanel), `rgb ${secondPanel}`);
  // Escape is the back key: from the level select back to the title.
  await second.keyboard.press('Escape');
  await sleep(2500);
  const skyAgain = await pixel(second, { x: 60, y: 500 });
  check('Escape on the level select goes back to the title',
    isSky(skyAgain), `rgb ${skyAgain}`);
  await second.close({ runBeforeUnload: true });
  await sleep(500);
  const afterSecond = await storedSave(page);
  check('the second tab left the first one\'s save as it was',
    JSON.stringify(afterSecond) === JSON.stringify(saved),
    `${JSON.stringify(saved)} -> ${JSON.stringify(afterSecond)}`);
  await setHidden(false);

  // --- reload in the same profile --------------------------------------------
  page.log = [];
  await page.reload();
  const back = await until(page, playing, 15000);
  check('after a reload the game starts again', back);
  check('after a reload the save is kept (no first run)',
    logHas(page, 'Demo : 1') && !logHas(page, 'Demo : 0'), page.log.filter((l) => l.startsWith('Demo')).join(' | '));
  check('after a reload the tab still owns the save', !logHas(page, 'open in another tab'));
  await sleep(1000);
  await shot(page, '5-reloaded');

  // --- the shop of a fully upgraded kitchen: text wrapped in its box -----------
  if (upgradedSave) {
    await putSave(page, [...readFileSync(upgradedSave)]);
    await page.reload();
    await until(page, playing, 15000);
    await sleep(1500);
    await tap(page, PLAY_BUTTON);
    await sleep(2500);
    await tap(page, UPGRADE_BUTTON);
    await sleep(2500);
    await shot(page, '6-shop-upgraded');
    // "No More Update" in its 100 x 200 box, whose top is at y 480, as the
    // desktop sets it: three lines from the top, "No" the narrowest, nothing
    // in the box's lower part.
    const no = await lightPixels(page, 800, 880, 440, 475);
    const update = await lightPixels(page, 770, 910, 378, 405);
    const below = await lightPixels(page, 790, 890, 285, 360);
    check('the shop: "No More Update" wraps in its box, one word a line from the top',
      no.count > 20 && update.count > 20 && below.count === 0 && update.right - update.left > 1.6 * (no.right - no.left),
      `No ${JSON.stringify(no)}, Update ${JSON.stringify(update)}, below ${JSON.stringify(below)}`);

    // --- the busy kitchen at 1920 x 1080: the time a frame takes ---------------
    // Printed beside a plain Canvas 2D replay of the same frame's draws in the
    // same page (each picture scaled as it is drawn), never judged: speed is
    // for the benchmarks.
    await page.setViewport({ width: BIG.width, height: BIG.height, hasTouch: true });
    await page.reload();
    await until(page, playing, 15000);
    await sleep(1500);
    await tap(page, PLAY_BUTTON);
    await sleep(2500);
    await tap(page, FIRST_LEVEL);
    await sleep(BUSY_SECONDS * 1000);
    const timing = await page.evaluate(async () => {
      FV.timing = true;
      await new Promise((r) => setTimeout(r, 2500));
      FV.timing = false;
      const frames = FV.frameTimes.slice(-120);
      FV.recordDraws();
      await new Promise((r) => setTimeout(r, 200));
      return { game: FV.median(frames), plain: FV.recorded ? FV.replayPlainly(60) : -1, draws: (FV.recorded || []).length };
    });
    await shot(page, '7-busy-kitchen-1920x1080');
    console.log(`# busy kitchen at 1920x1080: ${timing.game.toFixed(2)} ms a frame on the main thread; ` +
      `a plain Canvas 2D replay of its ${timing.draws} draws ${timing.plain.toFixed(2)} ms`);
    await page.setViewport({ width: WIN.width, height: WIN.height, hasTouch: true });
  } else {
    skip('the shop: "No More Update" wraps in its box', 'no upgraded save given');
  }

  // --- a damaged save in the browser's storage --------------------------------
  await putSave(page, [...new TextEncoder().encode('this is no save '.repeat(300))]);
  page.log = [];
  await page.reload();
  const afterDamage = await until(page, playing, 15000);
  check('a damaged save: the game starts on a fresh save', afterDamage && logHas(page, 'Demo : 0'),
    page.log.slice(-4).join(' | '));
  check('a damaged save: it is set aside under a new name and said so',
    logHas(page, 'is not a usable save') &&
      Object.keys(await storedSave(page)).some((k) => k.startsWith('/save/save.db.corrupt-')),
    JSON.stringify(await storedSave(page)));
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}

process.exit(tally());
