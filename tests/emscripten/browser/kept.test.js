// The game in progress kept in the tab: a reload, as the browser's loading again of a tab it
// discarded is, finds it; a new tab, a Quit or a record altered in the tab's storage starts at 100.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const { Site, Table, deckWithHands } = require('./TablePage.js');

let site;
test.before(async () => { site = await Site.start(); });
test.after(async () => { await site.stop(); });

const Kept = 'gapjack-game';

// The page loaded again, once the table waits for the player and the cards it shows are drawn, as
// they are long before a player's first key. A hand found in its deal draws its cards one picture
// after another, each fetched when the last has come: a task later, the next has begun.
async function reload(table) {
  await table.page.reload();
  await table.untilIdle();
  await table.runFor(100);
  for (let picture = 0; picture < 4; ++picture) {
    await table.page.evaluate(() => GapjackCardPictures.settled().then(() => new Promise((resolve) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = resolve;
      channel.port2.postMessage(0);
    })));
  }
  return table.untilIdle();
}

test('a reload keeps the account and the ante, and a hand in its deal resumes at its start of betting', async () => {
  const table = await site.open({ deck: deckWithHands([[3, 5, 6], [2, 5, 10]]) });
  await table.key('ArrowUp');
  await table.key('Enter');
  await table.untilIdle();
  await table.key('Enter'); // Bet on spread 2, which pays 4:1: won 80
  await table.until((s) => /cmdAnteUp/.test(s.shown), 'the hand settled');
  for (let step = 0; step < 3; ++step) await table.key('ArrowUp');
  const before = await reload(table);
  assert.deepStrictEqual([before.account, before.ante, before.message], ['180', '25', 'Place ante to deal']);

  await table.key('Enter');
  await table.runFor(100); // the left card still turning
  const resumed = await reload(table);
  assert.deepStrictEqual([resumed.account, resumed.message, resumed.shown], ['155', 'Spread 7 pays 1:1', 'cmdDouble cmdStand']);
  await table.key('Shift');
  const settled = await table.until((s) => /cmdAnteUp/.test(s.shown), 'the resumed hand settled');
  assert.strictEqual(settled.account, '205');
  await table.close();
});

test('a new tab starts at 100 while the game plays on in its own', async () => {
  const table = await site.open({ deck: deckWithHands([[3, 5, 6]]) });
  await table.key('Enter');
  await table.untilIdle();
  const other = new Table(await table.page.newTab(await table.page.url()));
  const fresh = await other.until((s) => s.message === 'Place ante to deal', 'the new tab waiting for the ante');
  assert.deepStrictEqual([fresh.account, fresh.ante], ['100', '5']);
  assert.strictEqual((await reload(table)).account, '95');
  await table.close();
});

test('Quit keeps nothing: playing again starts at 100, with no error', async () => {
  const table = await site.open({ deck: deckWithHands([[3, 5, 6]]) });
  await table.key('Enter');
  await table.untilIdle();
  await table.key('Alt+q');
  assert.strictEqual(await table.page.evaluate((key) => sessionStorage.getItem(key), Kept), null);
  await table.page.navigatedBy(() => table.page.click('#notice button'));
  const again = await table.until((s) => s.message === 'Place ante to deal', 'a new game');
  assert.deepStrictEqual([again.account, again.shown], ['100', 'cmdAnteUp labAnte UpDown']);
  await table.close();
});

test('a record altered in the tab\'s storage starts a fresh game at 100', async (t) => {
  const table = await site.open({ deck: deckWithHands([[3, 5, 6]]) });
  await table.key('Enter');
  await table.untilIdle();
  const record = await table.page.evaluate((key) => sessionStorage.getItem(key), Kept);
  const numbers = JSON.parse(record);
  assert.strictEqual(numbers[2], 95, 'the account after the ante is kept');
  const withAccount = (account) => JSON.stringify(numbers.map((n, i) => (i === 2 ? account : n)));
  const altered = [
    ['not JSON', record.slice(0, -5)],
    ['an object', '{"account":1000}'],
    ['too few numbers', JSON.stringify(numbers.slice(1))],
    ['an account raised', withAccount(1000)],
    ['an account as text', withAccount('95')],
    ['an account with a fraction', withAccount(95.5)],
    ['an account beyond the integers', withAccount(2 ** 40)],
  ];
  for (const [name, stored] of altered) {
    await t.test(name, async () => {
      await table.page.evaluate(([key, value]) => sessionStorage.setItem(key, value), [Kept, stored]);
      const fresh = await reload(table);
      assert.deepStrictEqual([fresh.account, fresh.ante, fresh.shown], ['100', '5', 'cmdAnteUp labAnte UpDown']);
      const keptNow = JSON.parse(await table.page.evaluate((key) => sessionStorage.getItem(key), Kept));
      assert.strictEqual(keptNow[2], 100, 'the fresh game kept over the altered one');
    });
  }
  await table.close();
});
