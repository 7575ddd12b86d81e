// The browser side of the web backend, loaded ahead of the compiled engine
// (--pre-js). It owns the canvas, pictures, label text, sound, the page's
// events and the save folder on IndexedDB; the engine calls in through the
// functions of web_calls.cpp and is called back through its exports.
//
// Drawing is Canvas 2D: every draw gets the node's full transform, so
// rotation, skew and mirroring come for free; a tint is a multiplied copy of
// the picture kept per colour; additive particles use "lighter".

var FV = {
  canvas: null,
  ctx: null,
  scale: 1,        // canvas pixels per game point
  winW: 1024,
  winH: 768,
  handles: [null], // pictures and label canvases; 0 is "none"
  fonts: {},       // font file name -> CSS family
  started: false,
  placed: '',      // the canvas's size and place, as last set
  frames: 0,       // frames drawn (the page's test waits on it)

  log: function (text) { console.log(text); },
  // The game's state as fryvale-sim dumps it, with only the fields named
  // (an array of names) or all of them.
  dump: function (names) {
    var list = allocateUTF8((names || []).join(' '));
    try {
      return JSON.parse(UTF8ToString(Module['_fryvale_web_dump'](list)));
    } finally {
      _free(list);
    }
  },

  // The session so far as a scenario that fryvale-sim replays to the state
  // the page is in now (its first line gives the runner's command line).
  record: function () {
    return Module['_fryvale_web_record'] ? UTF8ToString(Module['_fryvale_web_record']()) : '';
  },

  // ---- start-up: save folder, fonts, save lock; then the engine begins ----
  boot: function () {
    FV.canvas = document.getElementById('game');
    FV.ctx = FV.canvas.getContext('2d');
    FV.listen();
    FS.mkdir('/save');
    FS.mount(IDBFS, {}, '/save');
    var loaded = new Promise(function (resolve) {
      FS.syncfs(true, function (err) {
        if (err) FV.log('save folder could not be read from the browser storage (' + err + '); starting fresh');
        resolve();
      });
    });
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().then(function (granted) {
        FV.log(granted ? 'browser storage: kept until the player clears it'
                       : 'browser storage: may be cleared by the browser when space runs low');
      }, function () {});
    }
    Promise.all([loaded, FV.loadFonts(), FV.takeSaveLock(), FV.shape.landscape()]).then(function (r) {
      var owner = r[2];
      FV.save.owner = owner;
      if (!owner) FV.notice('The game is open in another tab: this one plays without saving.');
      FV.started = true;
      // The game lays itself out once, for the page as it is now.
      Module._fryvale_web_begin(owner ? 1 : 0, window.innerWidth, window.innerHeight);
      FV.showing();
      setInterval(FV.wake.update, FV.wake.LOOK_MS);
    });
  },

  // ---- the screen kept awake while a level is being played ----
  // The game says when it wants it (a level running: not paused, no result
  // yet, the page seen); the lock is asked for then and released as soon as
  // it does not. The browser itself drops the lock when the page is hidden;
  // it is asked for again when the page is back.
  wake: {
    LOOK_MS: 250,
    lock: null,
    asking: false,
    refused: false,
    update: function () {
      var W = FV.wake;
      if (!FV.started || !navigator.wakeLock) return;
      var wanted = !document.hidden && Module._fryvale_web_wants_awake() === 1;
      if (wanted && !W.lock && !W.asking) {
        W.asking = true;
        navigator.wakeLock.request('screen').then(function (lock) {
          W.asking = false;
          W.lock = lock;
          lock.addEventListener('release', function () { if (W.lock === lock) W.lock = null; });
          W.update();
        }, function (e) {
          W.asking = false;
          if (!W.refused) FV.log('the screen may go dark during a level: ' + e);
          W.refused = true;
        });
      } else if (!wanted && W.lock) {
        var lock = W.lock;
        W.lock = null;
        lock.release();
      }
    }
  },

  // ---- the page's shape ----
  // The game's design is landscape: it starts only once the page is wider
  // than it is tall, as the start-up rule would otherwise take the portrait
  // branch, and it is paused while the page is turned to portrait. The page
  // shows its turn message while the body has the class "portrait".
  shape: {
    portrait: false,
    watching: false,
    waiting: [],  // called once the page is in landscape
    check: function () {
      var S = FV.shape;
      S.portrait = window.innerWidth <= window.innerHeight;
      document.body.classList.toggle('portrait', S.portrait);
      if (!S.portrait) S.waiting.splice(0).forEach(function (f) { f(); });
      FV.showing();
    },
    // Resolves once the page is in landscape.
    landscape: function () {
      var S = FV.shape;
      if (!S.watching) {
        S.watching = true;
        window.addEventListener('resize', S.check);
        window.addEventListener('orientationchange', S.check);
        S.check();
      }
      return new Promise(function (resolve) {
        if (S.portrait) S.waiting.push(resolve); else resolve();
      });
    }
  },

  // Tells the game whether it is seen: hidden or turned, it is paused.
  showing: function () {
    if (!FV.started) return;
    Module._fryvale_web_visibility(document.hidden || FV.shape.portrait ? 0 : 1);
  },

  // One tab at a time owns the save: the lock is held until the tab goes.
  // A page being reloaded may still hold it for a moment, so it is asked
  // for a few times before another tab is taken to own it.
  takeSaveLock: function () {
    if (!navigator.locks) return Promise.resolve(true);
    return new Promise(function (resolve) {
      var tries = 0;
      function ask() {
        navigator.locks.request('fryvale-save', { ifAvailable: true }, function (lock) {
          if (!lock) {
            if (++tries < 10) setTimeout(ask, 100);
            else resolve(false);
            return null;
          }
          resolve(true);
          return new Promise(function () {});
        });
      }
      ask();
    });
  },

  notice: function (text) {
    var n = document.getElementById('notice');
    if (!n) return;
    n.textContent = text;
    n.style.display = 'block';
  },

  // Every font file of the asset folder, by content (TrueType / OpenType).
  loadFonts: function () {
    var waits = [];
    var names = FS.readdir('/assets');
    for (var i = 0; i < names.length; i++) {
      var name = names[i];
      var path = '/assets/' + name;
      if (!FS.isFile(FS.stat(path).mode)) continue;
      var bytes = FS.readFile(path);
      if (bytes.length < 4) continue;
      var tag = (bytes[0] << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3]) >>> 0;
      if (tag !== 0x00010000 && tag !== 0x4f54544f && tag !== 0x74727565) continue;
      var family = 'fryvale-font-' + Object.keys(FV.fonts).length;
      FV.fonts[name] = family;
      var face = new FontFace(family, bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length));
      document.fonts.add(face);
      waits.push(face.load().catch(function (e) { FV.log('a font could not be loaded: ' + e); }));
    }
    return Promise.all(waits);
  },

  // ---- the page's events ----
  pointers: {},
  listen: function () {
    var c = FV.canvas;
    var ids = FV.pointers;
    function fingerId(e, create) {
      if (e.pointerId in ids) return ids[e.pointerId];
      if (!create) return -1;
      var used = {};
      for (var k in ids) used[ids[k]] = true;
      var id = 0;
      while (used[id]) id++;
      ids[e.pointerId] = id;
      return id;
    }
    function send(kind, e) {
      if (!FV.started) return;
      var id = fingerId(e, kind === 0);
      if (id < 0) return;
      // The engine carries the page's device pixels into the frame.
      Module._fryvale_web_touch(kind, id, e.clientX * FV.dpr, e.clientY * FV.dpr);
      if (kind === 2) delete ids[e.pointerId];
    }
    c.addEventListener('pointerdown', function (e) {
      FV.audio.unlock();
      if (e.pointerType === 'mouse' && e.button !== 0) return;
      c.setPointerCapture(e.pointerId);
      send(0, e);
      e.preventDefault();
    });
    c.addEventListener('pointermove', function (e) { send(1, e); });
    c.addEventListener('pointerup', function (e) { send(2, e); });
    c.addEventListener('pointercancel', function (e) { send(2, e); });
    window.addEventListener('keydown', function () { FV.audio.unlock(); });
    window.addEventListener('keyup', function (e) {
      // The browser's own back (and a phone's back gesture) stay the browser's.
      var which = { Backspace: 0, Escape: 1, p: 2, P: 2 }[e.key];
      if (FV.started && which !== undefined) Module._fryvale_web_key(which);
    });
    document.addEventListener('visibilitychange', function () {
      if (!FV.started) return;
      FV.showing();
      FV.wake.update();
      if (document.hidden) FV.save.writeBack();
    });
    window.addEventListener('pagehide', function () {
      if (FV.started) FV.save.writeBack();
    });
  },

  // ---- the frame ----
  // The engine fits the frame into the page's device pixels and places the
  // canvas there; the canvas has those pixels under it, so the picture
  // stays sharp.
  dpr: 1,
  pagePixels: function () {
    FV.dpr = window.devicePixelRatio || 1;
    return [Math.max(1, Math.round(window.innerWidth * FV.dpr)), Math.max(1, Math.round(window.innerHeight * FV.dpr))];
  },
  placeCanvas: function (x, y, w, h, scale) {
    var c = FV.canvas;
    FV.scale = scale;
    var place = [x, y, w, h, FV.dpr].join();
    if (place === FV.placed) return;
    // Only when the page or its density changed (a turned phone, a zoom).
    FV.placed = place;
    c.width = Math.max(1, w);
    c.height = Math.max(1, h);
    c.style.width = w / FV.dpr + 'px';
    c.style.height = h / FV.dpr + 'px';
    c.style.left = x / FV.dpr + 'px';
    c.style.top = y / FV.dpr + 'px';
  },
  beginFrame: function (winW, winH) {
    FV.frameStart = performance.now();
    FV.winW = winW;
    FV.winH = winH;
    FV.frames++;
    if (FV.copiesFor !== FV.placed) {
      // Every picture is drawn at a new size now.
      FV.dropCopies();
      FV.copiesFor = FV.placed;
    }
    var g = FV.ctx;
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.globalAlpha = 1;
    g.globalCompositeOperation = 'source-over';
    g.fillStyle = '#000';
    g.fillRect(0, 0, FV.canvas.width, FV.canvas.height);
    return FV.scale;
  },

  // The main thread's time of the last frames, for the page's test, and
  // (when asked) the draws of one frame, to replay them plainly beside.
  FRAME_TIMES: 240,
  frameTimes: [],
  endFrame: function () {
    // Timed with the pixels really drawn, as the replay below is.
    if (FV.timing) FV.ctx.getImageData(0, 0, 1, 1);
    FV.frameTimes.push(performance.now() - FV.frameStart);
    if (FV.frameTimes.length > FV.FRAME_TIMES) FV.frameTimes.shift();
    if (FV.recording) {
      FV.recorded = FV.recording;
      FV.recording = null;
    }
    if (FV.copiedPixels > FV.MOST_COPIED_PIXELS) FV.dropCopies();
    if (FV.frames % 60 === 0) {
      for (var key in FV.copyFrames) if (FV.copyFrames[key] < FV.frames - 1) delete FV.copyFrames[key];
    }
  },
  // The next frame's draws are kept (FV.record() is the session's scenario).
  recordDraws: function () { FV.recording = []; FV.recorded = null; },
  // Draws the recorded frame times over as a newcomer would, each picture
  // scaled and tinted by the canvas as it goes; the median time a frame.
  replayPlainly: function (times) {
    var g = FV.ctx, took = [];
    for (var k = 0; k < times; k++) {
      var start = performance.now();
      g.setTransform(1, 0, 0, 1, 0, 0);
      g.globalAlpha = 1;
      g.globalCompositeOperation = 'source-over';
      g.fillStyle = '#000';
      g.fillRect(0, 0, FV.canvas.width, FV.canvas.height);
      FV.recorded.forEach(function (d) {
        g.setTransform(d.m[0], d.m[1], d.m[2], d.m[3], d.m[4], d.m[5]);
        g.globalAlpha = d.a / 255;
        g.globalCompositeOperation = d.additive ? 'lighter' : 'source-over';
        g.drawImage(d.src, d.sx, d.sy, d.sw, d.sh, d.x, d.y, d.w, d.h);
      });
      g.getImageData(0, 0, 1, 1);  // the pixels are really drawn
      took.push(performance.now() - start);
    }
    return FV.median(took);
  },
  median: function (values) {
    var v = values.slice().sort(function (a, b) { return a - b; });
    return v.length ? v[Math.floor(v.length / 2)] : 0;
  },

  // ---- pictures kept at their drawn size ----
  // The canvas scales and smooths a picture on every draw; a copy already at
  // its drawn size (and tint) is a plain copy of pixels. Made the second
  // frame running that a picture's part is drawn upright at one size; all go
  // when the canvas changes size or they hold too many pixels.
  MOST_COPIED_PIXELS: 8 * 1024 * 1024,
  copiedPixels: 0,
  copyFrames: {},
  dropCopies: function () {
    FV.handles.forEach(function (p) { if (p) p.copies = {}; });
    FV.copyFrames = {};
    FV.copiedPixels = 0;
  },
  copyOf: function (p, h, img, tint, sx, sy, sw, sh, w, hgt, flipX, flipY) {
    var key = [h, tint, sx, sy, sw, sh, w, hgt, flipX, flipY].join();
    if (!p.copies) p.copies = {};
    var copy = p.copies[key];
    if (copy) return copy;
    var seen = FV.copyFrames[key];
    FV.copyFrames[key] = FV.frames;
    if (seen !== FV.frames - 1) return null;
    copy = document.createElement('canvas');
    copy.width = w;
    copy.height = hgt;
    var x = copy.getContext('2d');
    x.setTransform(flipX ? -1 : 1, 0, 0, flipY ? -1 : 1, flipX ? w : 0, flipY ? hgt : 0);
    x.drawImage(img, sx, sy, sw, sh, 0, 0, w, hgt);
    p.copies[key] = copy;
    FV.copiedPixels += w * hgt;
    return copy;
  },

  veil: function (alpha) {
    var g = FV.ctx;
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.globalAlpha = alpha;
    g.globalCompositeOperation = 'source-over';
    g.fillStyle = '#000';
    g.fillRect(0, 0, FV.canvas.width, FV.canvas.height);
  },

  // ---- pictures ----
  // A picture decodes from the packaged file; its hd twin (assets/hd/NAME)
  // is fetched only once the picture is drawn enlarged, and used only if it
  // is the same picture at a larger size.
  HD_DENSITY: 1.1,
  picture: function (path, name) {
    var p = { kind: 'picture', path: path, name: name, image: null, failed: false, hd: null, hdAsked: false, tints: {} };
    try {
      var bytes = FS.readFile(path);
      createImageBitmap(new Blob([bytes], { type: 'image/png' })).then(function (img) { p.image = img; },
        function () { p.failed = true; FV.log('picture "' + name + '" could not be read; drawing a placeholder'); });
    } catch (e) {
      p.failed = true;
      FV.log('picture "' + name + '" could not be read; drawing a placeholder');
    }
    FV.handles.push(p);
    return FV.handles.length - 1;
  },
  askTwin: function (p) {
    p.hdAsked = true;
    fetch('assets/hd/' + encodeURIComponent(p.name)).then(function (r) {
      if (!r.ok) throw new Error('HTTP ' + r.status);
      return r.blob();
    }).then(function (b) { return createImageBitmap(b); }).then(function (img) {
      var ready = function () {
        var ratio = img.width / p.image.width;
        if (ratio > 1 && Math.abs(img.height - p.image.height * ratio) <= 1) {
          p.hd = img;
          p.tints = {};
        } else {
          FV.log('hd picture "' + p.name + '" is ' + img.width + 'x' + img.height + ', not an enlargement; drawing the picture as it is');
        }
      };
      if (p.image) ready();
    }).catch(function () {});
  },
  drop: function (h) {
    if (h > 0 && h < FV.handles.length) FV.handles[h] = null;
  },
  labelWidth: function (h) {
    var p = FV.handles[h];
    return p && p.kind === 'label' ? p.canvas.width : 0;
  },

  // What to draw for a handle at a density: an image or canvas, or null
  // while it is loading; 'placeholder' for a picture that cannot be read.
  source: function (h, density) {
    var p = FV.handles[h];
    if (!p) return null;
    if (p.kind === 'label') return p.canvas;
    if (p.failed) return 'placeholder';
    if (!p.image) return null;
    if (density > FV.HD_DENSITY && !p.hdAsked) FV.askTwin(p);
    return p.hd || p.image;
  },

  tinted: function (p, src, r, g, b) {
    if (r === 255 && g === 255 && b === 255) return src;
    var key = r + ',' + g + ',' + b + (src === p.hd ? 'h' : '');
    var t = p.tints[key];
    if (t) return t;
    t = document.createElement('canvas');
    t.width = src.width;
    t.height = src.height;
    var x = t.getContext('2d');
    x.drawImage(src, 0, 0);
    x.globalCompositeOperation = 'multiply';
    x.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    x.fillRect(0, 0, t.width, t.height);
    x.globalCompositeOperation = 'destination-in';
    x.drawImage(src, 0, 0);
    if (Object.keys(p.tints).length > 256) p.tints = {};
    p.tints[key] = t;
    return t;
  },

  // The engine has already given a known placeholder (handle 0) its grey;
  // a picture that turned out unreadable gets the same grey here.
  placeholderColour: function (h, r, g, b) {
    var k = h === 0 ? 1 : 200 / 255;
    return 'rgb(' + Math.round(r * k) + ',' + Math.round(g * k) + ',' + Math.round(b * k) + ')';
  },

  // Part (u0,v0)-(u1,v1) of a picture onto the rectangle x,y,w,h of the
  // drawing space that the transform maps to canvas pixels (y down, the
  // picture's top row at y).
  draw: function (h, density, m, u0, v0, u1, v1, x, y, w, hgt, r, g, b, a, additive) {
    var src = FV.source(h, density);
    if (src === null && h !== 0) return;
    var c = FV.ctx;
    c.setTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
    c.globalAlpha = a / 255;
    c.globalCompositeOperation = additive ? 'lighter' : 'source-over';
    if (h === 0 || src === 'placeholder') {
      c.fillStyle = FV.placeholderColour(h, r, g, b);
      c.fillRect(x, y, w, hgt);
      return;
    }
    var p = FV.handles[h];
    var img = p.kind === 'label' ? src : FV.tinted(p, src, r, g, b);
    var sw = src.width, sh = src.height;
    var sx = u0 * sw, sy = v0 * sh, sWidth = (u1 - u0) * sw, sHeight = (v1 - v0) * sh;
    if (sWidth <= 0 || sHeight <= 0) return;
    if (FV.recording) {
      FV.recording.push({ src: src, m: Array.from(m), sx: sx, sy: sy, sw: sWidth, sh: sHeight, x: x, y: y, w: w, h: hgt,
                          a: a, additive: additive });
    }
    if (m[1] === 0 && m[2] === 0) {
      // Upright: the copy at the drawn size, on whole pixels.
      var left = Math.round(m[0] * x + m[4]), right = Math.round(m[0] * (x + w) + m[4]);
      var top = Math.round(m[3] * y + m[5]), bottom = Math.round(m[3] * (y + hgt) + m[5]);
      var cw = Math.abs(right - left), ch = Math.abs(bottom - top);
      var tint = (src === p.hd ? 'h' : '') + (img === src ? '' : r + ',' + g + ',' + b);
      var copy = cw > 0 && ch > 0 ? FV.copyOf(p, h, img, tint, Math.round(sx), Math.round(sy), Math.round(sWidth),
                                             Math.round(sHeight), cw, ch, right < left, bottom < top) : null;
      if (copy) {
        c.setTransform(1, 0, 0, 1, 0, 0);
        c.drawImage(copy, Math.min(left, right), Math.min(top, bottom));
        return;
      }
    }
    c.drawImage(img, sx, sy, sWidth, sHeight, x, y, w, hgt);
  },

  // The clip of a radial bar: the polygon in the drawing space, then the
  // whole picture drawn through it.
  drawClipped: function (h, density, m, poly, w, hgt, r, g, b, a) {
    var src = FV.source(h, density);
    if (src === null && h !== 0) return;
    var c = FV.ctx;
    c.save();
    c.setTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
    c.beginPath();
    c.moveTo(poly[0], poly[1]);
    for (var i = 2; i < poly.length; i += 2) c.lineTo(poly[i], poly[i + 1]);
    c.closePath();
    c.clip();
    c.globalAlpha = a / 255;
    c.globalCompositeOperation = 'source-over';
    if (h === 0 || src === 'placeholder') {
      c.fillStyle = FV.placeholderColour(h, r, g, b);
      c.fillRect(0, 0, w, hgt);
    } else {
      c.drawImage(FV.tinted(FV.handles[h], src, r, g, b), 0, 0, src.width, src.height, 0, 0, w, hgt);
    }
    c.restore();
  },

  // ---- text ----
  fontFor: function (file, pixels) {
    var family = FV.fonts[file];
    return pixels + 'px ' + (family ? '"' + family + '"' : 'sans-serif');
  },
  metrics: function (g) {
    var m = g.measureText('Hg');
    var ascent = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : m.actualBoundingBoxAscent;
    var descent = m.fontBoundingBoxDescent !== undefined ? m.fontBoundingBoxDescent : m.actualBoundingBoxDescent;
    return { ascent: ascent, height: ascent + descent };
  },
  measureCanvas: null,
  // [widest line, height] in pixels at the font size given.
  measure: function (text, file, pixels) {
    if (!FV.measureCanvas) FV.measureCanvas = document.createElement('canvas').getContext('2d');
    var g = FV.measureCanvas;
    g.font = FV.fontFor(file, pixels);
    var lines = text.split('\n');
    var widest = 0;
    for (var i = 0; i < lines.length; i++) widest = Math.max(widest, g.measureText(lines[i]).width);
    return [widest, FV.metrics(g).height * lines.length];
  },
  // The lines of text broken at spaces so that each fits width pixels;
  // words are never split, so a word wider than that has a line of its own.
  wrapLines: function (g, paragraphs, width) {
    var lines = [];
    paragraphs.forEach(function (paragraph) {
      var line = null;
      paragraph.split(' ').forEach(function (word) {
        var longer = line === null ? word : line + ' ' + word;
        if (line !== null && g.measureText(longer).width > width) {
          lines.push(line);
          line = word;
        } else {
          line = longer;
        }
      });
      lines.push(line === null ? '' : line);
    });
    return lines;
  },
  // A label's text, outline under fill, on a canvas of its own. With a box
  // (boxW, boxH in pixels; 0 for none) the text wraps at the box's width and
  // is set from its top; the canvas is the box, widened evenly where a word
  // is wider than it.
  label: function (old, text, file, pixels, fill, outline, outlinePx, align, boxW, boxH) {
    if (old > 0) FV.drop(old);
    var c = document.createElement('canvas');
    var g = c.getContext('2d');
    g.font = FV.fontFor(file, pixels);
    var pad = outlinePx;
    var boxed = boxW > 0 && boxH > 0;
    var lines = text.split('\n');
    if (boxed) lines = FV.wrapLines(g, lines, boxW - 2 * pad);
    var widths = lines.map(function (l) { return g.measureText(l).width; });
    var widest = Math.max.apply(null, widths);
    var m = FV.metrics(g);
    if (boxed) {
      c.width = Math.max(1, Math.round(boxW), Math.ceil(widest + 2 * pad));
      c.height = Math.max(1, Math.round(boxH));
      widest = c.width - 2 * pad;
    } else {
      c.width = Math.max(1, Math.ceil(widest + 2 * pad));
      c.height = Math.max(1, Math.ceil(m.height * lines.length + 2 * pad));
    }
    g.font = FV.fontFor(file, pixels);
    g.textBaseline = 'alphabetic';
    g.lineJoin = 'round';
    for (var i = 0; i < lines.length; i++) {
      var x = pad + (align === 0 ? 0 : align === 2 ? widest - widths[i] : (widest - widths[i]) / 2);
      var y = pad + m.ascent + i * m.height;
      if (outlinePx > 0) {
        g.strokeStyle = outline;
        g.lineWidth = 2 * outlinePx;
        g.strokeText(lines[i], x, y);
      }
      g.fillStyle = fill;
      g.fillText(lines[i], x, y);
    }
    FV.handles.push({ kind: 'label', canvas: c });
    return FV.handles.length - 1;
  },

  // ---- sound ----
  audio: {
    context: null,
    music: null,     // {file, loop, source, startedAt, offset, paused}
    musicGain: null,
    effectsGain: null,
    buffers: {},     // file -> AudioBuffer | 'loading' | 'missing'
    waiting: {},     // file -> callbacks for when it is decoded
    effects: {},     // id -> source
    setUp: function () {
      var A = FV.audio;
      if (A.context) return true;
      var Ctx = window.AudioContext || window.webkitAudioContext;
      if (!Ctx) return false;
      A.context = new Ctx();
      A.musicGain = A.context.createGain();
      A.musicGain.connect(A.context.destination);
      A.effectsGain = A.context.createGain();
      A.effectsGain.connect(A.context.destination);
      return true;
    },
    // Browsers start sound only after the player's first touch or key.
    unlock: function () {
      var A = FV.audio;
      if (A.setUp() && A.context.state === 'suspended') A.context.resume();
    },
    // Sounds are fetched beside the page on first use and decoded by content.
    buffer: function (file, then) {
      var A = FV.audio;
      var b = A.buffers[file];
      if (b && b !== 'loading') { if (b !== 'missing') then(b); return; }
      (A.waiting[file] = A.waiting[file] || []).push(then);
      if (b === 'loading') return;
      A.buffers[file] = 'loading';
      fetch('assets/' + encodeURIComponent(file)).then(function (r) {
        if (!r.ok) throw new Error('HTTP ' + r.status);
        return r.arrayBuffer();
      }).then(function (data) {
        return new Promise(function (ok, fail) { A.context.decodeAudioData(data, ok, fail); });
      }).then(function (buf) {
        A.buffers[file] = buf;
        var w = A.waiting[file] || [];
        delete A.waiting[file];
        w.forEach(function (f) { f(buf); });
      }).catch(function (e) {
        A.buffers[file] = 'missing';
        delete A.waiting[file];
        FV.log('sound "' + file + '" could not be played (' + e + '); it stays silent');
      });
    },
    playMusic: function (file, loop) {
      var A = FV.audio;
      if (!A.setUp()) return;
      A.stopMusic();
      var m = { file: file, loop: loop, source: null, startedAt: 0, offset: 0, paused: false };
      A.music = m;
      A.buffer(file, function (buf) { if (A.music === m && !m.paused) A.startMusic(m, buf, 0); });
    },
    startMusic: function (m, buf, offset) {
      var A = FV.audio;
      var s = A.context.createBufferSource();
      s.buffer = buf;
      s.loop = m.loop;
      s.connect(A.musicGain);
      s.start(0, offset % buf.duration);
      m.source = s;
      m.buf = buf;
      m.startedAt = A.context.currentTime - offset;
    },
    stopMusic: function () {
      var A = FV.audio;
      if (A.music && A.music.source) { try { A.music.source.stop(); } catch (e) {} }
      A.music = null;
    },
    pauseMusic: function () {
      var A = FV.audio, m = A.music;
      if (!m || m.paused) return;
      m.paused = true;
      if (m.source) {
        m.offset = A.context.currentTime - m.startedAt;
        try { m.source.stop(); } catch (e) {}
        m.source = null;
      }
    },
    resumeMusic: function () {
      var A = FV.audio, m = A.music;
      if (!m || !m.paused) return;
      m.paused = false;
      if (m.buf) A.startMusic(m, m.buf, m.offset);
      else A.buffer(m.file, function (buf) { if (A.music === m && !m.paused && !m.source) A.startMusic(m, buf, 0); });
    },
    setVolume: function (which, v) {
      var A = FV.audio;
      if (!A.setUp()) return;
      (which === 0 ? A.musicGain : A.effectsGain).gain.value = v;
    },
    nextId: 1,
    playEffect: function (file, loop, pitch, pan, gain) {
      var A = FV.audio;
      if (!A.setUp()) return 0;
      var id = A.nextId++;
      var asked = performance.now();
      A.buffer(file, function (buf) {
        // An effect that arrives late would sound out of place.
        if (performance.now() - asked > 500) return;
        var s = A.context.createBufferSource();
        s.buffer = buf;
        s.loop = loop;
        s.playbackRate.value = pitch;
        var g = A.context.createGain();
        g.gain.value = gain;
        var node = s;
        if (A.context.createStereoPanner) {
          var p = A.context.createStereoPanner();
          p.pan.value = pan;
          s.connect(p);
          node = p;
        }
        node.connect(g);
        g.connect(A.effectsGain);
        A.effects[id] = s;
        s.onended = function () { delete A.effects[id]; };
        s.start();
      });
      return id;
    },
    stopEffects: function () {
      var A = FV.audio;
      for (var id in A.effects) { try { A.effects[id].stop(); } catch (e) {} }
      A.effects = {};
    }
  },

  // ---- the save on IndexedDB ----
  // One write-back at a time; writes that come in meanwhile are written by
  // one more write-back when it is done. Only the tab that owns the save
  // writes: another tab's copy of the folder is as old as its opening and
  // would undo the owner's progress.
  save: {
    owner: false,
    busy: false,
    again: false,
    writes: 0,
    writeBack: function () {
      var S = FV.save;
      if (!S.owner) return;
      if (S.busy) { S.again = true; return; }
      S.busy = true;
      S.again = false;
      FS.syncfs(false, function (err) {
        S.busy = false;
        S.writes++;
        if (err) FV.log('save could not be written to the browser storage (' + err + ')');
        if (S.again) S.writeBack();
      });
    }
  }
};

