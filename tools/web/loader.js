// The page's start before the game: the service worker first (a new build
// that is waiting takes over now, before anything of the old one loads),
// then the game's program and data downloaded with a bar that counts the
// bytes against the responses' lengths, then the game's script, which is
// handed both. A download that fails says so, with a button to try again.
(function () {
  'use strict';
  var LARGE = ['fryvale.wasm', 'fryvale.data'];
  // How long a first visit waits for its new worker to take the page.
  var WORKER_WAIT_MS = 5000;
  // How long a start waits for a new build's worker to take over before it
  // starts again anyway: Chromium lets the old worker go only once its page
  // is gone, so the start again is what hands over.
  var TAKE_OVER_WAIT_MS = 500;
  // How long the start again waits for the new build to take the page, if
  // the old worker still served it; past that it plays the old build.
  var FINISH_TAKE_OVER_MS = 15000;
  var fetched = {};  // file -> ArrayBuffer
  var loaded = {}, lengths = {};

  var $ = function (id) { return document.getElementById(id); };

  function megabytes(n) { return (n / 1e6).toFixed(1) + ' MB'; }

  function showProgress() {
    var got = 0, total = 0, known = true;
    LARGE.forEach(function (f) {
      got += loaded[f] || 0;
      if (lengths[f]) total += lengths[f]; else known = false;
    });
    var fraction = known && total > 0 ? Math.min(1, got / total) : 0;
    $('loading-bar').style.width = (100 * fraction).toFixed(1) + '%';
    $('loading-amount').textContent = known && total > 0 ? megabytes(got) + ' of ' + megabytes(total) : megabytes(got);
  }

  function showFailure(reason) {
    console.log('the game could not be loaded: ' + reason);
    $('loading-failed').hidden = false;
    $('loading-reason').textContent = String(reason);
  }

  // One file, read as it comes so the bar moves.
  function download(file) {
    return fetch(file).then(function (r) {
      if (!r.ok) throw new Error(file + ': the server answered ' + r.status);
      lengths[file] = Number(r.headers.get('Content-Length')) || 0;
      if (!r.body || !r.body.getReader) return r.arrayBuffer();
      var reader = r.body.getReader(), parts = [], size = 0;
      var read = function () {
        return reader.read().then(function (step) {
          if (step.done) {
            var whole = new Uint8Array(size), at = 0;
            parts.forEach(function (p) { whole.set(p, at); at += p.length; });
            return whole.buffer;
          }
          parts.push(step.value);
          size += step.value.length;
          loaded[file] = size;
          showProgress();
          return read();
        });
      };
      return read();
    }).then(function (bytes) {
      fetched[file] = bytes;
      loaded[file] = bytes.byteLength;
      if (!lengths[file]) lengths[file] = bytes.byteLength;
      showProgress();
    });
  }

  function startGame() {
    Module.getPreloadedPackage = function () {
      var data = fetched['fryvale.data'];
      fetched['fryvale.data'] = null;
      return data;
    };
    Module.instantiateWasm = function (imports, done) {
      WebAssembly.instantiate(fetched['fryvale.wasm'], imports).then(function (r) {
        fetched['fryvale.wasm'] = null;
        done(r.instance, r.module);
      }, showFailure);
      return {};
    };
    var script = document.createElement('script');
    script.src = 'fryvale.js';
    script.onerror = function () {
      script.remove();
      showFailure('fryvale.js could not be fetched');
    };
    document.body.appendChild(script);
  }

  function load() {
    $('loading-failed').hidden = true;
    var missing = LARGE.filter(function (f) { return !fetched[f]; });
    Promise.all(missing.map(download)).then(startGame, function (e) {
      showFailure(e && e.message ? e.message : e);
    });
  }

  // A first visit lets its new worker take the page before downloading, so
  // that what it downloads is kept for playing offline.
  function waitForWorker(registration) {
    var workers = navigator.serviceWorker;
    if (!registration || workers.controller) return Promise.resolve();
    return new Promise(function (resolve) {
      workers.addEventListener('controllerchange', resolve);
      var installing = registration.installing || registration.waiting;
      if (installing) {
        installing.addEventListener('statechange', function () {
          if (installing.state === 'redundant') resolve();
        });
      }
      setTimeout(resolve, WORKER_WAIT_MS);
    });
  }

  // The new build's worker that is to take the page from the old one: still
  // waiting, or already activating.
  function newBuild(registration) {
    if (registration.waiting) return registration.waiting;
    var active = registration.active;
    return active && active.state === 'activating' ? active : null;
  }

  function whenTakenOver(worker, then) {
    if (worker.state === 'activated') {
      then();
      return;
    }
    worker.addEventListener('statechange', function () { if (worker.state === 'activated') then(); });
    navigator.serviceWorker.addEventListener('controllerchange', then);
  }

  function serviceWorker() {
    if (!('serviceWorker' in navigator)) return Promise.resolve();
    var workers = navigator.serviceWorker;
    // A new build's worker that takes over while this start is still
    // loading the old build: start again on the new one, so the two are not
    // mixed. Once the game runs it plays on; the next start is the new one.
    if (workers.controller) {
      workers.addEventListener('controllerchange', function () {
        if (!(window.FV && FV.started)) location.reload();
      });
    }
    return workers.getRegistration().then(function (registration) {
      var tookOver = sessionStorage.getItem('fryvale-took-over') === '1';
      sessionStorage.removeItem('fryvale-took-over');
      var next = registration && workers.controller && newBuild(registration);
      if (next && !tookOver) {
        // A new build is ready: it takes over and the page starts again on it.
        sessionStorage.setItem('fryvale-took-over', '1');
        return new Promise(function () {
          var again = function () { location.reload(); };
          // The browser may let the old worker finish what it is doing
          // first; the page waits for that, but not for ever.
          whenTakenOver(next, again);
          setTimeout(again, TAKE_OVER_WAIT_MS);
          next.postMessage('take-over');
        });
      }
      if (next) {
        // Started again before the new build had the page, so the old worker
        // served it; this start keeps it busy with nothing more, so the new
        // one takes over now, and the page starts again on it.
        return new Promise(function (resolve) {
          whenTakenOver(next, function () { location.reload(); });
          setTimeout(resolve, FINISH_TAKE_OVER_MS);
          next.postMessage('take-over');
        });
      }
      return workers.register('sw.js').then(function (registration) {
        // Played from the cache: a new build is looked for now, to be ready
        // for the next start (offline the look simply fails).
        if (workers.controller) registration.update().catch(function () {});
        return waitForWorker(registration);
      }, function (e) {
        console.log('no offline play: the service worker could not be registered (' + e + ')');
      });
    }).catch(function (e) {
      console.log('no offline play: ' + e);
    });
  }

  $('loading-retry').addEventListener('click', load);
  serviceWorker().then(load);
})();
