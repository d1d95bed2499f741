// Seals a folder of the site for a static host: writes its service worker with the version and the
// list of the files it keeps (service-worker.js beside the page), and puts a gzip and a brotli copy
// beside each file that compresses, for hosts that serve such copies as they are (nginx's
// gzip_static and brotli_static, Apache's MultiViews, most static hosting services). The version
// is the files' content, so a site whose files change gets a new worker, and browsers a new version.
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const Worker = 'service-worker.js';
// Text and WebAssembly shrink; PNG pictures are compressed already.
const Compressed = new Set(['.html', '.htm', '.js', '.wasm', '.webmanifest', '.svg']);
const CopyEndings = ['.gz', '.br'];

// Every file under `folder`, by its path with forward slashes, sorted.
function filesUnder(folder, under = '') {
  return fs.readdirSync(path.join(folder, under), { withFileTypes: true })
    .flatMap((entry) => {
      const relative = under ? `${under}/${entry.name}` : entry.name;
      return entry.isDirectory() ? filesUnder(folder, relative) : [relative];
    })
    .sort();
}

function hashOf(bytes) {
  return crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 16);
}

// The files the worker keeps: all but itself and the compressed copies.
function siteFiles(folder) {
  return filesUnder(folder).filter((file) => file !== Worker && !CopyEndings.some((ending) => file.endsWith(ending)));
}

function sealSite(folder, workerSource) {
  for (const file of filesUnder(folder))
    if (CopyEndings.some((ending) => file.endsWith(ending))) fs.rmSync(path.join(folder, file));
  const files = {};
  for (const file of siteFiles(folder)) files[file] = hashOf(fs.readFileSync(path.join(folder, file)));
  const version = hashOf(JSON.stringify(files));
  const source = fs.readFileSync(workerSource, 'utf8');
  const filled = source.replace(/^const Site = .*;$/m, () => `const Site = ${JSON.stringify({ version, files })};`);
  if (filled === source) throw new Error(`${workerSource} has no line "const Site = ...;" to fill in`);
  fs.writeFileSync(path.join(folder, Worker), filled);
  for (const file of [...Object.keys(files), Worker]) {
    if (!Compressed.has(path.extname(file))) continue;
    const bytes = fs.readFileSync(path.join(folder, file));
    fs.writeFileSync(path.join(folder, file + '.gz'), zlib.gzipSync(bytes, { level: 9 }));
    fs.writeFileSync(path.join(folder, file + '.br'), zlib.brotliCompressSync(bytes, {
      params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
    }));
  }
  return version;
}

module.exports = { sealSite, siteFiles };
