// The page around the game module: its canvas, sound, notifications and storage (window.wwPage,
// called from the module), the touches, keys and page events it hands to the game, the paced
// frame loop, the menu that exports and imports the save, the start (a start that fails says so
// and offers to try again) and the service worker's new version. one-game.js decides when this
// page may play (wwPage.play) and when it must stop (wwPage.stop).
'use strict';

(function () {
  const canvas = document.getElementById('game');
  // Desynchronized: a frame goes to the compositor by itself instead of with the page's own
  // frame, which costs the page's thread a third of each drawn frame without a GPU.
  const ctx = canvas.getContext('2d', { alpha: false, desynchronized: true });
  const menu = document.getElementById('menu');
  const probe = document.getElementById('safe-probe');
  const message = document.getElementById('message');
  const notice = document.getElementById('notice');
  const TEXT_FONT = '"DejaVu Sans", Roboto, "Helvetica Neue", Arial, sans-serif';
  const BACKDROP = '#faecd6'; // warm paper behind everything, as on the desktop

  function colour(r, g, b, a) {
    const c = (v) => Math.round(Math.min(1, Math.max(0, v)) * 255);
    return `rgba(${c(r)},${c(g)},${c(b)},${Math.min(1, Math.max(0, a))})`;
  }

  // ---- Drawing: the module's draw list, one call per command (page_calls.js) ----
  let dpr = 1;
  let clipDepth = 0;
  let font = '';
  const ascents = new Map();
  const pictures = new Map(); // path -> { image, ready }
  let picturesLoaded = 0; // counts the times every picture asked for had come
  let picturesComing = 0;

  function setFont(f) {
    if (f !== font) { ctx.font = f; font = f; }
  }
  function textFont(bold, size) { return (bold ? 'bold ' : '') + size + 'px ' + TEXT_FONT; }
  function metricsOf(bold, size) {
    const key = (bold ? 'b' : 'r') + size;
    let m = ascents.get(key);
    if (!m) {
      setFont(textFont(bold, size));
      const t = ctx.measureText('Hg');
      const ascent = t.fontBoundingBoxAscent ?? size * 0.93;
      const descent = t.fontBoundingBoxDescent ?? size * 0.24;
      m = { ascent, height: ascent + descent };
      ascents.set(key, m);
    }
    return m;
  }
  // The browser finds and opens the text's fonts at their first use: done while the module is on
  // its way, not in the first frame.
  setTimeout(() => {
    for (const bold of [false, true]) {
      const probe = offscreen(1, 1).getContext('2d');
      probe.font = textFont(bold, 16);
      probe.measureText('Hg');
      probe.fillText('Hg', 0, 0);
    }
  }, 0);
  function roundedPath(x, y, w, h, r) {
    ctx.beginPath();
    ctx.moveTo(x + r, y);
    ctx.arcTo(x + w, y, x + w, y + h, r);
    ctx.arcTo(x + w, y + h, x, y + h, r);
    ctx.arcTo(x, y + h, x, y, r);
    ctx.arcTo(x, y, x + w, y, r);
    ctx.closePath();
  }

  // Pictures kept between frames, as the desktop keeps textures: a blurred shadow, a word or an
  // picture at one size is drawn once and copied after that, far cheaper than drawing it anew
  // without a GPU. Each kind is forgotten all at once when it grows past its limit.
  class Kept {
    constructor(limit) { this.limit = limit; this.map = new Map(); }
    get(key, make) {
      let c = this.map.get(key);
      if (!c) {
        if (this.map.size >= this.limit) this.map.clear();
        c = make();
        this.map.set(key, c);
      }
      return c;
    }
  }
  const shadows = new Kept(400), words = new Kept(3000), glyphs = new Kept(600);
  function offscreen(w, h) {
    const c = document.createElement('canvas');
    c.width = Math.max(1, Math.ceil(w));
    c.height = Math.max(1, Math.ceil(h));
    return c;
  }

  const drawing = {
    begin(x, y, w, h) {
      ctx.save();
      ctx.beginPath();
      ctx.rect(x, y, w, h);
      ctx.clip();
      ctx.fillStyle = BACKDROP;
      ctx.fillRect(x, y, w, h);
      clipDepth = 0;
    },
    end() {
      while (clipDepth > 0) { ctx.restore(); clipDepth--; }
      ctx.restore();
      font = '';
    },
    fill(x, y, w, h, radius, r, g, b, a, blur, drop, shadow) {
      if (blur > 0) {
        // Only the shadow, outside the panel's shape: the panel covers its inside.
        const pw = Math.round(w), ph = Math.round(h), pad = Math.ceil(blur * 1.5);
        const key = `${pw}x${ph}r${radius.toFixed(1)}b${blur}d${drop}a${shadow.toFixed(3)}`;
        const kept = shadows.get(key, () => {
          const c = offscreen(pw + 2 * pad, ph + 2 * pad + drop);
          const g2 = c.getContext('2d');
          const far = pw + 2 * pad + 100; // the shape itself is drawn off the picture
          g2.shadowColor = `rgba(0,0,0,${shadow})`;
          g2.shadowBlur = blur;
          g2.shadowOffsetX = far;
          g2.shadowOffsetY = drop;
          g2.fillStyle = '#000';
          g2.beginPath();
          const sx = pad - far, sy = pad;
          if (radius >= 0.5) {
            g2.moveTo(sx + radius, sy);
            g2.arcTo(sx + pw, sy, sx + pw, sy + ph, radius);
            g2.arcTo(sx + pw, sy + ph, sx, sy + ph, radius);
            g2.arcTo(sx, sy + ph, sx, sy, radius);
            g2.arcTo(sx, sy, sx + pw, sy, radius);
            g2.closePath();
          } else {
            g2.rect(sx, sy, pw, ph);
          }
          g2.fill();
          return { canvas: c, pad };
        });
        ctx.drawImage(kept.canvas, Math.round(x) - kept.pad, Math.round(y) - kept.pad);
      }
      ctx.fillStyle = colour(r, g, b, a);
      if (radius >= 0.5) {
        roundedPath(x, y, w, h, radius);
        ctx.fill();
      } else {
        ctx.fillRect(x, y, w, h);
      }
    },
    // An SVG picture of the content fitted inside the rectangle, centred, keeping its shape, as
    // the desktop places it; its colours multiplied by (r, g, b); mirrored about the rectangle's
    // middle when `flip`. The browser draws the SVG itself at the size shown, once per size and
    // tint. `svg()` reads the file, in a task of its own after the frame that first drew it
    // (the start's first frame names them all); until the image has loaded nothing is drawn, and
    // picturesLoaded() tells the module to draw the frame again once all that were asked for
    // came (each one coming would have the whole screen drawn again). True when drawn.
    picture(path, svg, x, y, w, h, r, g, b, a, flip) {
      let source = pictures.get(path);
      if (!source) {
        source = { image: new Image(), ready: false };
        pictures.set(path, source);
        // Decoded ahead of its first drawing, which then does not hold up a frame.
        const came = () => { if (--picturesComing === 0) picturesLoaded++; };
        const ready = () => { source.ready = true; came(); };
        picturesComing++;
        source.image.onload = () => (source.image.decode ? source.image.decode().then(ready, ready) : ready());
        source.image.onerror = () => { console.error(`wildwend: cannot draw the picture ${path}`); came(); };
        setTimeout(() => {
          let text = '';
          try { text = svg(); } catch (e) { console.error(`wildwend: cannot read the picture ${path}: ${e}`); }
          source.image.src = URL.createObjectURL(new Blob([text], { type: 'image/svg+xml' }));
        }, 0);
      }
      if (!source.ready) return false;
      const pw = source.image.naturalWidth || 1, ph = source.image.naturalHeight || 1;
      const scale = Math.min(w / pw, h / ph);
      const dw = Math.round(pw * scale), dh = Math.round(ph * scale);
      if (!(dw > 0 && dh > 0)) return false;
      const tint = colour(r, g, b, 1);
      const kept = glyphs.get(`${path}|${dw}x${dh}|${tint}`, () => {
        const c = offscreen(dw, dh);
        const g2 = c.getContext('2d');
        g2.drawImage(source.image, 0, 0, dw, dh);
        if (tint !== 'rgba(255,255,255,1)') {
          g2.globalCompositeOperation = 'multiply';
          g2.fillStyle = tint;
          g2.fillRect(0, 0, dw, dh);
          g2.globalCompositeOperation = 'destination-in';
          g2.drawImage(source.image, 0, 0, dw, dh);
        }
        return c;
      });
      ctx.globalAlpha = Math.min(1, Math.max(0, a));
      const left = Math.round(x + (w - dw) / 2), top = Math.round(y + (h - dh) / 2);
      if (flip) {
        ctx.save();
        ctx.translate(2 * left + dw, 0);
        ctx.scale(-1, 1);
      }
      ctx.drawImage(kept, left, top);
      if (flip) ctx.restore();
      ctx.globalAlpha = 1;
      return true;
    },
    picturesLoaded() { return picturesLoaded; },
    // `y` is the top of the word's line.
    word(text, x, y, size, bold, r, g, b, a) {
      const m = metricsOf(bold, size);
      const fill = colour(r, g, b, 1);
      const kept = words.get(`${bold ? 'b' : 'r'}${size}|${fill}|${text}`, () => {
        const f = textFont(bold, size);
        setFont(f);
        const t = ctx.measureText(text);
        const pad = Math.ceil(size * 0.3); // italics and accents reach past the advance
        const c = offscreen(t.width + 2 * pad, m.height + 2 * pad);
        const g2 = c.getContext('2d');
        g2.font = f;
        g2.textBaseline = 'alphabetic';
        g2.fillStyle = fill;
        g2.fillText(text, pad, pad + m.ascent);
        return { canvas: c, pad };
      });
      ctx.globalAlpha = Math.min(1, Math.max(0, a));
      // Whole pixels: a copy at a fractional place would be resampled and blurred.
      ctx.drawImage(kept.canvas, Math.round(x) - kept.pad, Math.round(y) - kept.pad);
      ctx.globalAlpha = 1;
    },
    pushClip(x, y, w, h) {
      ctx.save();
      ctx.beginPath();
      ctx.rect(x, y, Math.max(0, w), Math.max(0, h));
      ctx.clip();
      clipDepth++;
      font = '';
    },
    popClip() {
      if (clipDepth > 0) { ctx.restore(); clipDepth--; font = ''; }
    },
    textWidth(text, bold, size) {
      setFont(textFont(bold, size));
      return ctx.measureText(text).width;
    },
    lineHeight(size) { return metricsOf(false, size).height; },
    // The game's screen on the page, in page pixels.
    place(x, y, w, h) {
      const cw = Math.max(1, Math.round(w)), ch = Math.max(1, Math.round(h));
      if (canvas.width !== cw || canvas.height !== ch) { canvas.width = cw; canvas.height = ch; font = ''; }
      canvas.style.left = x / dpr + 'px';
      canvas.style.top = y / dpr + 'px';
      canvas.style.width = cw / dpr + 'px';
      canvas.style.height = ch / dpr + 'px';
    },
  };

  // ---- Sound through Web Audio; the context is made at the first touch ----
  // Making it costs tens of milliseconds, which would block the first frame, and it could not
  // play before a touch anyway: until then voices are only kept, and their clips are synthesised
  // (each in a task of its own, after the touch's) only once there is a context to play them.
  const Context = window.AudioContext || window.webkitAudioContext;
  let audio = null;
  let soundPaused = false;
  const clips = []; // the samples of each clip, made into a buffer once there is a context
  const buffers = [];
  const asked = new Set(); // clips the module was asked to make
  function ask(i) {
    if (clips[i] || asked.has(i)) return;
    asked.add(i);
    setTimeout(() => Module._ww_audio_make(i), 0);
  }
  const voices = new Map();
  let nextVoice = 1;
  let mix = null; // every voice goes through it: a limiter, so that sounds together never clip
  function bufferOf(i) {
    if (!buffers[i] && clips[i]) {
      const { data, rate } = clips[i];
      const b = audio.createBuffer(1, Math.max(1, data.length), rate);
      b.copyToChannel(data, 0);
      buffers[i] = b;
    }
    return buffers[i];
  }
  function startVoice(voice) {
    const source = audio.createBufferSource();
    source.buffer = bufferOf(voice.clip);
    source.loop = voice.loop;
    const gain = audio.createGain();
    gain.gain.value = voice.volume;
    source.connect(gain).connect(mix);
    source.onended = () => { voice.ended = true; };
    source.start();
    voice.source = source;
    voice.gain = gain;
  }
  function makeContext() {
    audio = new Context();
    // As the desktop's limiter: nothing passes 0.9 of full scale (-0.9 dB), turned down fast
    // and back up in 0.15 s.
    mix = audio.createDynamicsCompressor();
    mix.threshold.value = -0.9;
    mix.knee.value = 0;
    mix.ratio.value = 20;
    mix.attack.value = 0.002;
    mix.release.value = 0.15;
    mix.connect(audio.destination);
    if (soundPaused) audio.suspend();
    for (const voice of voices.values()) if (!voice.source) ask(voice.clip);
  }
  const sound = {
    // Clips are made before there is a context; Web Audio resamples them to the device's rate.
    rate() { return audio ? audio.sampleRate : Context ? 48000 : 0; },
    clip(i, samples, rate) {
      clips[i] = { data: new Float32Array(samples), rate };
      buffers[i] = undefined;
      for (const voice of voices.values()) if (audio && voice.clip === i && !voice.source) startVoice(voice);
    },
    play(i, loop, volume) {
      if (!Context) return 0;
      const voice = { clip: i, loop: !!loop, volume, source: null, gain: null, ended: false };
      if (audio && clips[i]) startVoice(voice);
      else if (audio) ask(i);
      const id = nextVoice++;
      voices.set(id, voice);
      return id;
    },
    volume(id, v) {
      const voice = voices.get(id);
      if (!voice) return;
      voice.volume = v;
      if (voice.gain) voice.gain.gain.value = v;
    },
    stop(id) {
      const voice = voices.get(id);
      if (!voice) return;
      if (voice.source) {
        try { voice.source.stop(); } catch (e) { /* never started */ }
      }
      voices.delete(id);
    },
    playing(id) {
      const voice = voices.get(id);
      if (voice && voice.ended) voices.delete(id);
      return !!voice && !voice.ended;
    },
    // For tests and tools: the audio context's state, the voices playing with their volumes, and
    // how many of them sound (have their clip in the context).
    state() {
      const playing = [...voices.values()].filter((v) => !v.ended);
      return {
        context: audio ? audio.state : 'none',
        volumes: playing.map((v) => v.volume),
        sounding: playing.filter((v) => v.source).length,
        limiter: mix ? mix.threshold.value : null,
      };
    },
    pause(p) {
      soundPaused = !!p;
      if (!audio) return;
      if (soundPaused) audio.suspend();
      else audio.resume();
    },
  };
  function unlockSound() {
    if (!Context) return;
    if (!audio) makeContext();
    else if (!soundPaused && audio.state !== 'running') audio.resume();
  }
  // A touch's pointerdown is no user activation in Chromium or Firefox: its end and its click are,
  // so the first touch is heard whichever of them the browser counts.
  for (const kind of ['pointerdown', 'pointerup', 'touchend', 'click', 'keydown']) {
    window.addEventListener(kind, unlockSound, { capture: true, passive: true });
  }

  // ---- Notifications: asked for when the game first schedules one, never at load ----
  const notices = {
    permission() {
      if (!('Notification' in window)) return -2;
      return { granted: 1, denied: 0 }[Notification.permission] ?? -1;
    },
    ask() {
      if ('Notification' in window) Promise.resolve(Notification.requestPermission()).catch(() => {});
    },
    show(title, text) {
      const options = { body: text, icon: 'icon-192.png', tag: 'wildwend_animals' };
      // Phones show notifications only through the service worker.
      if (navigator.serviceWorker && navigator.serviceWorker.controller) {
        navigator.serviceWorker.ready.then((r) => r.showNotification(title, options)).catch(() => {});
        return;
      }
      try { new Notification(title, options); } catch (e) { /* not allowed here */ }
    },
  };

  function say(text) {
    message.textContent = text;
    message.hidden = false;
    clearTimeout(say.timer);
    say.timer = setTimeout(() => { message.hidden = true; }, 4000);
  }

  // A message that stays until its button is pressed: a start that failed, the game open in
  // another page. `detail` goes behind a "Details" line.
  function lasting(text, button, onPress, detail) {
    document.getElementById('notice-text').textContent = text;
    const action = document.getElementById('notice-action');
    action.hidden = !button;
    action.textContent = button || '';
    action.onclick = onPress || null;
    const details = document.getElementById('notice-details');
    details.hidden = !detail;
    details.open = false;
    document.getElementById('notice-detail-text').textContent = detail || '';
    notice.hidden = false;
  }
  function unlasting() { notice.hidden = true; }
  // The page's state, for its style and for tests: waiting, loading, playing, elsewhere (another
  // page plays), taking-over, handed-over, failed. The save is only exported or imported while
  // this page plays: a stopped one's copy is out of date.
  function setState(s) {
    document.body.dataset.game = s;
    for (const id of ['export-save', 'import-save', 'storage-export']) document.getElementById(id).disabled = s !== 'playing';
  }

  // A start that went wrong: what happened in words, a way to try again, and what the browser said.
  function failed(text, detail) {
    if (document.body.dataset.game === 'failed') return;
    started = false;
    clearTimeout(startTimer);
    setState('failed');
    lasting(text, 'Try again', () => location.reload(), detail);
  }

  window.wwPage = {
    canvas: drawing,
    sound,
    notices,
    store: { sync() { Module.wwStore.sync(); }, foodPlaced() { keepStorage(); } },
    openTab(url) { window.open(url, '_blank', 'noopener'); },
    // An object of the game by path, its rectangle in CSS pixels of the page; null when not shown.
    describe(path) {
      if (!started) return null;
      const at = Module._malloc(path.length * 4 + 1);
      Module.stringToUTF8(path, at, path.length * 4 + 1);
      const o = JSON.parse(Module.UTF8ToString(Module._ww_describe(at)));
      Module._free(at);
      if (o) for (const k of ['x', 'y', 'w', 'h']) o[k] /= dpr;
      return o;
    },
    framesDrawn() { return started ? { whole: Module._ww_frames_whole(), partly: Module._ww_frames_partly() } : null; },
  };

  // ---- The game's size: the page above the menu, with its safe-area insets ----
  function insets() {
    const s = getComputedStyle(probe);
    return [s.paddingLeft, s.paddingTop, s.paddingRight, s.paddingBottom].map((v) => parseFloat(v) || 0);
  }
  function resize() {
    if (!started) return;
    dpr = window.devicePixelRatio || 1;
    const [left, top, right] = insets();
    // The layout viewport: with zooming allowed, innerWidth grows while the canvas is still wider
    // than a page just turned upright, and the screen would stay zoomed out.
    const page = document.documentElement;
    const w = Math.round(page.clientWidth * dpr);
    const h = Math.round((page.clientHeight - menu.offsetHeight) * dpr);
    // The menu below takes the bottom inset.
    Module._ww_resize(w, h, left * dpr, top * dpr, right * dpr, 0);
    wake();
  }

  // ---- Touches (the first finger), the back key, hidden and shown ----
  function pointer(kind) {
    return (e) => {
      if (!started) return;
      if (kind === 0) {
        unlockSound();
        try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* already gone */ }
      }
      if (kind === 0 && e.pointerType === 'mouse' && e.button !== 0) return;
      Module._ww_pointer(kind, e.clientX * dpr, e.clientY * dpr, e.pointerId);
      wake();
      e.preventDefault();
    };
  }
  canvas.addEventListener('pointerdown', pointer(0));
  canvas.addEventListener('pointermove', pointer(1));
  canvas.addEventListener('pointerup', pointer(2));
  canvas.addEventListener('pointercancel', pointer(3));
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  window.addEventListener('keydown', (e) => {
    if (e.key === 'Escape' && started && !e.repeat) { Module._ww_back(1); wake(); e.preventDefault(); }
  });
  window.addEventListener('keyup', (e) => {
    if (e.key === 'Escape' && started) Module._ww_back(0);
  });
  // The browser's back gesture is the game's back key, and the page stays.
  history.replaceState({ wildwend: 'base' }, '');
  history.pushState({ wildwend: 'game' }, '');
  window.addEventListener('popstate', () => {
    if (started) { Module._ww_back(1); Module._ww_back(0); wake(); } // one press, seen by the next frame
    history.pushState({ wildwend: 'game' }, '');
  });
  function hidden() {
    if (!started) return;
    Module._ww_hidden(document.hidden ? 1 : 0);
    wake();
  }
  document.addEventListener('visibilitychange', hidden);
  window.addEventListener('pagehide', () => started && Module._ww_hidden(1));
  window.addEventListener('pageshow', hidden);
  window.addEventListener('resize', resize);
  window.addEventListener('orientationchange', resize);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', resize);

  // ---- The frames, paced as on the desktop: 60 a second while touched and just after, 30 while
  // only the scenery moves, 20 looks a second at a screen where nothing changed (nothing is drawn
  // then). A long wait is a timer and then the next display frame; any input ends it at once. A
  // hidden page draws nothing until it is shown. ----
  let started = false;
  let last = null;
  let frames = 0;
  let timer = 0, frameRequest = 0;
  let firstDraw = 0; // the first frame's drawing, due in the task after its update
  function schedule(seconds) {
    if (!started || document.hidden || timer || frameRequest || firstDraw) return;
    if (seconds <= 1 / 60 + 0.001) { frameRequest = requestAnimationFrame(frame); return; }
    // Moving scenery is drawn in the display's frames: the timer ends half a frame early. A look
    // at a still screen needs none: what it draws, if anything, shows at the next display frame.
    const still = seconds > 1 / 30 + 0.001;
    const due = (last === null ? performance.now() : last) + seconds * 1000 - (still ? 0 : 8);
    timer = setTimeout(() => {
      timer = 0;
      if (still) frame(); else frameRequest = requestAnimationFrame(frame);
    }, Math.max(0, due - performance.now()));
  }
  function wake() {
    if (!started || frameRequest || firstDraw) return;
    clearTimeout(timer);
    timer = 0;
    schedule(0);
  }
  function frame() {
    frameRequest = 0;
    if (!started) return;
    const t = performance.now();
    const dt = last === null ? 1 / 60 : Math.min(0.1, Math.max(0, (t - last) / 1000));
    last = t;
    if (frames === 0) { firstFrame(dt); return; }
    Module._ww_frame(dt);
    drawn();
  }
  // The first frame runs the game's start-up and draws every word, shadow and picture for the
  // first time: in two tasks, so that neither holds the page as long.
  function firstFrame(dt) {
    Module._ww_update(dt);
    if (!Module._ww_running()) { stopped(); return; }
    firstDraw = setTimeout(() => {
      firstDraw = 0;
      if (!started) return;
      Module._ww_draw();
      drawn();
    }, 0);
  }
  function drawn() {
    if (!Module._ww_running()) { stopped(); return; }
    if (++frames === 1) {
      window.wwFirstFrame = performance.now();
      document.body.dataset.frames = 'first';
    }
    schedule(Module._ww_next_frame_seconds());
  }
  function stopped() {
    document.body.dataset.frames = 'stopped';
    failed('The game stopped. Your progress up to the last action is kept.',
      Module.UTF8ToString(Module._ww_error()));
  }

  // ---- Storage that stays: asked for once the first food is placed (the game is worth coming
  // back to). Where the browser does not grant it, the menu says so and offers the export; Safari
  // outside the Home Screen deletes a site's storage after a week away, which it is told once. ----
  // Once a food was placed in this browser, every later start asks again (the food may be eaten
  // by then), so the line stays while the storage is not kept.
  const PLACED = 'wildwend-food-placed';
  function keepStorage() {
    try { localStorage.setItem(PLACED, '1'); } catch (e) { /* private */ }
    const s = navigator.storage;
    const asked = s && s.persisted ? s.persisted().then((kept) => kept || (s.persist ? s.persist() : false))
      : Promise.resolve(false);
    asked.catch(() => false).then((kept) => {
      document.getElementById('storage-note').hidden = !!kept;
      resize();
    });
    const standalone = navigator.standalone === true || matchMedia('(display-mode: standalone)').matches;
    const safari = 'standalone' in navigator ||
      (/Safari\//.test(navigator.userAgent) && !/Chrom|Android|Firefox|FxiOS|Edg/.test(navigator.userAgent));
    let hinted = true;
    try { hinted = localStorage.getItem('wildwend-home-screen-hint') === 'shown'; } catch (e) { /* private */ }
    if (safari && !standalone && !hinted) {
      try { localStorage.setItem('wildwend-home-screen-hint', 'shown'); } catch (e) { /* private */ }
      document.getElementById('home-hint').hidden = false;
    }
  }
  document.getElementById('home-hint-ok').addEventListener('click', () => {
    document.getElementById('home-hint').hidden = true;
  });
  document.getElementById('storage-export').addEventListener('click', () => {
    document.getElementById('export-save').click();
  });

  // ---- The page's menu: the save file out and in ----
  document.getElementById('export-save').addEventListener('click', async () => {
    if (!window.Module || !Module.wwStore) { say('There is no saved game yet.'); return; }
    await Module.wwStore.flushed();
    const bytes = Module.wwStore.read('/data/wldw.wnd');
    if (!bytes) { say('There is no saved game yet.'); return; }
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    const a = document.createElement('a');
    a.href = url;
    a.download = 'wldw.wnd';
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  });
  const file = document.getElementById('import-file');
  document.getElementById('import-save').addEventListener('click', () => file.click());
  file.addEventListener('change', async () => {
    const chosen = file.files && file.files[0];
    file.value = '';
    if (!chosen || !started) return;
    const refused = () => say('Not imported, the save is unchanged: ' + Module.UTF8ToString(Module._ww_error()));
    // A file no save can be as large as is refused by its size, before a byte of it is read.
    if (!Module._ww_import_size_fits(chosen.size)) { refused(); return; }
    let bytes;
    try {
      bytes = new Uint8Array(await chosen.arrayBuffer());
    } catch (e) {
      say('Not imported, the save is unchanged: the file could not be read (' + e.message + ')');
      return;
    }
    if (!started) return;
    const at = Module._malloc(Math.max(1, bytes.length));
    if (!at) { say('Not imported, the save is unchanged: there is not memory enough to read it'); return; }
    Module.HEAPU8.set(bytes, at);
    const ok = Module._ww_import(at, bytes.length);
    Module._free(at);
    if (!Module._ww_running()) { stopped(); return; }
    if (ok) {
      resize();
      say('Save imported: the game goes on from ' + chosen.name + '.');
    } else {
      refused();
    }
  });

  // ---- The module: loaded once this page may play. A start that breaks (a file missing or
  // damaged, the module's abort, content refused) or takes more than 20 s says so and stays. ----
  const START_SECONDS = 20;
  let startTimer = 0;
  let swapped = false; // a new version took over this page's files since it loaded
  const seed = new URLSearchParams(location.search).get('seed'); // ?seed=N fixes the random numbers
  function play() {
    if (swapped) { location.reload(); return; } // never this page's script with another build's module
    setState('loading');
    unlasting();
    startTimer = setTimeout(() => failed('The game is taking too long to start. Check the connection and try again.',
      `No first frame after ${START_SECONDS} s.`), START_SECONDS * 1000);
    window.Module = {
      // A browser that asks for less motion starts a new game with "Disable animations" on.
      arguments: [...(seed !== null ? ['--seed', seed] : []),
        ...(window.matchMedia && matchMedia('(prefers-reduced-motion: reduce)').matches ? ['--reduced-motion'] : [])],
      print: (line) => console.log(line),
      printErr: (line) => console.warn(line),
      onAbort: (what) => failed('The game could not start: a file of it is missing or damaged.', String(what)),
      // The module's start and the game's boot are separate tasks: neither holds the page as long.
      postRun: [() => setTimeout(boot, 0)],
    };
    const script = document.createElement('script');
    script.src = 'game.js';
    script.onerror = () => failed('The game could not start: a file of it could not be loaded.', 'game.js did not load.');
    document.body.appendChild(script);
  }
  function boot() {
    if (halted || document.body.dataset.game === 'failed') return;
    if (Module._ww_running()) Module._ww_boot();
    clearTimeout(startTimer);
    if (!Module._ww_running()) {
      failed('The game could not start: its content is damaged.', Module.UTF8ToString(Module._ww_error()));
      return;
    }
    started = true;
    wwAccess.attach({ focus: (i) => { Module._ww_focus(i); wake(); }, press: (i) => { Module._ww_press(i); wake(); },
      dpr: () => dpr });
    setState('playing');
    resize();
    wake();
    let placedBefore = false;
    try { placedBefore = localStorage.getItem(PLACED) === '1'; } catch (e) { /* private */ }
    if (placedBefore) keepStorage();
    // A hidden page draws no frames, but its timers run: due notifications are still shown.
    setInterval(() => started && Module._ww_running() && Module._ww_notifications_due(), 15000);
    if (window.wwOneGame) wwOneGame.started();
  }
  // Whatever breaks while the module loads (its content package fails to arrive, a script error).
  window.addEventListener('error', (e) => {
    if (document.body.dataset.game === 'loading') {
      failed('The game could not start: a file of it is missing or damaged.', e.message || String(e.error));
    }
  });
  window.addEventListener('unhandledrejection', (e) => {
    if (document.body.dataset.game === 'loading') {
      failed('The game could not start: a file of it is missing or damaged.', String(e.reason));
    }
  });

  // Another page takes over: no frame, touch, sound or save from here on. Resolves once what was
  // saved so far has reached the browser's storage.
  let halted = false; // stopped for good: a module still loading does not start
  async function stop() {
    const wasPlaying = started;
    halted = true;
    started = false;
    clearTimeout(timer);
    clearTimeout(startTimer);
    clearTimeout(firstDraw);
    if (frameRequest) cancelAnimationFrame(frameRequest);
    timer = frameRequest = firstDraw = 0;
    if (wasPlaying && Module._ww_running()) Module._ww_hidden(1); // as when hidden: a pause saves
    sound.pause(true);
    if (window.Module && Module.wwStore) {
      await Module.wwStore.flushed();
      Module.wwStore.stop();
    }
  }

  wwPage.play = play;
  wwPage.stop = stop;
  wwPage.lasting = lasting;
  wwPage.setState = setState;

  // ---- The service worker: the build kept as one set; a new one found while playing is used from
  // the next start, or at once by a tap on "New version ready". ----
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    const update = document.getElementById('update-note');
    let restarting = false;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      swapped = true;
      if (restarting) location.reload();
    });
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').then((registration) => {
        const offer = () => {
          if (registration.waiting && navigator.serviceWorker.controller) { update.hidden = false; resize(); }
        };
        offer();
        registration.addEventListener('updatefound', () => {
          const coming = registration.installing;
          if (coming) coming.addEventListener('statechange', () => coming.state === 'installed' && offer());
        });
        document.getElementById('update-restart').addEventListener('click', () => {
          restarting = true;
          if (registration.waiting) registration.waiting.postMessage('take-over');
          else location.reload();
        });
        // A page kept open for days looks for a new build when it comes back into view.
        let looked = Date.now();
        document.addEventListener('visibilitychange', () => {
          if (!document.hidden && Date.now() - looked > 10 * 60 * 1000) {
            looked = Date.now();
            registration.update().catch(() => {});
          }
        });
      }).catch(() => {});
    });
  }
})();
