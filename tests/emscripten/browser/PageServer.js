// What the browser tests play the page on: the build's folder served from 127.0.0.1 by the test
// itself, and Debian's Chromium, headless, kept off every other address. Every request the page
// makes is recorded, so that a test can tell none left 127.0.0.1.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const { chromium } = require('playwright-core');

const Types = { '.html': 'text/html', '.htm': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.png': 'image/png' };

function fileIn(folder, asked) {
  const file = path.join(folder, asked);
  return file.startsWith(folder) && fs.existsSync(file) && fs.statSync(file).isFile() ? file : null;
}

// Serves `folder`; `replacements` maps a path to another file's path (a test program in place of
// the game, say); what the folder lacks is served from `rest` when given (the site's own files
// beside the build's program folder: its icons, manifest and service worker).
async function serveFolder(folder, replacements = {}, rest = null) {
  const server = http.createServer((request, response) => {
    const asked = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const wanted = replacements[asked] || (asked.endsWith('/') ? asked + 'index.html' : asked);
    const file = fileIn(folder, wanted) || (rest && fileIn(rest, wanted));
    if (!file) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': Types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, address: `http://127.0.0.1:${server.address().port}/` };
}

// Chromium's own traffic (updates, time, components) stays off, and every name but 127.0.0.1
// resolves to nothing.
const QuietFlags = [
  '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
  '--disable-features=NetworkTimeServiceQuerying', '--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1',
];

const LaunchOptions = {
  executablePath: process.env.GAPJACK_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  // As root, Chromium's sandbox cannot start.
  args: process.getuid && process.getuid() === 0 ? [...QuietFlags, '--no-sandbox'] : QuietFlags,
};

async function launchBrowser() {
  return chromium.launch(LaunchOptions);
}

// A browser with a profile of its own in `folder`, as a player's is: Chromium installs no app from
// the private contexts that launchBrowser's are.
async function launchProfile(folder, { ratio = 1 } = {}) {
  return chromium.launchPersistentContext(folder, { ...LaunchOptions, deviceScaleFactor: ratio,
                                                     viewport: { width: 640, height: 480 } });
}

// Collects into `problems` what a page should never show: an uncaught error, or an error in the
// console. A console error whose source or words match one of `allowed` is left out: the browser's
// own report of a file a test took away, say.
function watchProblems(page, problems = [], allowed = []) {
  page.on('pageerror', (error) => problems.push(String(error)));
  page.on('console', (message) => {
    if (message.type() !== 'error') return;
    const said = `${message.text()} (${message.location().url || 'no source'})`;
    if (!allowed.some((pattern) => pattern.test(said))) problems.push(`console error: ${said}`);
  });
  return problems;
}

// A page of the site at a device pixel ratio; `requests` collects every address the page and the
// tabs it opens ask for.
async function openPage(browser, address, ratio = 1, requests = []) {
  const context = await browser.newContext({ deviceScaleFactor: ratio, viewport: { width: 640, height: 480 } });
  context.on('request', (request) => requests.push(request.url()));
  const page = await context.newPage();
  const problems = watchProblems(page);
  await page.goto(address);
  return { context, page, requests, problems };
}

module.exports = { serveFolder, launchBrowser, launchProfile, openPage, watchProblems };
