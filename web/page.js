// The page around the game: its arguments from the query string, the loading bar, what the player is told
// when the game can't run or stops, and the browser's own gestures kept off the canvas.
(function () {
  'use strict';
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var progress = document.getElementById('progress');
  var statusLine = document.getElementById('status');

  function tell(text, detail) {
    loading.style.display = 'none';
    document.getElementById('message-text').textContent = text;
    document.getElementById('message-detail').textContent = detail || '';
    document.getElementById('message-detail').style.display = detail ? 'block' : 'none';
    document.getElementById('message').style.display = 'flex';
  }

  // The drawing is built for WebAssembly's SIMD instructions: a module of one such instruction must validate.
  var simd = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 10, 1, 8, 0, 65, 0,
                             253, 15, 253, 98, 11]);
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function' || !WebAssembly.validate(simd)) {
    tell('Sandbag needs a browser with WebAssembly (and its SIMD instructions). Open it in a current Chrome, ' +
         'Firefox, Safari or Edge.');
    return;
  }
  if (!canvas.getContext || !document.createElement('canvas').getContext('2d')) {
    tell('Sandbag needs a browser that can draw on a canvas. Open it in a current Chrome, Firefox, Safari or Edge.');
    return;
  }

  // Each &-separated item of the query string is one command-line argument: ?--autoplay&--seed&1.
  var args = location.search.replace(/^\?/, '').split('&').filter(function (item) { return item !== ''; })
    .map(function (item) { return decodeURIComponent(item.replace(/\+/g, ' ')); });

  // What the program said, kept to show if it stops.
  var said = [];
  function keep(line) {
    said.push(line);
    if (said.length > 200) said.shift();
  }

  var started = false;
  window.Module = {
    arguments: args,
    canvas: canvas,
    print: function (line) {
      keep(line);
      console.log(line);
    },
    printErr: function (line) {
      keep(line);
      console.warn(line);
    },
    setStatus: function (text) {
      var m = /\((\d+)\/(\d+)\)/.exec(text || '');
      if (m && +m[2] > 0) progress.style.width = Math.round(100 * m[1] / m[2]) + '%';
    },
    postRun: [function () {
      started = true;
      loading.style.display = 'none';
      canvas.focus();
    }],
    onExit: function (status) {
      var text = status === 0 ? 'The game has ended.' : 'The game stopped (exit status ' + status + ').';
      if (status !== 0) console.error(text + (said.length ? ' ' + said[said.length - 1] : ''));
      tell(text + ' Reload the page to play again.', said.slice(-40).join('\n'));
    },
    // The built files come from the cache once they have been fetched: the game starts offline too. Asked
    // for once the second package is in, so that the copy's downloads neither hold up the title nor fetch
    // anything a second time (they are revalidated against what the page has).
    onLateArrived: function () {
      if ('serviceWorker' in navigator && location.protocol !== 'file:')
        navigator.serviceWorker.register('service-worker.js').catch(function (e) {
          console.warn('sandbag: no offline copy (' + e + ')');
        });
    },
    onAbort: function (what) {
      var text = 'The game failed: ' + what;
      console.error(text);
      tell(text + ' Reload the page to try again.', said.slice(-40).join('\n'));
    },
  };

  // The browser's scrolling, zooming, pull-to-refresh and long-press menu stay off the game.
  ['touchstart', 'touchmove', 'touchend', 'gesturestart', 'dblclick'].forEach(function (name) {
    document.addEventListener(name, function (e) {
      if (e.cancelable && (name !== 'touchstart' || e.touches.length > 1 || e.target === canvas)) e.preventDefault();
    }, { passive: false });
  });
  document.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  // The phone's back gesture is the game's back key (it pauses the battle) instead of leaving the page; a
  // second back within two seconds leaves, as a player who means it expects.
  var lastBack = -Infinity;
  history.pushState({ sandbag: true }, '');
  window.addEventListener('popstate', function () {
    var now = Date.now();
    if (now - lastBack < 2000) {
      history.back();
      return;
    }
    lastBack = now;
    if (started && Module._sandbag_back) Module._sandbag_back();
    history.pushState({ sandbag: true }, '');
  });

  statusLine.textContent = 'Loading…';
  var script = document.createElement('script');
  script.src = 'sandbag.js';
  script.onerror = function () { tell('The game could not be loaded. Check the connection and reload the page.'); };
  document.body.appendChild(script);
})();
