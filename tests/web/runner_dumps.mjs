// The headless runner built to WebAssembly and run under Node against the
// native one: every scenario in runner_scenarios/, once for each of its
// "# run: OPTIONS" lines, through both; their dump lines, messages and exit
// status must be the same byte for byte.
//   node runner_dumps.mjs NATIVE_RUNNER WASM_RUNNER_JS ASSET_DIR
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { spawnSync } from 'node:child_process';

const [nativeRunner, wasmRunner, assets] = process.argv.slice(2);
if (!nativeRunner || !wasmRunner || !assets) {
  console.error('usage: node runner_dumps.mjs NATIVE_RUNNER WASM_RUNNER_JS ASSET_DIR');
  process.exit(2);
}
const scenarios = join(dirname(fileURLToPath(import.meta.url)), 'runner_scenarios');

function run(command, args) {
  const r = spawnSync(command, args, { encoding: 'utf8', maxBuffer: 256 << 20 });
  if (r.error) throw r.error;
  return { status: r.status, out: r.stdout, err: r.stderr };
}

// Every number, string, true/false and null in the dump lines.
function countValues(text) {
  let n = 0;
  const walk = (v) => {
    if (v !== null && typeof v === 'object') Object.values(v).forEach(walk);
    else n++;
  };
  for (const line of text.split('\n')) if (line) walk(JSON.parse(line));
  return n;
}

function firstDifference(a, b) {
  const la = a.split('\n'), lb = b.split('\n');
  for (let i = 0; i < Math.max(la.length, lb.length); i++) {
    if (la[i] !== lb[i]) {
      const x = la[i] ?? '', y = lb[i] ?? '';
      let c = 0;
      while (c < x.length && x[c] === y[c]) c++;
      return `line ${i + 1}, at ${c}: native ...${x.slice(Math.max(0, c - 60), c + 60)}... wasm ...${y.slice(Math.max(0, c - 60), c + 60)}...`;
    }
  }
  return 'none';
}

let passed = 0, failed = 0, values = 0;
for (const file of readdirSync(scenarios).filter((f) => f.endsWith('.txt')).sort()) {
  const path = join(scenarios, file);
  const runs = readFileSync(path, 'utf8').split('\n').filter((l) => l.startsWith('# run:'));
  for (const line of runs.length ? runs : ['# run:']) {
    const options = line.slice('# run:'.length).trim().split(/\s+/).filter(Boolean);
    const args = [...options, '--assets', assets, path];
    const name = `${file} ${options.join(' ')}`.trim();
    const native = run(nativeRunner, args);
    const wasm = run(process.execPath, [wasmRunner, ...args]);
    const problems = [];
    if (native.status !== wasm.status) problems.push(`exit status native ${native.status}, wasm ${wasm.status}`);
    if (native.err !== wasm.err) problems.push(`messages differ: native ${JSON.stringify(native.err)}, wasm ${JSON.stringify(wasm.err)}`);
    if (native.out !== wasm.out) problems.push(`dumps differ, first at ${firstDifference(native.out, wasm.out)}`);
    if (native.out.length === 0) problems.push('no dump printed');
    if (problems.length === 0) {
      const n = countValues(native.out);
      values += n;
      passed++;
      console.log(`ok - ${name}: ${native.out.split('\n').length - 1} dump lines, ${n} values the same (exit ${native.status})`);
    } else {
      failed++;
      console.log(`not ok - ${name}: ${problems.join('; ')}`);
    }
  }
}
console.log(`runner dumps: ${values} values compared`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 && passed > 0 ? 0 : 1);
