// One first visit of a page in a fresh browser context, traced by Chromium: when its first frame
// was painted, the main thread's tasks until then (the long ones), and the page's own marks of its
// start-up's steps, each from the navigation's start. With `throttle`, the page's CPU is slowed
// that many times (Chromium's CPU throttling), as a phone's would be.
'use strict';

const Categories = ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink.user_timing', 'loading',
                    'toplevel', 'v8', 'v8.wasm'];

// The renderer main thread's tasks (each one run of the event loop) of the process that painted
// the first frame, as [start, duration] in ms from the navigation's start, and the paint itself.
function readTrace(events) {
  const paint = events.find((e) => e.name === 'firstContentfulPaint');
  if (!paint) throw new Error('the trace holds no first contentful paint');
  const start = events.find((e) => e.name === 'navigationStart' && e.pid === paint.pid &&
                                   e.args && e.args.data && e.args.data.isLoadingMainFrame);
  const main = events.find((e) => e.ph === 'M' && e.name === 'thread_name' && e.pid === paint.pid &&
                                  e.args.name === 'CrRendererMain');
  const at = (e) => (e.ts - start.ts) / 1000;
  const tasks = events.filter((e) => e.ph === 'X' && e.pid === paint.pid && e.tid === main.tid &&
                                     (e.name === 'ThreadControllerImpl::RunTask' || e.name === 'RunTask'))
    .map((e) => [at(e), e.dur / 1000]);
  // Nested task events (the two names of one run) are one task: the outermost is kept.
  const outer = [];
  for (const task of tasks.sort((a, b) => a[0] - b[0] || b[1] - a[1])) {
    const last = outer[outer.length - 1];
    if (!last || task[0] >= last[0] + last[1]) outer.push(task);
  }
  const steps = events.filter((e) => e.pid === paint.pid && e.tid === main.tid && e.ph === 'X' && e.dur >= 1000)
    .map((e) => ({ name: e.name, at: at(e), ms: e.dur / 1000, data: e.args && e.args.data }));
  const allSteps = events.filter((e) => e.pid === paint.pid && e.tid === main.tid && e.ph === 'X')
    .map((e) => ({ name: e.name, at: at(e), ms: (e.dur || 0) / 1000 }));
  return { paint: at(paint), tasks: outer, steps, allSteps };
}

// The longest main-thread task of the busiest renderer in a trace of a page in use (a hand played),
// in ms.
function longestTask(events) {
  const mains = new Set(events.filter((e) => e.ph === 'M' && e.name === 'thread_name' && e.args.name === 'CrRendererMain')
    .map((e) => `${e.pid}:${e.tid}`));
  const byThread = new Map();
  for (const e of events) {
    if (e.ph !== 'X' || !mains.has(`${e.pid}:${e.tid}`)) continue;
    if (e.name !== 'ThreadControllerImpl::RunTask' && e.name !== 'RunTask') continue;
    const thread = byThread.get(`${e.pid}:${e.tid}`) || { busy: 0, longest: 0 };
    thread.busy += e.dur;
    thread.longest = Math.max(thread.longest, e.dur);
    byThread.set(`${e.pid}:${e.tid}`, thread);
  }
  const busiest = [...byThread.values()].sort((a, b) => b.busy - a.busy)[0];
  return busiest ? busiest.longest / 1000 : 0;
}

async function tracedVisit(browser, address, { throttle = 1, viewport = { width: 640, height: 480 } } = {}) {
  const context = await browser.newContext({ viewport });
  const page = await context.newPage();
  if (throttle !== 1) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  }
  await browser.startTracing(page, { categories: Categories });
  await page.goto(address);
  await page.evaluate(() => new Promise((resolve) => {
    new PerformanceObserver((list, observer) => {
      if (!list.getEntriesByName('first-contentful-paint').length) return;
      observer.disconnect();
      resolve();
    }).observe({ type: 'paint', buffered: true });
  }));
  // A little after the paint, so that the task that made it has ended in the trace.
  await page.waitForTimeout(200);
  const trace = JSON.parse(await browser.stopTracing());
  const marks = await page.evaluate(() => {
    const all = {};
    performance.getEntriesByType('mark').forEach((m) => { all[m.name] = m.startTime; });
    performance.getEntriesByType('resource').forEach((r) => {
      all[`came ${r.name.replace(/^.*\//, '')}`] = r.responseEnd;
      all[`asked ${r.name.replace(/^.*\//, '')}`] = r.startTime;
    });
    return all;
  });
  await context.close();
  const read = readTrace(trace.traceEvents || trace);
  const before = read.tasks.filter((t) => t[0] < read.paint);
  return { ...read, marks, longest: Math.max(0, ...before.map((t) => t[1])),
           long: before.filter((t) => t[1] >= 50), blocked: before.reduce((sum, t) => sum + Math.max(0, t[1] - 50), 0) };
}

module.exports = { Categories, tracedVisit, readTrace, longestTask };
