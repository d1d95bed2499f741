// The game in a page, played by keys and clicks, as a player plays it.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const { Site, deckWithHands, playHands } = require('./TablePage.js');

let site;
test.before(async () => { site = await Site.start(); });
test.after(async () => { await site.stop(); });

test('whole hands by keys: Enter antes up and bets, Shift stands, the money follows each outcome', async () => {
  const table = await site.open();
  await playHands(table, 8, {
    ante: () => table.key('Enter'),
    bet: () => table.key('Enter'),
    stand: () => table.key('Shift'),
  });
  assert.deepStrictEqual(await table.problems(), []);
  assert.deepStrictEqual(await table.strayRequests(), [], 'no request leaves 127.0.0.1');
  await table.close();
});

test('whole hands by clicks on Ante Up, Bet and Stand, with the ante raised by the stepper', async () => {
  const table = await site.open();
  await table.page.click('[data-name="UpDown"] button:first-child');
  assert.strictEqual((await table.state()).ante, '10');
  await playHands(table, 6, {
    ante: () => table.click('cmdAnteUp'),
    bet: () => table.click('cmdDouble'),
    stand: () => table.click('cmdStand'),
  });
  assert.deepStrictEqual(await table.problems(), []);
  await table.close();
});

test('keys: Up and Page Up raise the ante, Down and Page Down lower it, Space presses nothing', async () => {
  const table = await site.open();
  for (const [key, ante] of [['ArrowUp', '10'], ['PageUp', '15'], ['ArrowDown', '10'], ['PageDown', '5'],
                             ['ArrowDown', '5'], ['Space', '5']]) {
    await table.key(key);
    const state = await table.until((s) => s.ante === ante, `ante ${ante} after ${key}`, 0, 5);
    assert.strictEqual(state.message, 'Place ante to deal', `${key} deals nothing`);
  }
  assert.strictEqual((await table.state()).focus, 'cmdAnteUp');
  await table.close();
});

test('the focus goes to the button to press next, and Tab and the arrows move it between Bet and Stand', async () => {
  const table = await site.open({ deck: deckWithHands([[6, 9, 11]]) });
  assert.strictEqual((await table.state()).focus, 'cmdAnteUp');
  await table.key('Tab');
  assert.strictEqual((await table.state()).focus, 'cmdAnteUp', 'Ante Up is the only stop');
  await table.key('Enter');
  const dealing = await table.state();
  assert.strictEqual(dealing.focus, 'Table', 'the table holds the focus while cards are dealt');
  assert.strictEqual((await table.untilIdle()).focus, 'cmdDouble');
  for (const [key, focus] of [['Tab', 'cmdStand'], ['Tab', 'cmdDouble'],
                              ['ArrowLeft', 'cmdStand'], ['ArrowRight', 'cmdDouble'], ['ArrowRight', 'cmdStand']]) {
    await table.key(key);
    assert.strictEqual((await table.state()).focus, focus, key);
  }
  await table.key('Space');
  assert.ok((await table.state()).shown.includes('cmdStand'), 'Space on Stand stands not');
  await table.key('Shift');
  assert.strictEqual((await table.untilIdle()).focus, 'cmdAnteUp');
  await table.close();
});
