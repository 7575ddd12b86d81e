// A cook's hands in the browser: looks at the running level through the
// page's FV.dump() and touches the canvas as a player's finger would. The
// same cook as tests/play/whole_level_test.cpp's: coins first, then serving
// burgers and colas, then moving cooked patties, then buns and patties.
import { clientPoint, framesPass, sleep } from './browser_kit.mjs';

const FIELDS = ['seatCoin', 'burgerIcon', 'cokeIcon', 'burgerBeef', 'burgerBun', 'glassLiquid', 'glassFront',
  'cokeStream', 'beefInWarmer', 'beefOnPan', 'warmerSlot', 'sausageInWarmer', 'bunTray', 'beefTray', 'resultPanel',
  'levelCoins', 'servedCustomers', 'lostCustomers', 'resultStars'];

const PARKED = 5000;  // where the game keeps what is out of play
const parked = (n) => n.x === PARKED && n.y === PARKED;

export function dumpLevel(page) {
  return page.evaluate((names) => FV.dump(names), FIELDS);
}

export async function touchTap(page, x, y) {
  const p = await clientPoint(page, { x, y });
  await page.touchscreen.tap(p.x, p.y);
  await framesPass(page);
}

// A finger down on one point, moved in steps to another, lifted there.
export async function touchDrag(page, from, to, steps = 8) {
  const a = await clientPoint(page, from);
  const b = await clientPoint(page, to);
  await page.touchscreen.touchStart(a.x, a.y);
  for (let k = 1; k <= steps; k++) {
    await page.touchscreen.touchMove(a.x + (b.x - a.x) * k / steps, a.y + (b.y - a.y) * k / steps);
    await sleep(16);
  }
  await page.touchscreen.touchEnd();
  await framesPass(page);
}


function glassReady(f, j) {
  return f.glassLiquid[j].opacity === 255 && f.glassFront[j].visible && f.cokeStream[j].actions === 0;
}

function bunLackingPatty(f) {
  for (let j = 0; j < 3; j++) {
    const bun = f.burgerBun[j];
    if (!parked(bun) && bun.opacity !== 0 && f.burgerBeef[j].opacity === 0) return j;
  }
  return -1;
}

// One look at the kitchen and one thing done about it (handled by the game
// when this returns): what was done, with the seat it was for, or null.
export async function cook(page, d) {
  const f = d.fields;
  if (!d.switches || !d.switches.touch || d.scene !== 'PlayArea') return null;
  // Onto a target is a little below its middle (20 design points), as a
  // finger holding food covers it.
  const onto = (n) => ({ x: n.x, y: n.y - 20 * d.globals.scaleY });
  for (let s = 0; s < 4; s++) {
    for (let c = 0; c < 2; c++) {
      const coin = f.seatCoin[s][c];
      if (coin.opacity === 255 && coin.actions === 0) {
        await touchTap(page, coin.x, coin.y);
        return { did: 'coin', seat: s };
      }
    }
  }
  const full = d.globals.scaleX;
  for (let s = 0; s < 4; s++) {
    const burger = f.burgerIcon[s];
    if (burger.sx === full) {
      for (let j = 0; j < 3; j++) {
        if (f.burgerBeef[j].opacity === 255 && f.burgerBun[j].opacity === burger.opacity) {
          await touchDrag(page, f.burgerBun[j], onto(burger));
          return { did: 'burger', seat: s };
        }
      }
    }
    const cola = f.cokeIcon[s];
    if (cola.sx === full) {
      for (let j = 0; j < 3; j++) {
        if (glassReady(f, j)) {
          await touchDrag(page, f.glassFront[j], onto(cola));
          return { did: 'cola', seat: s };
        }
      }
    }
  }
  for (let w = 0; w < 4; w++) {
    const j = bunLackingPatty(f);
    if (!parked(f.beefInWarmer[w]) && f.beefInWarmer[w].opacity === 255 && j !== -1) {
      await touchDrag(page, f.beefInWarmer[w], onto(f.burgerBun[j]));
      return { did: 'patty' };
    }
  }
  for (let i = 0; i < 4; i++) {
    const patty = f.beefOnPan[i];
    if (parked(patty) || patty.opacity !== 254) continue;
    const j = bunLackingPatty(f);
    if (j !== -1) {
      await touchDrag(page, patty, onto(f.burgerBun[j]));
      return { did: 'patty' };
    }
    for (let w = 0; w < 4; w++) {
      if (!parked(f.warmerSlot[w]) && f.beefInWarmer[w].opacity === 0 && f.sausageInWarmer[w].opacity === 0) {
        await touchDrag(page, patty, onto(f.warmerSlot[w]));
        return { did: 'warmer' };
      }
    }
  }
  for (let j = 0; j < 3; j++) {
    if (!parked(f.burgerBun[j]) && f.burgerBun[j].opacity === 0) {
      await touchTap(page, f.bunTray.x, f.bunTray.y);
      return { did: 'bun' };
    }
  }
  let lacking = 0, coming = 0;
  for (let j = 0; j < 3; j++) lacking += !parked(f.burgerBun[j]) && f.burgerBeef[j].opacity === 0 ? 1 : 0;
  for (let i = 0; i < 4; i++) coming += f.beefOnPan[i].opacity !== 0 ? 1 : 0;
  for (let w = 0; w < 4; w++) coming += f.beefInWarmer[w].opacity === 255 ? 1 : 0;
  if (coming < lacking) {
    await touchTap(page, f.beefTray.x, f.beefTray.y);
    return { did: 'beef' };
  }
  return null;
}
