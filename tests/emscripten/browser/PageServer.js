// What the browser tests play the page on: the build's folder served from 127.0.0.1 by the test
// itself, the page with the tests' own scripts first (TestScripts.js). What the server was asked
// for is recorded, so that a test can tell what a page fetched.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const { withTestScripts } = require('./TestScripts.js');

const Types = { '.html': 'text/html', '.htm': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.png': 'image/png' };

function fileIn(folder, asked) {
  const file = path.join(folder, asked);
  return file.startsWith(folder) && fs.existsSync(file) && fs.statSync(file).isFile() ? file : null;
}

// Serves `folder`; `replacements` maps a path to another file's path (a test program in place of
// the game, say); what the folder lacks is served from `rest` when given (the site's own files
// beside the build's program folder: its icons, manifest and service worker). `scripts` are
// functions the page runs before its own, after the test clock.
async function serveFolder(folder, replacements = {}, rest = null, { scripts = [] } = {}) {
  const asked = [];
  const server = http.createServer((request, response) => {
    const wantedPath = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    asked.push(wantedPath);
    const wanted = replacements[wantedPath] || (wantedPath.endsWith('/') ? wantedPath + 'index.html' : wantedPath);
    const file = fileIn(folder, wanted) || (rest && fileIn(rest, wanted));
    if (!file) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': Types[path.extname(file)] || 'application/octet-stream' });
    if (path.basename(file) === 'index.html')
      response.end(withTestScripts(fs.readFileSync(file, 'utf8'), scripts.map(String)));
    else
      fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, asked, address: `http://127.0.0.1:${server.address().port}/` };
}

module.exports = { serveFolder };
