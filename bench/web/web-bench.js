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
//   table_making_ms    the page's making of the table (its window and About box), from the
//                      start of its making to the table made, the page's own marks (median)
//   traced_longest_task_ms  the longest task of the page's main thread from the navigation to the first
//                      frame, in a trace of each of `traced` more visits of each page: the median
//                      over the visits, and the worst
//   throttled_first_frame_ms, throttled_longest_task_ms  the first frame and the longest task with the CPU slowed 4 times
//   hand_cpu_percent   the whole browser's CPU time (every process) over the wall time of hands
//                      played with the real clock, and then of the table left idle as long
//   renderer_cpu_percent  the page's renderer process alone, the same hands; then a second run of
//                      as many hands, whose figure must agree with the first
//   hand_longest_task_ms  the longest main-thread task while two more hands are played, traced
//   node web-bench.js <site folder> <bare page> <runs> <hands> [<traced>]
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const { launchBrowser } = require('../../tests/emscripten/browser/drivers/chromium.js');
const { Categories, tracedVisit, longestTask } = require('./StartupTrace.js');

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

// The page's own marks of its start-up's steps (page/StartUp.js, PageProgram.cpp), in order.
const StepMarks = ['gapjack-program-compiled', 'gapjack-main', 'gapjack-picture-decoded', 'gapjack-making-begun', 'gapjack-table-made',
                   'gapjack-table-shown', 'gapjack-first-present'];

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
      const came = (name) => (before.find((entry) => name.test(entry.name)) || { responseEnd: NaN }).responseEnd;
      // The place-holder of the scale the table is drawn at, which the page's size decides.
      resolve({ paint: paint.startTime, wire: sum('transferSize'), unpacked: sum('decodedBodySize'),
                files: before.map((entry) => entry.name), program: came(/\/gapjack\.wasm$/),
                picture: came(/\/symbol-scale\d+\.png$/) });
    }).observe({ type: 'paint', buffered: true });
  }));
  // The page's fetches after the first frame, until they end.
  await page.evaluate(() => typeof GapjackCardPictures === 'undefined' || GapjackCardPictures.settled());
  figures.mark = await page.evaluate(() => window.firstFrameMark || null);
  const steps = await page.evaluate((names) => names.map((name) =>
    (performance.getEntriesByName(name)[0] || { startTime: NaN }).startTime), StepMarks);
  StepMarks.forEach((name, i) => { figures[name] = steps[i]; });
  figures.making = figures['gapjack-table-made'] - figures['gapjack-making-begun'];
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
async function playHands(browser, address, hands, runs = 2) {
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
  const play = async (count) => {
    for (let hand = 0; hand < count; ++hand) {
      // Enter antes up; Shift stands unless a pair or a triple settled the hand at once.
      const shown = await next('Enter', 'cmdAnteUp|cmdDouble', 'Shuffling');
      if (shown.includes('cmdDouble')) await next('Shift', 'cmdAnteUp', 'cmdDouble|Shuffling');
      // The outcome flashes after the buttons come back: the hand ends when the page holds still.
      await page.evaluate(() => gapjackStill(1000));
    }
  };
  const cdp = await browser.newBrowserCDPSession();
  const measured = [];
  for (let run = 0; run < runs; ++run) {
    const start = await cpuTimes(cdp);
    const began = process.hrtime.bigint();
    await play(hands);
    const wall = Number(process.hrtime.bigint() - began) / 1e9;
    const end = await cpuTimes(cdp);
    await new Promise((resolve) => setTimeout(resolve, wall * 1000));
    const idleEnd = await cpuTimes(cdp);
    measured.push({ all: (end.all - start.all) / wall * 100, renderer: (end.renderer - start.renderer) / wall * 100,
                    idle: (idleEnd.all - end.all) / wall * 100, wall });
  }
  // Two more hands traced, for the main thread's longest task while a hand is played.
  await browser.startTracing(page, { categories: Categories });
  await play(2);
  measured.longest = longestTask(JSON.parse(await browser.stopTracing()).traceEvents);
  await context.close();
  return measured;
}

// Traced first visits of each page in turn, with the CPU slowed `throttle` times.
async function tracedVisits(browser, addresses, count, throttle) {
  const visits = addresses.map(() => []);
  for (let run = 0; run < count; ++run)
    for (let page = 0; page < addresses.length; ++page)
      visits[page].push(await tracedVisit(browser, addresses[page], { throttle }));
  return visits;
}

async function main([site, barePage, runs = '20', hands = '12', traced = '7']) {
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
  console.log(`table_making_ms ${pick(ours, 'making').toFixed(1)} -`);
  // Where the first frame's time went: each step's mark (median), then the first paint.
  console.log(`steps_ms ${StepMarks.map((name) => pick(ours, name).toFixed(0)).join(' ')} ${pick(ours, 'paint').toFixed(0)}`);
  const worst = (visits, key) => Math.max(...visits.map((v) => v[key]));
  for (const [name, throttle] of [['traced_', 1], ['throttled_', 4]]) {
    const [tracedOurs, tracedFloor] = await tracedVisits(browser, [game, bare], Number(traced), throttle);
    console.log(`${name}first_frame_ms ${pick(tracedOurs, 'paint').toFixed(1)} ${pick(tracedFloor, 'paint').toFixed(1)}`);
    console.log(`${name}longest_task_ms ${pick(tracedOurs, 'longest').toFixed(1)} ${pick(tracedFloor, 'longest').toFixed(1)} ` +
                `${worst(tracedOurs, 'longest').toFixed(1)} ${worst(tracedFloor, 'longest').toFixed(1)}`);
    const tasks = tracedOurs.map((v) => v.long.map((t) => `${t[0].toFixed(0)}+${t[1].toFixed(0)}`).join(',') || '-');
    console.log(`${name}long_tasks_ms ${tasks.join(';')} -`);
  }
  const cpu = await playHands(browser, game, Number(hands));
  console.log(`hand_cpu_percent ${cpu[0].all.toFixed(2)} ${cpu[0].idle.toFixed(2)}`);
  console.log(`renderer_cpu_percent ${cpu.map((run) => run.renderer.toFixed(2)).join(' ')}`);
  console.log(`hand_wall_s ${(cpu[0].wall / Number(hands)).toFixed(2)} -`);
  console.log(`hand_longest_task_ms ${cpu.longest.toFixed(1)} -`);
  await browser.close();
  server.close();
}

if (require.main === module) {
  main(process.argv.slice(2)).catch((error) => {
    console.error(error);
    process.exit(1);
  });
}

module.exports = { serve, median, visit };
