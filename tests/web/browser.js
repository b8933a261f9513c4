// What the browser tests and the benchmark share: the build served on 127.0.0.1, Debian's chromium started
// headless through puppeteer-core, and the game's canvas read in design units.
'use strict';
const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const repo = path.resolve(__dirname, '..', '..');
const buildDir = process.env.SANDBAG_WEB_BUILD || path.join(repo, 'build', 'web');
const outDir = process.env.SANDBAG_WEB_TEST_OUT || path.join(buildDir, 'test-output');

// The server prints its address first.
function serve() {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, [path.join(repo, 'scripts', 'web_server.js'), buildDir, '0'],
                        { stdio: ['ignore', 'pipe', 'inherit'] });
    child.once('error', reject);
    child.stdout.once('data', (text) => resolve({ url: String(text).trim(), stop: () => child.kill() }));
  });
}

function chromiumPath() {
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

async function launch() {
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'sandbag-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', `--user-data-dir=${userDataDir}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // root has no sandbox to give
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args, userDataDir });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(userDataDir, { recursive: true, force: true });
  };
  return browser;
}

// Every page error and console error of a page, to be empty at the end.
function watchErrors(page) {
  const errors = [];
  page.on('pageerror', (e) => errors.push(`page error: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(`console error: ${m.text()}`); });
  page.on('requestfailed', (r) => errors.push(`request failed: ${r.url()} ${r.failure() && r.failure().errorText}`));
  return errors;
}

// Where design point (x, y) (640 x 1136, origin bottom left) is on the page, in CSS pixels, through the
// canvas's place and the engine's own letterbox inside it.
async function toPage(page, x, y) {
  return page.evaluate((x, y) => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    const s = Math.min(c.width / 640, c.height / 1136);
    const ox = Math.floor((c.width - 640 * s) / 2), oy = Math.floor((c.height - 1136 * s) / 2);
    const px = ox + x * s, py = oy + (1136 - y) * s;  // canvas pixels
    return { x: r.left + px * r.width / c.width, y: r.top + py * r.height / c.height };
  }, x, y);
}

// The canvas's pixels over a design rectangle [x, y, w, h] (origin bottom left), RGBA rows.
async function pixels(page, box) {
  return page.evaluate((box) => {
    const c = document.getElementById('canvas');
    if (!c.width || !c.height) return [0, 0, 0, 255];
    const s = Math.min(c.width / 640, c.height / 1136);
    const ox = Math.floor((c.width - 640 * s) / 2), oy = Math.floor((c.height - 1136 * s) / 2);
    const [x, y, w, h] = box;
    const left = Math.round(ox + x * s), top = Math.round(oy + (1136 - y - h) * s);
    return Array.from(c.getContext('2d').getImageData(left, top, Math.max(1, Math.round(w * s)), Math.max(1, Math.round(h * s))).data);
  }, box);
}

// Their mean colour, as [r, g, b].
async function colour(page, box) {
  const data = await pixels(page, box);
  const sum = [0, 0, 0];
  for (let i = 0; i < data.length; i += 4) for (let k = 0; k < 3; ++k) sum[k] += data[i + k];
  return sum.map((v) => Math.round(v / (data.length / 4)));
}

// The share of pixels that changed clearly between two readings of the same rectangle.
function changedShare(a, b) {
  let changed = 0;
  for (let i = 0; i < a.length; i += 4)
    if (Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]) > 90) ++changed;
  return changed / (a.length / 4);
}

// Polls `test` (async, true when done) every 100 ms until `ms` have passed; returns whether it came true.
async function until(test, ms) {
  const end = Date.now() + ms;
  for (;;) {
    if (await test()) return true;
    if (Date.now() > end) return false;
    await new Promise((r) => setTimeout(r, 100));
  }
}

async function screenshot(page, name) {
  fs.mkdirSync(outDir, { recursive: true });
  const file = path.join(outDir, name + '.png');
  await page.screenshot({ path: file });
  return file;
}

module.exports = { serve, launch, watchErrors, toPage, pixels, colour, changedShare, until, screenshot, buildDir, outDir };
