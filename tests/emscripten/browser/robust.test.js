// The page when things go wrong: a file of the site missing or damaged, a browser without
// WebAssembly, the page hidden or left for another window in the middle of a deal. The page says
// what happened in its own words and is never left blank; a hidden deal goes on when it shows.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { launchBrowser, watchProblems } = require('./PageServer.js');
const { StaticHost } = require('./StaticHost.js');
const { Site, TableSized, deckWithHands, setHidden } = require('./TablePage.js');

let browser;
let site;
test.before(async () => {
  browser = await launchBrowser();
  site = await Site.start();
});
test.after(async () => {
  await site.stop();
  await browser.close();
});

// What the page shows once it has settled: its notice, or the table's message line, and the
// words of any box over it; `problems` the errors it showed but the console errors `allowed`.
async function pageAfterLoading(address, { before = null, allowed = [] } = {}) {
  // The table at its own size, so that the pictures the cases break are the ones it asks for.
  const context = await browser.newContext({ viewport: TableSized });
  const page = await context.newPage();
  const problems = watchProblems(page, [], allowed);
  if (before) await page.addInitScript(before);
  await page.goto(address);
  await page.waitForFunction(() => !document.getElementById('notice').hidden ||
                                   document.querySelector('dialog.box[open]') ||
                                   (typeof GapjackCardPictures === 'object' && document.querySelector('.window canvas')));
  // The pictures fetched after the first frame have come, or not.
  await page.evaluate(() => typeof GapjackCardPictures === 'object' && GapjackCardPictures.settled());
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))));
  return { context, page, problems, shown: await whatThePageShows(page) };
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

test('a file of the site missing or damaged: the page says so in its own words', async (t) => {
  const host = await StaticHost.start();
  const original = {};
  const damage = (file, how) => {
    const where = path.join(host.site, file);
    original[file] = original[file] || fs.readFileSync(where);
    if (how === 'missing') fs.rmSync(where);
    else fs.writeFileSync(where, original[file].subarray(0, Math.floor(original[file].length / 2)));
  };
  const mend = () => {
    for (const [file, bytes] of Object.entries(original)) fs.writeFileSync(path.join(host.site, file), bytes);
  };
  // The browser reports a file it could not fetch in the console, naming it; the runtime of a
  // program that cannot be had reports that too. Nothing else may be there.
  const fetchFailed = (file) => new RegExp(`^Failed to load resource: .*\\(.*/${file.replace(/[.]/g, '\\.')}\\)$`);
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
    await t.test(`${wanted.file} ${wanted.how}`, async () => {
      damage(wanted.file, wanted.how);
      const allowed = [...(wanted.fetchFails ? [fetchFailed(wanted.file)] : []), ...(wanted.programFails ? programFailed : [])];
      const { context, page, problems, shown: first } = await pageAfterLoading(host.address, { allowed });
      let shown = first;
      if (wanted.box) {
        assert.strictEqual(first.notice, null);
        assert.match(first.box, wanted.box);
        if (wanted.notice) {
          await page.click('dialog.box[open] button');
          await page.waitForSelector('#notice:not([hidden])');
          shown = await whatThePageShows(page);
        }
      }
      await context.close();
      mend();
      assert.deepStrictEqual(problems, []);
      assert.strictEqual(shown.table, wanted.table, JSON.stringify(shown));
      if (wanted.notice) {
        assert.strictEqual(shown.notice, wanted.notice);
        assert.strictEqual(shown.action, 'Try again');
        if (wanted.why) assert.match(shown.why, wanted.why);
      }
    });
  }
  await host.remove();
});

test('a browser without WebAssembly is told so, not shown a blank page', async () => {
  const { context, problems, shown } = await pageAfterLoading(site.served.address, { before: () => { delete window.WebAssembly; } });
  await context.close();
  assert.deepStrictEqual(problems, []);
  assert.strictEqual(shown.notice, 'Gapjack cannot run in this browser: it has no WebAssembly, or WebAssembly is turned off.');
  assert.strictEqual(shown.table, false);
});

test('hidden in the middle of a deal, the table stands still, and the deal goes on when it shows', async () => {
  const table = await site.open({ deck: deckWithHands([[3, 5, 11], [6, 9, 11]]) });
  await table.key('Enter');
  await table.page.clock.runFor(100);
  const dealing = await table.state();
  assert.doesNotMatch(dealing.shown, /cmdDouble/);
  await setHidden(table.page, true);
  await table.page.clock.runFor(60000);
  assert.deepStrictEqual(await table.state(), dealing);
  await setHidden(table.page, false);
  // Not all at once: the cards still turn a quarter of a second apart.
  await table.page.clock.runFor(100);
  assert.doesNotMatch((await table.state()).shown, /cmdDouble/);
  const decided = await table.until((s) => /cmdDouble/.test(s.shown), 'the deal finished');
  assert.strictEqual(decided.focus, 'cmdDouble');
  await table.key('Shift');
  const settled = await table.untilIdle();
  assert.match(settled.shown, /cmdAnteUp/);
  assert.deepStrictEqual(table.problems, []);
  await table.close();
});

test('another window in front in the middle of a deal, and back: the deal finishes and the keys still play', async () => {
  const table = await site.open({ deck: deckWithHands([[3, 5, 11], [6, 9, 11]]) });
  await table.key('Enter');
  await table.page.clock.runFor(100);
  const other = await table.context.newPage();
  await other.bringToFront();
  await table.page.evaluate(() => window.dispatchEvent(new Event('blur')));
  await table.page.clock.runFor(2000);
  await table.page.bringToFront();
  await table.page.evaluate(() => window.dispatchEvent(new Event('focus')));
  await other.close();
  const decided = await table.until((s) => /cmdDouble/.test(s.shown), 'the deal finished');
  assert.strictEqual(decided.focus, 'cmdDouble');
  await table.key('Enter');
  const settled = await table.untilIdle();
  assert.match(settled.shown, /cmdAnteUp/);
  assert.strictEqual(settled.focus, 'cmdAnteUp');
  assert.deepStrictEqual(table.problems, []);
  await table.close();
});
