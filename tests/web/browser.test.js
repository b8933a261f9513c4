// The browser build in Debian's headless Chromium, on a desktop window with the mouse and on a phone-sized
// touch screen: the title comes up (read from the canvas's pixels), START opens the mission select,
// mission 1 starts the battle, a held touch makes the hero fire, a hidden tab and the back gesture pause, a reload keeps
// a record the first visit wrote; no page or console error on the way. Screenshots go to the output folder.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { serve, launch, watchErrors, toPage, pixels, colour, changedShare, until, screenshot } = require('./browser');

// What each screen shows where (design units, origin bottom left), as the game draws it.
const is = {
  startButton: ([r, g, b]) => r > 190 && g > 100 && g < 190 && b < 90,  // the orange START
  olivePlate: ([r, g, b]) => g > b + 25 && Math.abs(r - g) < 40 && g < 140,  // SELECT MISSION's plate
  desert: ([r, g, b]) => r > 190 && g > 140 && b < 170 && r > b + 50,     // mission 1's sand
  red: ([r, g, b]) => r > 150 && g < 100 && b < 100,                     // the help question's NO
  green: ([r, g, b]) => g > 120 && g > r + 30 && g > b + 30,             // its YES
};
const spots = {
  start: [230, 222, 180, 10],  // the button's body under its letters
  plate: [170, 760, 40, 12],
  missionCard: [60, 580, 90, 30],
  sand: [280, 740, 80, 30],
  no: [528, 390, 18, 30],  // the buttons' right ends, beside their words
  yes: [244, 390, 18, 30],
  shotLane: [330, 300, 140, 420],  // above the hero once he stands at x 400
  pausePlate: [150, 845, 60, 10],  // the pause board's red title plate, beside its word
};

const settle = (ms) => new Promise((r) => setTimeout(r, ms));

function difference(a, b) {
  return Math.abs(a[0] - b[0]) + Math.abs(a[1] - b[1]) + Math.abs(a[2] - b[2]);
}

// The player's finger or mouse, at design points.
function pointer(page, touch) {
  return {
    async tap(x, y) {
      const p = await toPage(page, x, y);
      if (touch) await page.touchscreen.tap(p.x, p.y);
      else await page.mouse.click(p.x, p.y);
    },
    async press(x, y) {
      const p = await toPage(page, x, y);
      if (touch) await page.touchscreen.touchStart(p.x, p.y);
      else {
        await page.mouse.move(p.x, p.y);
        await page.mouse.down();
      }
    },
    async lift() {
      if (touch) await page.touchscreen.touchEnd();
      else await page.mouse.up();
    },
  };
}

// Waits until the spot shows what `check` looks for; a screenshot of what it showed instead when it doesn't.
async function see(page, spot, check, ms) {
  if (await until(async () => check(await colour(page, spots[spot])), ms)) return true;
  console.log(`${spot} shows ${await colour(page, spots[spot])}; see ${await screenshot(page, `failed-${spot}`)}`);
  return false;
}

// From a fresh visit to the hero firing in mission 1; returns the page.
async function playToFire(browser, url, name, viewport) {
  const page = await browser.newPage();
  const errors = watchErrors(page);
  await page.setViewport(viewport);
  await page.goto(url, { waitUntil: 'load' });
  const finger = pointer(page, !!viewport.hasTouch);

  assert.ok(await see(page, 'start', is.startButton, 30000), `${name}: the title's START shows`);
  await settle(1500);  // the title's entrance has played
  await screenshot(page, `${name}-1-title`);

  const sound = () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  await finger.tap(320, 260);
  assert.ok(await until(async () => (await sound()) === 'running', 3000), `${name}: the sound runs after the first touch`);
  assert.ok(await see(page, 'plate', is.olivePlate, 10000), `${name}: START opens the mission select`);
  assert.ok(await see(page, 'missionCard', is.desert, 5000), `${name}: mission 1's card shows its desert`);
  await settle(800);
  await screenshot(page, `${name}-2-mission-select`);

  await finger.tap(109, 570);
  // The mission's brief, then the help question over the dimmed field.
  assert.ok(await see(page, 'no', is.red, 15000), `${name}: the help question comes up`);
  assert.ok(await see(page, 'yes', is.green, 3000), `${name}: with YES beside NO`);
  await screenshot(page, `${name}-3-help-question`);
  // The question takes touches once it has come in.
  let closed = false;
  for (let i = 0; i < 5 && !closed; ++i) {
    await finger.tap(495, 400);
    closed = await until(async () => !is.green(await colour(page, spots.yes)), 1000);
  }
  if (!closed) await screenshot(page, `${name}-failed-no-closes`);
  assert.ok(closed, `${name}: NO closes the question`);
  assert.ok(await see(page, 'sand', is.desert, 5000), `${name}: the battle is mission 1's desert`);
  await settle(2500);  // the battle proper begins

  // His shots fly up the lane above him: bright streaks where there was sand.
  const before = await pixels(page, spots.shotLane);
  await finger.press(400, 500);
  const fired = await until(async () => changedShare(before, await pixels(page, spots.shotLane)) > 0.01, 4000);
  await screenshot(page, `${name}-4-firing`);
  await finger.lift();
  assert.ok(fired, `${name}: a held touch makes the hero fire up the lane above him`);
  return { page, errors };
}

// The tab hidden (another tab in front, the phone's home screen) pauses the game as going to the background
// does, and shown again it plays on. The page is told so as a browser tells it: document.hidden and the
// visibilitychange event.
async function hiddenTabPauses(page, name) {
  const setHidden = (hidden) => page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const field = [0, 300, 640, 500];
  await setHidden(true);
  await settle(300);
  const a = await pixels(page, field);
  await settle(1000);
  const still = changedShare(a, await pixels(page, field));
  await setHidden(false);
  await settle(1500);
  const moving = changedShare(a, await pixels(page, field));
  assert.strictEqual(still, 0, `${name}: a hidden tab's game stands still`);
  assert.ok(moving > 0, `${name}: shown again, it plays on`);
}

