// The web package as a player gets it: served by Python's own server from a subfolder, the page
// installs as an app by Chromium's own check, plays a hand after a reload with the server gone,
// and takes a new version of the package on the visit after the one that finds it.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const os = require('os');
const { StaticHost, WorkerSource } = require('./StaticHost.js');
const { openTable, openTableIn, playHands } = require('./TablePage.js');
const { driver, unless } = require('./Engine.js');
const { sealSite } = require('../../../emscripten/site/SiteSeal.js');

let browser;
// Service workers on: a browser that turns them on or off for itself alone (Firefox) has them.
test.before(async () => { browser = await driver.Browser.launch({ serviceWorkers: true }); });
test.after(async () => { await browser.close(); });

// The marks of a second edition in the page a visit plays.
function edition(table) {
  return table.page.evaluate(() => document.querySelectorAll('meta[name="edition"]').length);
}

// Once the first frame is on the screen the page has its worker keep the site: resolves when a
// worker controls the page and no newer one is on its way.
async function keptByWorker(table) {
  await table.runFor(100);
  await table.page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    await registration.update();
    const coming = registration.installing || registration.waiting;
    if (coming) {
      await new Promise((resolve) => {
        const activated = () => coming.state === 'activated' && resolve();
        coming.addEventListener('statechange', activated);
        activated();
      });
    }
    if (!navigator.serviceWorker.controller)
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
  });
}

test('from a subfolder: installable by Chromium\'s own check', unless('installCheck'), async (t) => {
  const host = await StaticHost.start();
  t.after(() => host.remove());
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'gapjack-profile-'));
  const table = await openTableIn(await browser.profileTab(profile), host.address);
  await keptByWorker(table);
  const cdp = await table.page.cdp();
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepStrictEqual(installabilityErrors, []);
  const { url, errors } = await cdp.send('Page.getAppManifest');
  assert.strictEqual(url, `${host.address}manifest.webmanifest`);
  assert.deepStrictEqual(errors, []);
  await table.close();
  fs.rmSync(profile, { recursive: true, force: true });
});

test('from a subfolder: a reload with the server gone plays a hand', unless('serviceWorkers'), async (t) => {
  const host = await StaticHost.start();
  t.after(() => host.remove());
  const table = await openTable(browser, host.address, { refuseOthers: false, serviceWorkers: true });
  await keptByWorker(table);
  await host.stop();
  await table.page.reload();
  await table.until((s) => s.message === 'Place ante to deal', 'the table with no network');
  await playHands(table, 2, { ante: () => table.key('Enter'), bet: () => table.key('Enter'), stand: () => table.key('Shift') });
  assert.deepStrictEqual(await table.problems(), []);
  assert.deepStrictEqual(await table.strayRequests(), []);
  await table.close();
});

test('a new version of the package: fetched on the next visit, only the files that changed, and played on the one after', unless('serviceWorkers'), async (t) => {
  const host = await StaticHost.start();
  t.after(() => host.remove());
  const table = await openTable(browser, host.address, { refuseOthers: false, serviceWorkers: true });
  await keptByWorker(table);
  const firstVersion = await table.page.evaluate(() => caches.keys());

  const page = path.join(host.site, 'index.html');
  fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace('<head>', '<head>\n<meta name="edition" content="second">'));
  sealSite(host.site, WorkerSource);
  host.asked = [];
  await table.page.reload();
  await table.until((s) => s.message === 'Place ante to deal', 'the table on the visit that finds the new version');
  assert.strictEqual(await edition(table), 0, 'that visit plays the version it kept');
  await keptByWorker(table);
  // The worker's file as often as the browser checks it for a new version (Firefox twice: the
  // visit's check and the test's), the page's because it changed, and no other.
  assert.deepStrictEqual([...new Set(host.asked.filter((file) => file !== ''))].sort(), ['index.html', 'service-worker.js']);

  await table.page.reload();
  await table.until((s) => s.message === 'Place ante to deal', 'the table in its new version');
  assert.strictEqual(await edition(table), 1);
  const kept = await table.page.evaluate(() => caches.keys());
  assert.strictEqual(kept.length, 1, 'the old version\'s files are dropped');
  assert.notDeepStrictEqual(kept, firstVersion);
  assert.deepStrictEqual(await table.problems(), []);
  await table.close();
});
