// The C++ side's calls into the page. Everything here only converts arguments and hands over to
// the page's script (window.wwPage), which owns the canvas, the sound and the browser's APIs.
mergeInto(LibraryManager.library, {
  ww_canvas_begin: function (x, y, w, h) { wwPage.canvas.begin(x, y, w, h); },
  ww_canvas_end: function () { wwPage.canvas.end(); },
  ww_canvas_fill: function (x, y, w, h, radius, r, g, b, a, blur, drop, shadow) {
    wwPage.canvas.fill(x, y, w, h, radius, r, g, b, a, blur, drop, shadow);
  },
  ww_canvas_picture__deps: ['$FS'],
  ww_canvas_picture: function (path, x, y, w, h, r, g, b, a, flip) {
    const file = UTF8ToString(path);
    wwPage.canvas.picture(file, () => FS.readFile(file, { encoding: 'utf8' }), x, y, w, h, r, g, b, a, flip !== 0);
  },
  ww_canvas_pictures_loaded: function () { return wwPage.canvas.picturesLoaded(); },
  ww_canvas_word: function (text, x, y, size, bold, r, g, b, a) {
    wwPage.canvas.word(UTF8ToString(text), x, y, size, bold, r, g, b, a);
  },
  ww_canvas_push_clip: function (x, y, w, h) { wwPage.canvas.pushClip(x, y, w, h); },
  ww_canvas_pop_clip: function () { wwPage.canvas.popClip(); },
  ww_canvas_text_width: function (text, bold, size) {
    return wwPage.canvas.textWidth(UTF8ToString(text), bold, size);
  },
  ww_canvas_line_height: function (size) { return wwPage.canvas.lineHeight(size); },

  ww_audio_rate: function () { return wwPage.sound.rate(); },
  ww_audio_clip: function (clip, samples, count, rate) {
    wwPage.sound.clip(clip, HEAPF32.subarray(samples >> 2, (samples >> 2) + count), rate);
  },
  ww_audio_play: function (clip, loop, volume) { return wwPage.sound.play(clip, loop, volume); },
  ww_audio_volume: function (voice, volume) { wwPage.sound.volume(voice, volume); },
  ww_audio_stop: function (voice) { wwPage.sound.stop(voice); },
  ww_audio_playing: function (voice) { return wwPage.sound.playing(voice) ? 1 : 0; },
  ww_audio_pause: function (paused) { wwPage.sound.pause(paused); },

  ww_notify_permission: function () { return wwPage.notices.permission(); },
  ww_notify_ask: function () { wwPage.notices.ask(); },
  ww_notify_show: function (title, text) { wwPage.notices.show(UTF8ToString(title), UTF8ToString(text)); },

  ww_canvas_place: function (x, y, w, h) { wwPage.canvas.place(x, y, w, h); },

  ww_access_objects: function (json) { wwAccess.objects(UTF8ToString(json)); },
  ww_access_say: function (text) { wwAccess.say(UTF8ToString(text)); },

  ww_open_tab: function (url) { wwPage.openTab(UTF8ToString(url)); },
  ww_store_sync: function () { wwPage.store.sync(); },
  ww_food_placed: function () { wwPage.store.foodPlaced(); },
  ww_now_ms: function () { return performance.now(); },
});
