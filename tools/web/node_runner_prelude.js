// The runner under Node: emscripten's loader would fetch() the .wasm beside
// it, and Node's fetch takes no file path, so the module is read from disk.
Module['wasmBinary'] = require('fs').readFileSync(require('path').join(__dirname, 'fryvale-sim.wasm'));
