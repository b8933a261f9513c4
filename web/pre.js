// Runs before the game's own script, in a page and under node.
var sandbagOnNode = typeof process === 'object' && typeof process.versions === 'object' && !!process.versions.node;

// Under node the data package sits beside the script, wherever node was started from.
if (sandbagOnNode) Module['locateFile'] = function (path) { return require('path').join(__dirname, path); };

// In a page the per-user data folder (SDL's "/libsdl/") lives in IndexedDB: read before main starts, written
// back after every save, one write at a time.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  if (sandbagOnNode || typeof indexedDB === 'undefined') return;
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('sandbag-progress');
  FS.syncfs(true, function (error) {
    if (error) err('sandbag: cannot read the progress kept in this browser (' + error + '); starting afresh');
    removeRunDependency('sandbag-progress');
  });
});

// All but the title's assets (the battle's pictures and sounds, the music) are a second package, listed in
// sandbag-late.js, so that the title shows once its own has arrived. Under node it is read before main
// starts; in a page it is asked for once the title's first frame is up, and the title's music and the
// mission select's second step (its heroes, its cards) wait until it is in.
Module['sandbagLateArrived'] = false;
function sandbagUnpackLate(bytes) {
  sandbagLatePackage.files.forEach(function (file) {
    FS.mkdirTree(file.filename.slice(0, file.filename.lastIndexOf('/')));
    FS.writeFile(file.filename, bytes.subarray(file.start, file.end));
  });
  Module['sandbagLateArrived'] = true;
  if (Module['onLateArrived']) Module['onLateArrived']();
}

function sandbagFetchLate() {
  fetch('sandbag-late.data')
    .then(function (response) {
      if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
      return response.arrayBuffer();
    })
    .then(function (data) { sandbagUnpackLate(new Uint8Array(data)); }, function (error) {
      // The title plays on meanwhile.
      err('sandbag: the battle\'s pictures and sounds have not arrived (' + error + '); trying again');
      setTimeout(sandbagFetchLate, 2000);
    });
}

if (sandbagOnNode) {
  Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    sandbagUnpackLate(new Uint8Array(require('fs').readFileSync(Module['locateFile']('sandbag-late.data'))));
  });
} else {
  Module['postRun'] = [].concat(Module['postRun'] || [], function () {
    requestAnimationFrame(function () { setTimeout(sandbagFetchLate, 0); });
  });
}

var sandbagPersist = { busy: false, again: false, failing: false };
Module['sandbagPersist'] = function () {
  if (sandbagOnNode || typeof indexedDB === 'undefined') return;
  if (sandbagPersist.busy) {
    sandbagPersist.again = true;
    return;
  }
  sandbagPersist.busy = true;
  FS.syncfs(false, function (error) {
    sandbagPersist.busy = false;
    // Said once, like a failing save; the run's progress stays in memory meanwhile.
    if (error && !sandbagPersist.failing) err('sandbag: cannot keep progress in this browser (' + error + ')');
    sandbagPersist.failing = !!error;
    if (sandbagPersist.again) {
      sandbagPersist.again = false;
      Module['sandbagPersist']();
    }
  });
};

// SDL's audio code calls these by name; this emscripten has neither.
function dynCall(signature, pointer, args) {
  return wasmTable.get(pointer).apply(null, args || []);
}

// Browsers start sound only after a gesture: the context resumes on the first touch, click or key. Sounds
// asked for before then wait in the mixer and play from their start.
function autoResumeAudioContext(context) {
  var events = ['touchend', 'mousedown', 'click', 'keydown', 'pointerup'];
  function resume() {
    if (context.state === 'running') {
      events.forEach(function (name) { document.removeEventListener(name, resume, true); });
      return;
    }
    context.resume();
  }
  if (typeof document !== 'undefined')
    events.forEach(function (name) { document.addEventListener(name, resume, true); });
}
