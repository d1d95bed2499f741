// Which keys the page keeps from the browser, at each of the table's states and focus places, an
// open About box and an open menu among them: the browser's own keys (reload, zoom, find, print,
// the address bar, its panes, full screen, developer tools, back and forward, its menus, tabs) reach
// it, and the page does nothing with them; the keys the game acts on there it keeps.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const { Site, deckWithHands } = require('./TablePage.js');

const BrowserKeys = ['F5', 'Control+r', 'Control+Equal', 'Control+Shift+Equal', 'Control+Minus', 'Control+Digit0',
                     'Control+f', 'Control+p', 'Control+l', 'F6', 'F10', 'F11', 'F12', 'Alt+ArrowLeft',
                     'Alt+ArrowRight', 'Alt+d', 'Alt+f', 'Alt+Space', 'Control+Tab', 'Control+Shift+Tab'];

// Each place, with the game's keys there beyond those the table window's key cases press at the
// same place (keys.test.js), which check that the page keeps them; F1 opens the help page
// wherever it is pressed.
const Places = [
  { state: 'ante', focus: 'cmdAnteUp', gameKeys: ['Alt+n', 'Alt+g'] },
  { state: 'ante', focus: 'Table', gameKeys: ['Space', 'Tab', 'Alt+h'] },
  { state: 'decision', focus: 'cmdDouble', gameKeys: ['Shift+Tab', 'F1'] },
  { state: 'decision', focus: 'cmdStand', gameKeys: ['Control+n'] },
  { state: 'over', focus: 'Table', gameKeys: ['F1'] },
  { state: 'about', focus: 'Button1', gameKeys: ['Enter', 'Escape', 'Space', 'Tab', 'F1'] },
  { state: 'menu', focus: 'Start Again', gameKeys: ['ArrowDown', 'Enter', 'Escape', 'Tab', 'a', 'Alt'] },
];

// The event's code of a combination's last key, as the page sees it.
function codeOf(combination) {
  const key = combination.split('+').pop();
  if (/^[a-z]$/.test(key)) return `Key${key.toUpperCase()}`;
  return ['Shift', 'Control', 'Alt'].includes(key) ? `${key}Left` : key;
}

// A place from a new game: a hand that offers Bet and Stand and loses; the game over from 19.
async function enter(site, place) {
  const table = await site.open({ deck: deckWithHands([[3, 9, 9], [3, 9, 9]]), account: place.state === 'over' ? 19 : null });
  if (place.state === 'decision' || place.state === 'over') {
    await table.key('Enter');
    await table.untilIdle();
  }
  if (place.state === 'over') {
    await table.key('Enter');
    await table.until((s) => s.message === 'Choose Game>Start Again', 'the game over');
  }
  if (place.state === 'about') {
    await table.key('Alt+h');
    await table.key('a');
  }
  if (place.state === 'menu') await table.key('Alt+g');
  await table.page.evaluate((focus) => {
    if (focus === 'Table') document.querySelector('.window .client').focus();
    else if (focus !== 'Start Again' && focus !== 'Button1') document.querySelector(`[data-name="${focus}"]`).focus();
    // Whether the page kept each key from the browser, seen after the page's own handler; then the
    // key is kept anyway, so that one the page lets through cannot take the test's page away.
    window.keptFromBrowser = {};
    window.addEventListener('keydown', (e) => {
      window.keptFromBrowser[e.code] = e.defaultPrevented;
      e.preventDefault();
    });
  }, place.focus);
  return table;
}

// All a player sees: the table, the focus, the About box and the open menu.
async function seen(table) {
  const { heard, ...state } = await table.state();
  state.menu = await table.page.evaluate(() => {
    const open = document.querySelector('.menu-title[aria-expanded="true"]');
    return open && open.textContent;
  });
  state.focusText = await table.page.evaluate(() => document.activeElement.textContent);
  return state;
}

async function keptByPress(table, combination) {
  await table.page.evaluate(() => { window.keptFromBrowser = {}; });
  await table.key(combination);
  return table.page.evaluate((code) => window.keptFromBrowser[code], codeOf(combination));
}

test('the page keeps from the browser just the keys the game acts on, at every state and focus', async (t) => {
  const site = await Site.start();
  t.after(() => site.stop());
  for (const place of Places) {
    const where = `${place.state}, focus on ${place.focus}`;
    await t.test(`${where}: the browser's keys go to the browser, and the page does nothing with them`, async () => {
      const table = await enter(site, place);
      const before = await seen(table);
      assert.strictEqual(before.focusText !== '' || place.focus === 'Table', true, 'the focus placed');
      const kept = [];
      for (const combination of BrowserKeys) if (await keptByPress(table, combination)) kept.push(combination);
      assert.deepStrictEqual(kept, []);
      await table.runFor(1000);
      assert.deepStrictEqual(await seen(table), before);
      assert.deepStrictEqual(await table.page.otherTabs(), [], 'nothing opened');
      assert.deepStrictEqual(await table.problems(), []);
      await table.close();
    });
    for (const combination of place.gameKeys) {
      await t.test(`${where}: ${combination} is the game's`, async () => {
        const table = await enter(site, place);
        const opensHelp = combination === 'F1';
        const help = new URL('index.htm', await table.page.url()).href;
        let kept;
        const opened = opensHelp ? await table.page.tabOpenedBy(async () => { kept = await keptByPress(table, combination); })
                                 : (kept = await keptByPress(table, combination), null);
        assert.strictEqual(kept, true);
        if (opensHelp) assert.strictEqual(opened, help);
        assert.deepStrictEqual(await table.problems(), []);
        await table.close();
      });
    }
  }
});
