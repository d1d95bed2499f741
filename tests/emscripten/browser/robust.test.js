// The page when things go wrong: a file of the site missing or damaged, a browser without
// WebAssembly, the page hidden or left for another window in the middle of a deal. The page says
// what happened in its own words and is never left blank; a hidden deal goes on when it shows.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { serveFolder } = require('./PageServer.js');
const { StaticHost } = require('./StaticHost.js');
const { Site, SiteFolder, PackageFolder, TableSized, Table, deckWithHands, setHidden } = require('./TablePage.js');
const { driver } = require('./Engine.js');

let site;
test.before(async () => { site = await Site.start(); });
test.after(async () => { await site.stop(); });

// The page at `address` once it shows what `awaited` looks for in what it shows (whatThePageShows),
// as a player finds it: its time moves on as it loads, and a box or notice that comes once the
// pictures have settled is waited for, not the settling. `allowed`: the console errors expected.
// The table at its own size, so that the pictures the cases break are the ones it asks for.
async function pageAfterLoading(address, awaited, what, { allowed = [] } = {}) {
  const tab = await site.browser.newTab({ allowed, viewport: TableSized });
  await tab.goto(address);
  const table = new Table(tab);
  let shown;
  await table.poll(async () => {
    shown = await whatThePageShows(tab);
    if (awaited(shown)) return true;
    await table.runFor(50);
    return false;
  }, what).catch((error) => assert.fail(`${error.message}: the page shows ${JSON.stringify(shown)}`));
  return { tab, table, shown };
}

// The page's notice, the box over it and whether the table shows.
function whatThePageShows(page) {
  return page.evaluate(() => {
    const notice = document.getElementById('notice');
    const box = document.querySelector('dialog.box[open]');
    return {
      notice: notice.hidden ? null : notice.querySelector('.words').textContent,
      why: notice.hidden ? null : notice.querySelector('.why').textContent,
      action: notice.hidden ? null : notice.querySelector('button').textContent,
      box: box ? box.textContent : null,
      table: !!document.querySelector('.window'),
    };
  });
}

