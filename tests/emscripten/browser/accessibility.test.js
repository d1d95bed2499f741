// What an accessibility checker finds in the page (axe-core, run in the page itself): nothing, at
// each place a player meets: the table waiting for the ante, in the middle of a hand, a menu open,
// the About box, the page after Quit, and the help page. The stepper's arrows take a fingertip.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const { Site, deckWithHands } = require('./TablePage.js');
const { unless } = require('./Engine.js');

const Checker = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
// WCAG 2.2 AA, the touch targets' size among them, and the checker's good practices.
const Rules = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

// What the checker finds, as "rule: element" lines, in the tab's page or the other tab at
// `address`. The checker waits on timers, which the test's clock runs meanwhile, where the page has
// it; the checker's answer is left in the page, for a driver may run one script at a time.
async function findings(tab, address = null) {
  const run = (fn, arg) => (address ? tab.evaluateInTab(address, fn, arg) : tab.evaluate(fn, arg));
  await run(([source, rules]) => {
    window.eval(source);
    window.checkerFound = null;
    axe.run(document, { runOnly: { type: 'tag', values: rules } }).then((result) => {
      window.checkerFound = result.violations.flatMap((v) => v.nodes.map((n) => `${v.id}: ${n.target.join(' ')}`));
    });
  }, [Checker, Rules]);
  for (;;) {
    const found = await run(() => window.checkerFound);
    if (found) return found;
    await run(() => (window.gapjackTestClock ? gapjackTestClock.runFor(50) : new Promise((resolve) => setTimeout(resolve, 50))));
  }
}

let site;
test.before(async () => { site = await Site.start(); });
test.after(async () => { await site.stop(); });

test('the checker finds nothing at the table, mid-hand, with a menu open, with About open, and after Quit', async () => {
  const table = await site.open({ deck: deckWithHands([[6, 9, 11]]) });
  const places = [
    ['the table waiting for the ante', async () => {}],
    ['the decision', async () => { await table.key('Enter'); await table.untilIdle(); }],
    ['a menu open', () => table.key('Alt+g')],
    ['the About box', async () => { await table.key('Escape'); await table.key('Alt+h'); await table.key('a'); }],
    ['after Quit', async () => { await table.key('Escape'); await table.key('Alt+q'); }],
  ];
  for (const [place, reach] of places) {
    await reach();
    assert.deepStrictEqual(await findings(table.page), [], place);
  }
  await table.close();
});

test('the help page names the browser\'s keys, and the checker finds nothing there', async () => {
  const table = await site.open();
  const help = await table.page.tabOpenedBy(() => table.key('F1'));
  const words = await table.page.evaluateInTab(help, () => document.querySelector('main').innerText);
  assert.ok(words.includes('Alt+N') && words.includes('Alt+Q'), 'the keys that start again and quit in a browser');
  assert.ok(!words.includes('Ctrl+N') && !words.includes('Ctrl+Q'), 'none that the browser keeps');
  assert.deepStrictEqual(await findings(table.page, help), []);
  await table.close();
});

test('each of the stepper\'s arrows takes a touch of 24 by 24 CSS pixels, and steps the ante', async () => {
  const table = await site.open();
  const arrows = [await table.box('[data-name="UpDown"] button:first-child'), await table.box('[data-name="UpDown"] button:last-child')];
  assert.deepStrictEqual(arrows.map((r) => r.width >= 24 && r.height >= 24), [true, true], JSON.stringify(arrows));
  // A touch at the edge of the up arrow's area, outside the face it shows.
  const [up] = arrows;
  await table.page.clickAt(up.x + 1, up.y + 1);
  assert.strictEqual((await table.state()).ante, '10');
  await table.close();
});
