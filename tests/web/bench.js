// The browser build's size and speed in headless Chromium, served gzipped from 127.0.0.1 (a benchmark: it
// prints figures beside their targets and asserts nothing):
// - the first visit: compressed bytes and time from navigation until the title's first frame and until its
//   START button is on screen, and the whole first visit's compressed total (the offline copy included);
// - an autoplayed mission 1 with the software renderer: frames shown a second and the main thread's
//   script share.
// node tests/web/bench.js [SECONDS of battle, default 60]
'use strict';
const os = require('os');
const { serve, launch, until, colour } = require('./browser');

const battleSeconds = Number(process.argv[2] || 60);
const mb = (n) => (n / 1e6).toFixed(3) + ' MB';

// Counts the frames the game shows (each is one putImageData of the window surface) and notes when the
// canvas first holds a drawn frame.
function countFrames() {
  window.sandbagFrames = [];
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    window.sandbagFrames.push(performance.now());
    return put.apply(this, args);
  };
}

async function firstVisit(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 430, height: 932, deviceScaleFactor: 1 });
  await page.evaluateOnNewDocument(countFrames);
  const client = await page.createCDPSession();
  await client.send('Network.enable');
  const arrivals = [];  // [ms since navigation, compressed bytes]
  client.on('Network.loadingFinished', (e) => arrivals.push([e.timestamp, e.encodedDataLength]));
  let start = null;
  client.on('Network.requestWillBeSent', (e) => { if (start === null) start = e.timestamp; });

  await page.goto(url, { waitUntil: 'load' });
  // START: the orange under its letters.
  await until(async () => {
    const [r, g, b] = await colour(page, [230, 222, 180, 10]);
    return r > 190 && g > 100 && g < 190 && b < 90;
  }, 30000);
  const startShown = await page.evaluate(() => performance.now());
  const firstFrame = await page.evaluate(() => window.sandbagFrames[0]);
  // The service worker's copy of the build.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await new Promise((r) => setTimeout(r, 3000));
  const bytesBy = (ms) => arrivals.filter(([t]) => (t - start) * 1000 <= ms).reduce((n, [, b]) => n + b, 0);
  const total = arrivals.reduce((n, [, b]) => n + b, 0);
  await context.close();
  return { firstFrame, startShown, bytesAtFirstFrame: bytesBy(firstFrame), bytesAtStart: bytesBy(startShown), total };
}

async function autoplayedBattle(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 430, height: 932, deviceScaleFactor: 1 });
  await page.evaluateOnNewDocument(countFrames);
  await page.goto(url + 'index.html?--autoplay&--seed&1&--renderer&software', { waitUntil: 'load' });
  // Mission 1's sand.
  const inBattle = await until(async () => {
    const [r, g, b] = await colour(page, [280, 740, 80, 30]);
    return r > 190 && g > 140 && b < 170 && r > b + 50;
  }, 60000);
  if (!inBattle) throw new Error('the autoplay did not reach mission 1');
  const metric = async () => {
    const m = await page.metrics();
    return { script: m.ScriptDuration, task: m.TaskDuration, at: m.Timestamp };
  };
  const frames0 = await page.evaluate(() => window.sandbagFrames.length);
  const a = await metric();
  await new Promise((r) => setTimeout(r, battleSeconds * 1000));
  const b = await metric();
  const frames = await page.evaluate((n) => window.sandbagFrames.slice(n), frames0);
  await context.close();
  const wall = b.at - a.at;
  const gaps = frames.slice(1).map((t, i) => t - frames[i]).sort((x, y) => x - y);
  return {
    wall, fps: frames.length / wall, scriptShare: (b.script - a.script) / wall, taskShare: (b.task - a.task) / wall,
    gapMedian: gaps[Math.floor(gaps.length / 2)], gapP99: gaps[Math.floor(gaps.length * 0.99)],
  };
}

(async () => {
  const server = await serve();
  const browser = await launch();
  try {
    const load = os.loadavg()[0].toFixed(1);
    const visit = await firstVisit(browser, server.url);
    const battle = await autoplayedBattle(browser, server.url);
    console.log(`machine: ${os.cpus().length} cores, load average ${load} before, ${os.loadavg()[0].toFixed(1)} after`);
    console.log(`title's first frame: ${visit.firstFrame.toFixed(0)} ms after navigation, ${mb(visit.bytesAtFirstFrame)} arrived`);
    console.log(`title's START on screen: ${visit.startShown.toFixed(0)} ms, ${mb(visit.bytesAtStart)} arrived (target: title <= 800 ms once <= 2 MB has arrived)`);
    console.log(`first visit, compressed: ${mb(visit.total)} (target <= 6 MB)`);
    console.log(`autoplayed mission 1, ${battle.wall.toFixed(0)} s, software renderer: ${battle.fps.toFixed(1)} frames a second ` +
                `(gap median ${battle.gapMedian.toFixed(1)} ms, p99 ${battle.gapP99.toFixed(1)} ms; target 60), ` +
                `main-thread script ${(100 * battle.scriptShare).toFixed(1)} % (target <= 20 %), all main-thread tasks ${(100 * battle.taskShare).toFixed(1)} %`);
  } finally {
    await browser.close();
    server.stop();
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