// Each case on a host of its own (another address), so that no browser's cache holds another
// case's file.
test('a file of the site missing or damaged: the page says so in its own words', async (t) => {
  const damage = (host, file, how) => {
    const where = path.join(host.site, file);
    if (how === 'missing') fs.rmSync(where);
    else fs.writeFileSync(where, fs.readFileSync(where).subarray(0, Math.floor(fs.statSync(where).size / 2)));
  };
  // The browser reports a file it could not fetch in the console, naming it (each engine in its
  // own words); the runtime of a program that cannot be had reports that too. Nothing else may be
  // there.
  const fetchFailed = (file) => driver.fetchFailedReport(file);
  const programFailed = [/failed to asynchronously prepare wasm/, /^Aborted\(/];
  const cases = [
    // The place-holder comes before the first frame: without it the card library cannot be
    // opened, which the desktop's box says; after its OK the page says why it stopped.
    { file: 'CardFaces/symbol-scale100.png', how: 'missing', fetchFails: true, box: /^GapjackSorry\. Unable to locate or open CardFacesOK$/,
      notice: 'Gapjack could not start.', why: /^Sorry\. Unable to locate or open CardFaces$/, table: false },
    { file: 'CardFaces/symbol-scale100.png', how: 'damaged', box: /^GapjackSorry\. Unable to locate or open CardFacesOK$/,
      notice: 'Gapjack could not start.', why: /^Sorry\. Unable to locate or open CardFaces$/, table: false },
    // A card's picture comes after it: the table plays on, and a box names the file.
    { file: 'CardFaces/back-scale100.png', how: 'missing', fetchFails: true,
      box: /Sorry\. Unable to locate or open CardFaces\/back-scale100\.png/, table: true },
    { file: 'CardFaces/king-of-spades-scale100.png', how: 'damaged',
      box: /Sorry\. Unable to locate or open CardFaces\/king-of-spades-scale100\.png/, table: true },
    { file: 'gapjack.wasm', how: 'missing', fetchFails: true, programFails: true,
      notice: 'Gapjack cannot start: its program, gapjack.wasm, is missing or damaged.', table: false },
    { file: 'gapjack.wasm', how: 'damaged', programFails: true,
      notice: 'Gapjack cannot start: its program, gapjack.wasm, is missing or damaged.', table: false },
    { file: 'gapjack.js', how: 'missing', fetchFails: true,
      notice: 'Gapjack cannot start: its program could not be loaded.', table: false },
  ];
  for (const wanted of cases) {
    await t.test(`${wanted.file} ${wanted.how}`, async (t) => {
      const host = await StaticHost.start();
      t.after(() => host.remove());
      damage(host, wanted.file, wanted.how);
      const allowed = [...(wanted.fetchFails ? [fetchFailed(wanted.file)] : []), ...(wanted.programFails ? programFailed : [])];
      const { tab, table, shown: first } = await pageAfterLoading(
        host.address, (s) => (wanted.box ? s.box !== null : s.notice !== null), wanted.box ? 'the box' : 'the notice', { allowed });
      let shown = first;
      if (wanted.box) {
        assert.strictEqual(first.notice, null);
        assert.match(first.box, wanted.box);
        if (wanted.notice) {
          await tab.click('dialog.box[open] button');
          await table.poll(async () => (shown = await whatThePageShows(tab)).notice !== null, 'the notice after OK');
        }
      }
      const problems = await tab.problemsSoFar();
      await tab.close();
      assert.deepStrictEqual(problems, []);
      assert.strictEqual(shown.table, wanted.table, JSON.stringify(shown));
      if (wanted.notice) {
        assert.strictEqual(shown.notice, wanted.notice);
        assert.strictEqual(shown.action, 'Try again');
        if (wanted.why) assert.match(shown.why, wanted.why);
      }
    });
  }
});

test('a browser without WebAssembly is told so, not shown a blank page', async () => {
  const withoutWasm = await serveFolder(SiteFolder, {}, PackageFolder, { scripts: [() => { delete window.WebAssembly; }] });
  const { tab, shown } = await pageAfterLoading(withoutWasm.address, (s) => s.notice !== null, 'the notice');
  const problems = await tab.problemsSoFar();
  await tab.close();
  withoutWasm.server.close();
  assert.deepStrictEqual(problems, []);
  assert.strictEqual(shown.notice, 'Gapjack cannot run in this browser: it has no WebAssembly, or WebAssembly is turned off.');
  assert.strictEqual(shown.table, false);
});

test('hidden in the middle of a deal, the table stands still, and the deal goes on when it shows', async () => {
  const table = await site.open({ deck: deckWithHands([[3, 5, 11], [6, 9, 11]]) });
  await table.key('Enter');
  await table.runFor(100);
  const dealing = await table.state();
  assert.doesNotMatch(dealing.shown, /cmdDouble/);
  await setHidden(table.page, true);
  await table.runFor(60000);
  assert.deepStrictEqual(await table.state(), dealing);
  await setHidden(table.page, false);
  // Not all at once: the cards still turn a quarter of a second apart.
  await table.runFor(100);
  assert.doesNotMatch((await table.state()).shown, /cmdDouble/);
  const decided = await table.until((s) => /cmdDouble/.test(s.shown), 'the deal finished');
  assert.strictEqual(decided.focus, 'cmdDouble');
  await table.key('Shift');
  const settled = await table.untilIdle();
  assert.match(settled.shown, /cmdAnteUp/);
  assert.deepStrictEqual(await table.problems(), []);
  await table.close();
});

test('another window in front in the middle of a deal, and back: the deal finishes and the keys still play', async () => {
  const table = await site.open({ deck: deckWithHands([[3, 5, 11], [6, 9, 11]]) });
  await table.key('Enter');
  await table.runFor(100);
  await table.page.otherTabInFront(async () => {
    await table.page.evaluate(() => window.dispatchEvent(new Event('blur')));
    await table.runFor(2000);
  });
  await table.page.evaluate(() => window.dispatchEvent(new Event('focus')));
  const decided = await table.until((s) => /cmdDouble/.test(s.shown), 'the deal finished');
  assert.strictEqual(decided.focus, 'cmdDouble');
  await table.key('Enter');
  const settled = await table.untilIdle();
  assert.match(settled.shown, /cmdAnteUp/);
  assert.strictEqual(settled.focus, 'cmdAnteUp');
  assert.deepStrictEqual(await table.problems(), []);
  await table.close();
});
