// The page's figures beside a bare page (bare.html: a canvas and a button), both served by the
// same server from 127.0.0.1 as a static host with precompressed copies serves them (brotli where
// the browser takes it), in headless Chromium (Debian's), and printed as "name value reference":
//   first_frame_ms     time from the navigation's start to the first contentful paint: the
//                      table's first frame (the median of the runs, fresh browser contexts, the two
//                      pages taking turns after one unmeasured visit each)
//   program_and_picture_ms  when the program (gapjack.wasm) and then the place-holder picture
//                      had come, from the navigation's start: what the first frame waited for
//   frame_event_ms     the same page's own mark of its first frame, a frame after it is put on
//                      the canvas, as a check on the first
//   bytes_first_frame  bytes that came over the wire before the first frame (bodies and headers)
//   bytes_unpacked     the same files' own sizes, uncompressed
//   bytes_settled      bytes that came until the page's fetches after the first frame ended
//   hand_cpu_percent   the whole browser's CPU time (every process) over the wall time of hands
//                      played with the real clock, and then of the table left idle as long
//   renderer_cpu_percent  the page's renderer process alone, the same hands
//   node web-bench.js <site folder> <bare page> <runs> <hands>
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const { launchBrowser } = require('../../tests/emscripten/browser/drivers/chromium.js');

