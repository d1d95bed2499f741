// What an accessibility checker finds in the page (axe-core, run in the page itself): nothing, at
// each place a player meets: the table waiting for the ante, in the middle of a hand, a menu open,
// the About box, the page after Quit, and the help page. The stepper's arrows take a fingertip.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const { Site, deckWithHands } = require('./TablePage.js');

const Checker = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
// WCAG 2.2 AA, the touch targets' size among them, and the checker's good practices.
const Rules = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

// What the checker finds, as "rule: element" lines. The checker waits on timers, which the
// test's clock runs meanwhile.
async function findings(page) {
  await page.addScriptTag({ content: Checker });
  let done = false;
  const found = page.evaluate(async (rules) => {
    const result = await axe.run(document, { runOnly: { type: 'tag', values: rules } });
    return result.violations.flatMap((v) => v.nodes.map((n) => `${v.id}: ${n.target.join(' ')}`));
  }, Rules).finally(() => { done = true; });
  while (!done) await page.clock.runFor(50);
  return found;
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
  const opened = table.context.waitForEvent('page');
  await table.key('F1');
  const help = await opened;
  await help.waitForLoadState();
  const words = await help.locator('main').innerText();
  assert.ok(words.includes('Alt+N') && words.includes('Alt+Q'), 'the keys that start again and quit in a browser');
  assert.ok(!words.includes('Ctrl+N') && !words.includes('Ctrl+Q'), 'none that the browser keeps');
  assert.deepStrictEqual(await findings(help), []);
  await table.close();
});

test('each of the stepper\'s arrows takes a touch of 24 by 24 CSS pixels, and steps the ante', async () => {
  const table = await site.open();
  const arrows = await table.page.locator('[data-name="UpDown"] button').evaluateAll((buttons) =>
    buttons.map((b) => { const r = b.getBoundingClientRect(); return [r.width >= 24 && r.height >= 24, r]; }));
  assert.deepStrictEqual(arrows.map(([big]) => big), [true, true]);
  // A touch at the edge of the up arrow's area, outside the face it shows.
  const [, up] = arrows[0];
  await table.page.mouse.click(up.left + 1, up.top + 1);
  assert.strictEqual((await table.state()).ante, '10');
  await table.close();
});