// The browser's back (a phone's back gesture) pauses the battle: the game stands still under its board.
async function backPauses(page, name) {
  await settle(500);
  await page.goBack();
  await settle(700);
  const a = await colour(page, [0, 300, 640, 500]);
  await settle(700);
  const b = await colour(page, [0, 300, 640, 500]);
  await screenshot(page, `${name}-5-paused`);
  assert.strictEqual(difference(a, b), 0, `${name}: after back the battle stands still`);
  assert.ok(await see(page, 'pausePlate', is.red, 2000), `${name}: under the pause board`);
  assert.ok(page.url().includes('index.html') || page.url().endsWith('/'), `${name}: the page stays`);
}

// The progress of the first visit is there after a reload: the game, started again with a dump, reads it.
async function reloadKeepsRecord(page, url, name) {
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  await page.goto(url + 'index.html?--frames&30&--dump&/dev/stdout', { waitUntil: 'load' });
  const dumped = await until(async () => lines.some((l) => l.startsWith('{') && l.includes('"label":"end"')), 30000);
  assert.ok(dumped, `${name}: the reloaded game prints its dump on the console`);
  const end = JSON.parse(lines.find((l) => l.startsWith('{') && l.includes('"label":"end"')));
  assert.strictEqual(end.settings.missionselect, '1', `${name}: the mission chosen in the first visit is kept`);
  await screenshot(page, `${name}-6-reloaded-and-ended`);
}

let server, browser;
test.before(async () => {
  server = await serve();
  browser = await launch();
});
test.after(async () => {
  if (browser) await browser.close();
  if (server) server.stop();
});

const screens = [
  { name: 'desktop', viewport: { width: 900, height: 1000, deviceScaleFactor: 1 } },
  { name: 'phone', viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
  // A wide window at an odd size and pixel ratio: bars at the sides, fractional scales through the letterbox.
  { name: 'wide', viewport: { width: 1001, height: 563, deviceScaleFactor: 1.5 } },
];
for (const { name, viewport } of screens) {
  test(`${name}: title, mission select, battle, fire, hidden tab, back, and a reload keeps the record`, async () => {
    const context = await browser.createBrowserContext();
    const { page, errors } = await playToFire(context, server.url, name, viewport);
    await hiddenTabPauses(page, name);
    await backPauses(page, name);
    await reloadKeepsRecord(page, server.url, name);
    assert.deepStrictEqual(errors, [], `${name}: no page or console error`);
    await context.close();
  });
}

test('after the first visit the game starts with no network', async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = watchErrors(page);
  await page.setViewport({ width: 600, height: 800 });
  await page.goto(server.url, { waitUntil: 'load' });
  assert.ok(await see(page, 'start', is.startButton, 30000), 'the title shows on the first visit');
  // The service worker has the whole build once it is ready.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: 'load' });
  assert.ok(await see(page, 'start', is.startButton, 30000), 'the title shows again with the network gone');
  await screenshot(page, 'offline-title');
  assert.deepStrictEqual(errors, [], 'no page or console error');
  await context.close();
});

// The title needs only the first package. With the second held back on its way, the title comes up and START
// opens the mission select's board, which waits under its loading look; the moment the second arrives the
// cards come, and mission 1 starts.
test('the title plays before the second package has arrived; the mission select waits for it', async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = watchErrors(page);
  await page.setViewport({ width: 600, height: 900 });
  let release, asked = false;
  const arrived = new Promise((resolve) => { release = resolve; });
  await page.setRequestInterception(true);
  page.on('request', async (request) => {
    if (request.url().endsWith('/sandbag-late.data')) {
      asked = true;
      await arrived;
    }
    request.continue();
  });
  await page.goto(server.url, { waitUntil: 'load' });
  assert.ok(await see(page, 'start', is.startButton, 30000), 'the title shows with the second package held back');
  assert.ok(asked, 'the second package is on its way');
  await settle(1500);  // the title's entrance has played
  await screenshot(page, 'second-package-on-its-way-title');
  const finger = pointer(page, false);
  await finger.tap(320, 260);
  assert.ok(await see(page, 'plate', is.olivePlate, 10000), 'START opens the mission select\'s board');
  await settle(1500);
  assert.ok(!is.desert(await colour(page, spots.missionCard)), 'its cards wait for the second package');
  await screenshot(page, 'second-package-on-its-way-mission-select');
  release();
  assert.ok(await see(page, 'missionCard', is.desert, 10000), 'the cards come once it has arrived');
  await settle(800);
  await finger.tap(109, 570);
  assert.ok(await see(page, 'no', is.red, 15000), 'mission 1 starts');
  assert.deepStrictEqual(errors, [], 'no page or console error');
  await context.close();
});

test('a bad option says so on the page and on the console', async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const lines = [];
  page.on('console', (m) => lines.push(`${m.type()}: ${m.text()}`));
  await page.goto(server.url + 'index.html?--no-such-option', { waitUntil: 'load' });
  const shown = await until(() => page.evaluate(() => document.getElementById('message').style.display === 'flex'), 30000);
  assert.ok(shown, 'the page shows a message');
  const text = await page.evaluate(() => document.getElementById('message').innerText);
  assert.match(text, /unknown option '--no-such-option'/);
  assert.match(text, /exit status 2/);
  assert.ok(lines.some((l) => l.startsWith('error:') && l.includes("unknown option '--no-such-option'")), lines.join('\n'));
  await screenshot(page, 'bad-option');
  await context.close();
});
