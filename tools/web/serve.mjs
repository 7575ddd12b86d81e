// Serves a folder on 127.0.0.1 for the page: plain files, the types a
// browser needs (wasm above all), nothing outside the folder: only regular
// files whose real path, symbolic links followed, lies inside it. The
// server keeps a list of what it sent (server.sent: path and bytes), for
// the browser test's count of what reaches a player, and answers a path in
// server.failOnce with 503 the next time it is asked for.
//   node serve.mjs FOLDER [PORT]    (PORT 0: any free one; the address is printed)
import { createServer } from 'node:http';
import { readFile, realpath, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';

const inside = (root, file) => file === root || file.startsWith(root + sep);

// The real path of a regular file inside the real root, or null.
async function servable(realRoot, file) {
  try {
    const real = await realpath(file);
    if (!inside(realRoot, real)) return null;
    return (await stat(real)).isFile() ? real : null;
  } catch {
    return null;
  }
}

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.mp3': 'audio/mpeg', '.wav': 'audio/wav',
  '.ogg': 'audio/ogg', '.webmanifest': 'application/manifest+json',
};

export async function serve(folder, port = 0) {
  const root = resolve(folder);
  const realRoot = await realpath(root);
  const server = createServer(async (req, res) => {
    let path;
    try {
      path = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (server.failOnce.delete(path)) {
      res.writeHead(503).end();
      return;
    }
    if (path.endsWith('/')) path += 'index.html';
    const file = normalize(join(root, path));
    if (!inside(root, file)) {
      res.writeHead(403).end();
      return;
    }
    const real = await servable(realRoot, file);
    if (real === null) {
      res.writeHead(404).end();
      return;
    }
    try {
      const body = await readFile(real);
      res.writeHead(200, {
        'Content-Type': types[extname(file)] || 'application/octet-stream',
        'Content-Length': body.length,
        'Cache-Control': 'no-cache',
      });
      res.end(body);
      server.sent.push({ path, bytes: body.length });
    } catch {
      res.writeHead(404).end();
    }
  });
  server.sent = [];
  server.failOnce = new Set();
  return new Promise((ok) => server.listen(port, '127.0.0.1', () => ok(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const folder = process.argv[2];
  if (!folder) {
    console.error('usage: node serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const server = await serve(folder, Number(process.argv[3] || 8080));
  console.log(`Fryvale is served at http://127.0.0.1:${server.address().port}/`);
}
