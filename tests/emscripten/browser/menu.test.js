// The menu bar by keyboard, help and the web address in new tabs, the About box, Quit, and what a
// screen reader hears over a whole game, in the page.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const { Site, deckWithHands } = require('./TablePage.js');

let site;
test.before(async () => { site = await Site.start(); });
test.after(async () => { await site.stop(); });

// The address of the tab that `act` opens.
function tabOpenedBy(table, act) {
  return table.page.tabOpenedBy(act);
}

// A click as a screen reader's activation makes it: no mouse behind it.
function activate(table, selector) {
  return table.page.evaluate((selector) => document.querySelector(selector).dispatchEvent(
    new MouseEvent('click', { bubbles: true, cancelable: true, composed: true })), selector);
}

test('the menu bar by keyboard: Alt and a title\'s letter open it, an entry\'s letter or Enter chooses', async () => {
  const table = await site.open({ deck: deckWithHands([[6, 9, 11]]) });
  await table.key('Enter');
  assert.strictEqual((await table.untilIdle()).account, '95');
  await table.key('Alt+g');
  assert.strictEqual(await table.page.evaluate(() => document.activeElement.textContent), 'Start AgainAlt+N');
  await table.key('Enter');
  let state = await table.state();
  assert.deepStrictEqual([state.account, state.message, state.focus], ['100', 'Place ante to deal', 'cmdAnteUp']);
  // Escape closes a menu and leaves the game as it was; Alt+N stands in for Ctrl+N, which browsers keep.
  await table.key('Enter');
  await table.untilIdle();
  await table.key('Alt+h');
  await table.key('Escape');
  state = await table.state();
  assert.deepStrictEqual([state.account, state.focus], ['95', 'cmdDouble']);
  await table.key('Alt+n');
  assert.strictEqual((await table.state()).account, '100');
  await table.close();
});

test('Contents (F1, or the Help menu) opens the help page, and the web address the maker\'s site, in new tabs', async () => {
  const table = await site.open();
  const help = new URL('index.htm', await table.page.url()).href;
  assert.strictEqual(await tabOpenedBy(table, () => table.key('F1')), help);
  assert.strictEqual(await tabOpenedBy(table, async () => { await table.key('Alt+h'); await table.key('c'); }), help);
  assert.strictEqual(await tabOpenedBy(table, () => table.click('Label2')), 'https://gapjack.example.com/');
  // The tab has no hold on the game's page.
  assert.strictEqual(await table.page.evaluateInTab(help, () => window.opener), null);
  assert.deepStrictEqual(await table.strayRequests(), ['https://gapjack.example.com/'], 'refused before it left');
  await table.close();
});

test('the web addresses are links to assistive technology, and its activation opens them as a click does', async () => {
  const table = await site.open();
  const tableLink = '.window [data-name="Label2"]';
  const links = () => table.page.evaluate(() => [...document.querySelectorAll('a[href], [role="link"]')]
    .filter((e) => e.getClientRects().length && !e.closest('[aria-hidden="true"]')).map((e) => e.dataset.name));
  assert.deepStrictEqual(await links(), ['Label2'], 'the table\'s one link');
  assert.strictEqual(await table.page.evaluate((s) => document.querySelector(s).matches('a[role="link"]'), tableLink), true);
  assert.strictEqual(await tabOpenedBy(table, () => activate(table, tableLink)), 'https://gapjack.example.com/');
  await table.key('Alt+h');
  await table.key('a');
  const aboutLink = 'dialog[open] [data-name="Label3"]';
  assert.strictEqual(await table.page.evaluate((s) => document.querySelector(s).getAttribute('role'), aboutLink), 'link');
  assert.strictEqual(await tabOpenedBy(table, () => activate(table, aboutLink)), 'https://gapjack.example.com/');
  await table.close();
});

