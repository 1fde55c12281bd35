// make serve-web: the page over HTTPS on this computer's network, so a phone on the same
// network can ride it with its motion sensor (browsers offer the sensor to HTTPS pages only).
// The certificate is self-signed, made once with openssl and kept in CERT_DIR; the phone's
// browser asks once to trust it.
//
//   node web/serve.mjs SITE_DIR CERT_DIR        (PORT=8443 by default)

import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:https';
import { networkInterfaces } from 'node:os';
import { extname, join, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

const [siteArg, certArg] = process.argv.slice(2);
if (!siteArg || !certArg) {
  console.error('usage: node web/serve.mjs SITE_DIR CERT_DIR');
  process.exit(2);
}
const site = resolve(siteArg);
const certDir = resolve(certArg);
const port = Number(process.env.PORT || 8443);

const addresses = Object.values(networkInterfaces()).flat()
  .filter((entry) => entry && entry.family === 'IPv4' && !entry.internal)
  .map((entry) => entry.address);

const keyFile = join(certDir, 'key.pem');
const certFile = join(certDir, 'cert.pem');
if (!existsSync(keyFile) || !existsSync(certFile)) {
  mkdirSync(certDir, { recursive: true, mode: 0o700 });
  const names = ['DNS:localhost', 'IP:127.0.0.1', ...addresses.map((a) => 'IP:' + a)];
  execFileSync('openssl', ['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '825',
    '-subj', '/CN=Tiltride on this network', '-addext', 'subjectAltName=' + names.join(','),
    '-keyout', keyFile, '-out', certFile], { stdio: 'ignore' });
}

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.png': 'image/png', '.json': 'application/json',
};
// Each file gzipped once, while it stays unchanged: the page is mostly the game's wasm.
const packed = new Map();

function load(file) {
  const modified = statSync(file).mtimeMs;
  const cached = packed.get(file);
  if (cached && cached.modified === modified) return cached;
  const body = readFileSync(file);
  const entry = { modified, body, gzipped: gzipSync(body, { level: 9 }) };
  packed.set(file, entry);
  return entry;
}

const server = createServer({ key: readFileSync(keyFile), cert: readFileSync(certFile) },
  (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'https://host').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    const file = resolve(site, '.' + (path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(site + sep) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const entry = load(file);
    const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    const body = gzip ? entry.gzipped : entry.body;
    response.writeHead(200, {
      'Content-Type': types[extname(file)] || 'application/octet-stream',
      'Content-Length': body.length,
      'Cache-Control': 'no-cache',
      ...(gzip ? { 'Content-Encoding': 'gzip' } : {}),
    });
    response.end(request.method === 'HEAD' ? undefined : body);
  });

server.listen(port, () => {
  console.log('Tiltride is served over HTTPS (self-signed certificate, accept it once):');
  for (const address of addresses) console.log(`  https://${address}:${port}/`);
  console.log(`  https://localhost:${port}/   (on this computer)`);
  console.log('Open it on a phone on the same network and tap "Tap to ride". Ctrl-C stops.');
});
