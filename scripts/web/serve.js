#!/usr/bin/env node
// Serves a built page (build/web) on 127.0.0.1 at a free port (or PORT) and prints its address.
// Only the files of that folder are served, read-only; nothing else on the machine is reachable.
// Files go gzip-compressed to browsers that accept it, as a web host sends them, and a browser that
// has a file already gets "not modified" for it.
// Usable from other scripts: require('./serve.js').serve(folder) resolves to { server, url }.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

function serve(folder, port = 0) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    let relative;
    try {
      relative = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    } catch (e) {
      response.writeHead(400).end();
      return;
    }
    if (relative.endsWith('/')) relative += 'index.html';
    const file = path.join(root, path.normalize(relative));
    if (!file.startsWith(root + path.sep) || (request.method !== 'GET' && request.method !== 'HEAD')) {
      response.writeHead(404).end();
      return;
    }
    fs.stat(file, (error, stat) => {
      if (error || !stat.isFile()) {
        response.writeHead(404).end();
        return;
      }
      const modified = stat.mtime.toUTCString();
      if (request.headers['if-modified-since'] === modified) {
        response.writeHead(304, { 'Last-Modified': modified, 'Cache-Control': 'no-cache' }).end();
        return;
      }
      const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '');
      const headers = {
        'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache', 'Last-Modified': modified, Vary: 'Accept-Encoding',
      };
      if (gzip) headers['Content-Encoding'] = 'gzip';
      else headers['Content-Length'] = stat.size;
      response.writeHead(200, headers);
      if (request.method === 'HEAD') response.end();
      else if (gzip) fs.createReadStream(file).pipe(zlib.createGzip()).pipe(response);
      else fs.createReadStream(file).pipe(response);
    });
  });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.listen(port, '127.0.0.1', () => resolve({ server, url: `http://127.0.0.1:${server.address().port}/` }));
  });
}

module.exports = { serve };

if (require.main === module) {
  const folder = process.argv[2] || path.join(__dirname, '..', '..', 'build', 'web');
  serve(folder, Number(process.env.PORT || 0)).then(({ url }) => {
    console.log(`Gearloft is served at ${url} (Ctrl+C stops it)`);
  }, (error) => {
    console.error(`serve: ${error.message}`);
    process.exit(1);
  });
}
