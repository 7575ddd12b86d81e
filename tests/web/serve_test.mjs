// The page's file server answers only with regular files whose real path is
// inside the site: a symbolic link out of it, a folder, a named pipe or a
// path climbing out get no file. Plain Node, no browser.
//   node tests/web/serve_test.mjs
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from '../../tools/web/serve.mjs';

const base = mkdtempSync(join(tmpdir(), 'fryvale-serve-'));
const site = join(base, 'site');
const outside = join(base, 'outside');
mkdirSync(join(site, 'sub'), { recursive: true });
mkdirSync(outside);
writeFileSync(join(site, 'index.html'), 'the page');
writeFileSync(join(site, 'sub', 'game.wasm'), 'wasm');
writeFileSync(join(outside, 'secret.txt'), 'secret');
symlinkSync(join(outside, 'secret.txt'), join(site, 'secret.txt'));
symlinkSync(outside, join(site, 'out'));
symlinkSync('../../outside/secret.txt', join(site, 'sub', 'relative.txt'));
symlinkSync(join(site, 'index.html'), join(site, 'alias.html'));
execFileSync('mkfifo', [join(site, 'pipe')]);

// [path as sent, the body served, or null: refused (403 or 404, no body)]
const cases = [
  ['/', 'the page'],
  ['/index.html', 'the page'],
  ['/sub/game.wasm', 'wasm'],
  ['/alias.html', 'the page'],  // a link that stays inside
  ['/secret.txt', null],
  ['/out/secret.txt', null],
  ['/sub/relative.txt', null],
  ['/sub', null],                // a folder is no file
  ['/pipe', null],               // reading it would never end
  ['/missing.js', null],
  ['/../outside/secret.txt', null],
  ['/%2e%2e/outside/secret.txt', null],
  ['/sub/..%2f..%2foutside%2fsecret.txt', null],
];

function get(port, path) {
  return new Promise((ok, fail) => {
    const req = request({ host: '127.0.0.1', port, path, method: 'GET', timeout: 5000 }, (res) => {
      let body = '';
      res.setEncoding('utf8');
      res.on('data', (d) => { body += d; });
      res.on('end', () => ok({ status: res.statusCode, body }));
    });
    req.on('timeout', () => req.destroy(new Error(`no answer for ${path}`)));
    req.on('error', fail);
    req.end();
  });
}

const server = await serve(site, 0);
const port = server.address().port;
let failed = 0;
try {
  for (const [path, body] of cases) {
    const got = await get(port, path);
    const ok = body === null ? (got.status === 403 || got.status === 404) && got.body === '' : got.status === 200 && got.body === body;
    if (!ok) failed += 1;
    const wanted = body === null ? 'refused' : `"${body}"`;
    console.log(`${ok ? 'ok' : 'FAILED'} ${path}: ${got.status}${ok ? '' : ` (wanted ${wanted}, got "${got.body}")`}`);
  }
} finally {
  server.close();
  rmSync(base, { recursive: true, force: true });
}
process.exit(failed === 0 ? 0 : 1);
