// Runs inside the game module before it starts. The save folder /data lives in IndexedDB (IDBFS):
// it is read in full before main() runs, and written back after every change the game makes
// (wwStore.sync, called by the C++ store after each write and rename).
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('ww-save-folder');
  FS.syncfs(true, function (err) {
    if (err) console.error('wildwend: this browser could not read the saved game:', err);
    removeRunDependency('ww-save-folder');
  });
});

Module['wwStore'] = (function () {
  var busy = false, again = false, waiting = [], stopped = false;
  function sync() {
    if (stopped) return; // another page plays now: nothing more of this one's reaches the storage
    if (busy) { again = true; return; } // one write-back at a time; the next one takes it all
    busy = true;
    FS.syncfs(false, function (err) {
      if (err) console.error('wildwend: this browser could not keep the saved game:', err);
      busy = false;
      if (again && !stopped) { again = false; sync(); return; }
      var done = waiting; waiting = [];
      done.forEach(function (f) { f(); });
    });
  }
  return {
    sync: sync,
    // Resolves once everything written so far is in IndexedDB.
    flushed: function () { return new Promise(function (r) { if (busy) waiting.push(r); else r(); }); },
    stop: function () { stopped = true; },
    read: function (path) { try { return FS.readFile(path); } catch (e) { return null; } },
  };
})();