test('About is a modal box over the table, closed by OK, Enter or Escape, its web address a new tab too', async () => {
  const table = await site.open();
  for (const close of [() => table.key('Escape'), () => table.key('Enter'),
                       () => table.page.click('dialog[open] [data-name="Button1"]')]) {
    await table.key('Alt+h');
    await table.key('a');
    let state = await table.state();
    assert.strictEqual(state.about, 'About Gapjack');
    assert.strictEqual(state.focus, 'Button1');
    // The table takes no key meanwhile.
    await table.key('ArrowUp');
    assert.strictEqual((await table.state()).ante, '5');
    await close();
    state = await table.state();
    assert.deepStrictEqual([state.about, state.focus], [null, 'cmdAnteUp']);
  }
  await table.key('Alt+h');
  await table.key('a');
  const box = await table.box('dialog[open]');
  const window = await table.box('.window');
  // To within one of the table's pixels, as large as the page draws them.
  const pixel = await table.page.evaluate(() => parseFloat(getComputedStyle(document.querySelector('.window')).zoom));
  assert.ok(Math.abs(box.x + box.width / 2 - (window.x + window.width / 2)) <= pixel, 'centred on the table');
  assert.strictEqual(await tabOpenedBy(table, () => table.click('Label3')), 'https://gapjack.example.com/');
  await table.close();
});

test('About during a deal: the hand waits for OK; Start Again during a deal abandons the hand', async () => {
  const table = await site.open({ deck: deckWithHands([[6, 9, 11]]) });
  await table.key('Enter');
  await table.key('Alt+h');
  await table.key('a');
  await table.runFor(2000);
  assert.strictEqual((await table.state()).about, 'About Gapjack');
  await table.key('Escape');
  assert.strictEqual((await table.untilIdle()).message, 'Spread 4 pays 1:1');
  await table.key('Enter');
  await table.key('Alt+n');
  const state = await table.untilIdle();
  assert.deepStrictEqual([state.account, state.message, state.shown], ['100', 'Place ante to deal', 'cmdAnteUp labAnte UpDown']);
  await table.close();
});

test('Quit ends the game: the table goes, and the page offers a new one', async () => {
  const table = await site.open({ deck: deckWithHands([[6, 9, 11]]) });
  await table.key('Enter');
  await table.key('Alt+q');
  assert.ok(await table.page.evaluate(() => document.getElementById('notice').getClientRects().length > 0), 'the notice shows');
  assert.strictEqual(await table.page.evaluate(() => document.querySelectorAll('.window').length), 0);
  await table.page.navigatedBy(() => table.page.click('#notice button'));
  await table.until((s) => s.message === 'Place ante to deal', 'a new game');
  await table.close();
});

test('a screen reader hears each step from the live region, in the words of the desktop, over a whole game', async () => {
  // A triple, a win, a tie, a consecutive hand lost, then the ante at its limit lost: the game over.
  const table = await site.open({ deck: deckWithHands([[7, 7, 7], [6, 9, 11], [4, 2, 4], [8, 2, 9], [3, 9, 9]]) });
  await table.page.evaluate(() => {
    window.heardWords = [];
    const spoken = document.querySelector('[data-name="labMessage"] .spoken');
    new MutationObserver(() => { if (spoken.textContent) window.heardWords.push(spoken.textContent); })
      .observe(spoken, { childList: true, characterData: true, subtree: true });
  });
  for (const keys of [['Enter'], ['Enter', 'Shift'], ['Enter'], ['Enter', 'Enter'],
                      ['ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowUp',
                       'ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowUp', 'Enter', 'Enter']]) {
    for (const key of keys) {
      await table.key(key);
      await table.untilIdle();
    }
  }
  assert.strictEqual((await table.state()).message, 'Choose Game>Start Again');
  await table.key('Enter');
  const state = await table.state();
  assert.deepStrictEqual([state.account, state.focus], ['100', 'cmdAnteUp'], 'Enter starts a new game');
  assert.deepStrictEqual(await table.page.evaluate(() => window.heardWords), [
    'Seven, seven and seven, triple! You won 55',
    'Six and jack spread 4 pays 1 to 1', 'Nine, you won 5, account 160',
    'Four, two and four, pair, tie hand!',
    'Eight and nine consecutive pays 4 to 1', 'Two, you lose, account 150',
    'Three and nine spread 5 pays 1 to 1', 'Nine, you lose, account 0', 'You\'re broke!', 'Choose Game, Start Again',
  ]);
  const named = await table.page.evaluate(() => ['labAnte', 'labAccount'].map((n) =>
    document.querySelector(`[data-name="${n}"] .spoken`).textContent));
  assert.deepStrictEqual(named, ['Ante 5', 'Account 100']);
  assert.deepStrictEqual(await table.strayRequests(), [], 'no request leaves 127.0.0.1');
  await table.close();
});