const Types = { '.html': 'text/html', '.htm': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.png': 'image/png', '.webmanifest': 'application/manifest+json' };

// /gapjack/… from the site, /bare/ the bare page; a file's .br copy when the browser takes brotli.
function serve(site, barePage) {
  const server = http.createServer((request, response) => {
    const asked = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    let file = null;
    if (asked === '/bare/') file = barePage;
    else if (asked.startsWith('/gapjack/')) file = path.join(site, asked.slice('/gapjack/'.length) || 'index.html');
    if (!file || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    const headers = { 'Content-Type': Types[path.extname(file)] || 'application/octet-stream' };
    if (/\bbr\b/.test(request.headers['accept-encoding'] || '') && fs.existsSync(file + '.br')) {
      headers['Content-Encoding'] = 'br';
      file += '.br';
    }
    headers['Content-Length'] = fs.statSync(file).size;
    response.writeHead(200, headers);
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// One first visit in a fresh context: the first contentful paint, the page's own first-frame mark,
// and the bytes before it.
async function visit(browser, address) {
  const context = await browser.newContext({ viewport: { width: 640, height: 480 } });
  const page = await context.newPage();
  await page.addInitScript(() => {
    addEventListener('gapjack-first-frame', () => { window.firstFrameMark = performance.now(); });
  });
  await page.goto(address);
  const figures = await page.evaluate(() => new Promise((resolve) => {
    new PerformanceObserver((list, observer) => {
      const paint = list.getEntriesByName('first-contentful-paint')[0];
      if (!paint) return;
      observer.disconnect();
      const before = performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))
        .filter((entry) => entry.responseEnd <= paint.startTime);
      const sum = (key) => before.reduce((total, entry) => total + entry[key], 0);
      const came = (ending) => (before.find((entry) => entry.name.endsWith(ending)) || { responseEnd: NaN }).responseEnd;
      resolve({ paint: paint.startTime, wire: sum('transferSize'), unpacked: sum('decodedBodySize'),
                files: before.map((entry) => entry.name), program: came('gapjack.wasm'), picture: came('symbol-scale100.png') });
    }).observe({ type: 'paint', buffered: true });
  }));
  // The page's fetches after the first frame, until they end.
  await page.evaluate(() => typeof GapjackCardPictures === 'undefined' || GapjackCardPictures.settled());
  figures.mark = await page.evaluate(() => window.firstFrameMark || null);
  figures.settled = await page.evaluate(() => performance.getEntriesByType('navigation')
    .concat(performance.getEntriesByType('resource'))
    .filter((entry) => !entry.name.endsWith('service-worker.js'))
    .reduce((total, entry) => total + entry.transferSize, 0));
  await context.close();
  return figures;
}

// The CPU time of every process of the browser, and of the page's renderer, in seconds.
async function cpuTimes(cdp) {
  const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
  return {
    all: processInfo.reduce((total, p) => total + p.cpuTime, 0),
    renderer: processInfo.filter((p) => p.type === 'renderer').reduce((total, p) => total + p.cpuTime, 0),
  };
}

// Whole hands with the real clock, by keys as a player plays them: Enter, then Shift unless a
// pair settled the hand.
async function playHands(browser, address, hands) {
  const context = await browser.newContext({ viewport: { width: 640, height: 480 } });
  const page = await context.newPage();
  await page.goto(address);
  await page.waitForSelector('[data-name="cmdAnteUp"]:not([hidden])');
  await page.evaluate(() => GapjackCardPictures.settled());
  // The service worker keeps the whole site once the first frame shows: a first visit's cost,
  // not a hand's, so the hands wait for it to be done.
  await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    if (registration.active.state !== 'activated')
      await new Promise((resolve) => registration.active.addEventListener('statechange', resolve));
  });
  // The page watches itself, so that the watching costs a call a step and not one a change:
  // gapjackNext(wanted, unwanted) resolves to what shows once a change makes `wanted` match and
  // `unwanted` not; gapjackStill(ms) once nothing has changed for `ms`.
  await page.evaluate(() => {
    const shown = () => [...document.querySelectorAll('[data-name]')].filter((e) => !e.hidden)
      .map((e) => e.dataset.name).join(' ') + ' ' + document.querySelector('[data-name="labMessage"] .text').textContent;
    let waiting = null;
    let quiet = null;
    new MutationObserver(() => {
      if (waiting && waiting.wanted && new RegExp(waiting.wanted).test(shown()) &&
          !(waiting.unwanted && new RegExp(waiting.unwanted).test(shown()))) {
        waiting.resolve(shown());
        waiting = null;
      }
      if (quiet) quiet();
    }).observe(document.body, { subtree: true, childList: true, attributes: true, attributeFilter: ['hidden'], characterData: true });
    window.gapjackNext = (wanted, unwanted) => new Promise((resolve) => { waiting = { wanted, unwanted, resolve }; });
    window.gapjackStill = (ms) => new Promise((resolve) => {
      let timer = null;
      quiet = () => { clearTimeout(timer); timer = setTimeout(() => { quiet = null; resolve(); }, ms); };
      quiet();
    });
  });
  // A key, and what shows once the page has answered it as wanted.
  const next = async (key, wanted, unwanted) => {
    await page.evaluate(([wanted, unwanted]) => { window.coming = gapjackNext(wanted, unwanted); }, [wanted, unwanted]);
    await page.keyboard.press(key);
    return page.evaluate(() => window.coming);
  };
  const cdp = await browser.newBrowserCDPSession();
  const start = await cpuTimes(cdp);
  const began = process.hrtime.bigint();
  for (let hand = 0; hand < hands; ++hand) {
    // Enter antes up; Shift stands unless a pair or a triple settled the hand at once.
    const shown = await next('Enter', 'cmdAnteUp|cmdDouble', 'Shuffling');
    if (shown.includes('cmdDouble')) await next('Shift', 'cmdAnteUp', 'cmdDouble|Shuffling');
    // The outcome flashes after the buttons come back: the hand ends when the page holds still.
    await page.evaluate(() => gapjackStill(1000));
  }
  const wall = Number(process.hrtime.bigint() - began) / 1e9;
  const end = await cpuTimes(cdp);
  await new Promise((resolve) => setTimeout(resolve, wall * 1000));
  const idleEnd = await cpuTimes(cdp);
  await context.close();
  return { all: (end.all - start.all) / wall * 100, renderer: (end.renderer - start.renderer) / wall * 100,
           idle: (idleEnd.all - end.all) / wall * 100, wall };
}

async function main([site, barePage, runs = '20', hands = '4']) {
  const server = await serve(site, barePage);
  const base = `http://127.0.0.1:${server.address().port}`;
  const game = `${base}/gapjack/`, bare = `${base}/bare/`;
  const browser = await launchBrowser();
  await visit(browser, game);
  await visit(browser, bare);
  const ours = [], floor = [];
  for (let run = 0; run < Number(runs); ++run) {
    ours.push(await visit(browser, game));
    floor.push(await visit(browser, bare));
  }
  const pick = (visits, key) => median(visits.map((v) => v[key]));
  console.log(`first_frame_ms ${pick(ours, 'paint').toFixed(1)} ${pick(floor, 'paint').toFixed(1)}`);
  console.log(`program_and_picture_ms ${pick(ours, 'program').toFixed(1)} ${pick(ours, 'picture').toFixed(1)}`);
  console.log(`frame_event_ms ${pick(ours, 'mark').toFixed(1)} -`);
  console.log(`bytes_first_frame ${pick(ours, 'wire')} ${pick(floor, 'wire')}`);
  console.log(`bytes_unpacked ${pick(ours, 'unpacked')} ${pick(floor, 'unpacked')}`);
  console.log(`bytes_settled ${pick(ours, 'settled')} ${pick(floor, 'settled')}`);
  console.log(`files_first_frame ${ours[0].files.map((f) => f.replace(`${game}`, '')).join(',') || '-'} -`);
  const cpu = await playHands(browser, game, Number(hands));
  console.log(`hand_cpu_percent ${cpu.all.toFixed(2)} ${cpu.idle.toFixed(2)}`);
  console.log(`renderer_cpu_percent ${cpu.renderer.toFixed(2)} -`);
  console.log(`hand_wall_s ${(cpu.wall / Number(hands)).toFixed(2)} -`);
  await browser.close();
  server.close();
}

main(process.argv.slice(2)).catch((error) => {
  console.error(error);
  process.exit(1);
});
