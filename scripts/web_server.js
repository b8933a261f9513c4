// A static server for build/web on 127.0.0.1: the right types (wasm streams only as application/wasm),
// gzip where the browser takes it (as a real host would send it), revalidation by ETag.
// node scripts/web_server.js DIR [PORT]   (PORT 0 picks a free one; the first line printed is the address)
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const root = path.resolve(process.argv[2] || 'build/web');
const port = Number(process.argv[3] || 8080);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};
const gzipCache = new Map();  // path -> {mtime, bytes}

function gzipped(file, stat, bytes) {
  const kept = gzipCache.get(file);
  if (kept && kept.mtime === stat.mtimeMs) return kept.bytes;
  const out = zlib.gzipSync(bytes, { level: 9 });
  gzipCache.set(file, { mtime: stat.mtimeMs, bytes: out });
  return out;
}

const server = http.createServer((req, res) => {
  let name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
  if (name.endsWith('/')) name += 'index.html';
  const file = path.join(root, path.normalize(name));
  if (!file.startsWith(root + path.sep)) {
    res.writeHead(403).end();
    return;
  }
  fs.stat(file, (error, stat) => {
    if (error || !stat.isFile()) {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    // Revalidated every time (a new build keeps the names), answered 304 while unchanged, unread.
    const tag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
    const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache',
                      ETag: tag };
    if (req.headers['if-none-match'] === tag) {
      res.writeHead(304, headers).end();
      return;
    }
    fs.readFile(file, (readError, bytes) => {
      if (readError) {
        res.writeHead(500).end();
        return;
      }
      // PNG is compressed already.
      if (/\bgzip\b/.test(req.headers['accept-encoding'] || '') && path.extname(file) !== '.png') {
        bytes = gzipped(file, stat, bytes);
        headers['Content-Encoding'] = 'gzip';
      }
      headers['Content-Length'] = bytes.length;
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : bytes);
    });
  });
});
server.listen(port, '127.0.0.1', () => console.log(`http://127.0.0.1:${server.address().port}/`));
