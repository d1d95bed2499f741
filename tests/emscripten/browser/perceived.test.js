// The table as a player and a screen reader meet it, not as the page's script builds it: the message
// line in the accessibility tree, a real mouse on the table under the About box, a wait begun while
// the page is hidden, and Space at each button the focus can be on.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const { Site, deckWithHands, setHidden } = require('./TablePage.js');
const { unless } = require('./Engine.js');

let site;
test.before(async () => { site = await Site.start(); });
test.after(async () => { await site.stop(); });

// What the accessibility tree says of the message line: its role, and the words a reader is told.
async function statusLine(tab) {
  const status = tab.page.getByRole('status');
  assert.strictEqual(await status.count(), 1, 'one status on the page');
  return status.ariaSnapshot();
}

test('the message line is a status, and holds the words a reader is told as they change', unless('accessibilityTree'), async () => {
  const table = await site.open({ deck: deckWithHands([[6, 9, 11]]) });
  assert.match(await statusLine(table.page), /^- status\b/);
  await table.key('Enter');
  const decided = await table.untilIdle();
  assert.notStrictEqual(decided.message, 'Place ante to deal');
  // The words a reader is told are the status's own, so its change is announced.
  assert.ok(decided.heard, 'words to announce');
  assert.ok((await statusLine(table.page)).endsWith(`: ${decided.heard}`), 'the status holds the words heard');
  await table.close();
});

test('About over the table: a mouse click where Ante Up shows beneath it plays nothing', async () => {
  const table = await site.open();
  const ante = await table.box('[data-name="cmdAnteUp"]');
  await table.key('Alt+h');
  await table.key('a');
  // The click may move the focus within About; the table and the box must stay as they were.
  const { focus, ...before } = await table.state();
  assert.ok(before.about, 'About shows');
  await table.page.clickAt(ante.x + ante.width / 2, ante.y + ante.height / 2);
  await table.runFor(2000);
  const { focus: after, ...now } = await table.state();
  assert.deepStrictEqual(now, before);
  await table.close();
});

// Each wait begins while the page is hidden: the deal of a hand anted up, and the flashing outcome
// of a hand stood on. Nothing moves on, however long it hides, until it shows again.
test('a deal or an outcome begun while the page is hidden waits until it shows', async () => {
  const table = await site.open({ deck: deckWithHands([[6, 9, 11], [6, 9, 11]]) });
  for (const [what, key, done] of [['the deal', 'Enter', (s) => /cmdDouble/.test(s.shown)],
                                   ['the outcome', 'Shift', (s) => /cmdAnteUp/.test(s.shown)]]) {
    await setHidden(table.page, true);
    await table.key(key);
    const begun = await table.state();
    await table.runFor(60000);
    assert.deepStrictEqual(await table.state(), begun, `${what} stands still while hidden`);
    await setHidden(table.page, false);
    await table.until(done, `${what} gone on once shown`);
  }
  await table.close();
});

// Space at each place the focus can be in a hand: the browser must not press the focused button.
const SpacePlaces = [
  { state: 'ante', focus: 'cmdAnteUp' },
  { state: 'ante', focus: 'Table' },
  { state: 'decision', focus: 'cmdDouble' },
  { state: 'decision', focus: 'cmdStand' },
];

test('Space presses nothing, at each hand button and at the table', async (t) => {
  for (const place of SpacePlaces) {
    await t.test(`${place.state}, focus on ${place.focus}`, async () => {
      const table = await site.open({ deck: deckWithHands([[6, 9, 11]]) });
      if (place.state === 'decision') {
        await table.key('Enter');
        await table.untilIdle();
      }
      await table.page.evaluate((focus) => {
        if (focus === 'Table') document.querySelector('.window .client').focus();
        else document.querySelector(`[data-name="${focus}"]`).focus();
      }, place.focus);
      const before = await table.state();
      assert.strictEqual(before.focus, place.focus);
      await table.key('Space');
      await table.runFor(2000);
      assert.deepStrictEqual(await table.state(), before);
      await table.close();
    });
  }
});
