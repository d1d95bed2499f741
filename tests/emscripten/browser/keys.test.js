// The table window's keys as every front-end's tests play them (tests/support/KeyCases.h, written
// out by the web build as key-cases.json), each on a fresh page with the browser's own key
// events: what the table shows afterwards, and that the page keeps from the browser exactly the
// keys the window acts on, leaving the rest to the browser.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { Site, SiteFolder, deckWithHands } = require('./TablePage.js');

const Cases = JSON.parse(fs.readFileSync(path.join(SiteFolder, 'key-cases.json'), 'utf8'));
const MenuEntry = 1;

// The drivers' names for KeyCodes.h's codes (Playwright's); Other is a key with no code of the game's.
const KeyNames = { 0: 'Backquote', 9: 'Tab', 13: 'Enter', 16: 'Shift', 27: 'Escape', 32: 'Space', 33: 'PageUp',
                   34: 'PageDown', 37: 'ArrowLeft', 38: 'ArrowUp', 39: 'ArrowRight', 40: 'ArrowDown', 112: 'F1',
                   116: 'F5' };
function heldNames(c) {
  return [c.ctrl && 'Control', c.alt && 'Alt', c.shift && c.key !== 16 && 'Shift'].filter(Boolean);
}
function keyName(c) {
  return [...heldNames(c), keyCode(c)].join('+');
}
function keyCode(c) {
  return KeyNames[c.key] || `Key${String.fromCharCode(c.key)}`;
}

// The case's keys as a player presses them; a held key's repeats are presses of a key already down.
async function press(table, c) {
  if (!c.repeats) return table.key(keyName(c));
  const keyboard = table.page;
  for (const held of heldNames(c)) await keyboard.down(held);
  for (let press = 0; press <= c.repeats; ++press) await keyboard.down(keyCode(c));
  await keyboard.up(keyCode(c));
  for (const held of heldNames(c).reverse()) await keyboard.up(held);
}

// tableInShort(): message | shown hand controls | ante | account.
function inShort(s) {
  return `${s.message} | ${s.shown} | ante ${s.ante} | account ${s.account}`;
}

// The case's state, from a new game, with the focus where the case has it: a hand that offers Bet
// and Stand and loses; the game over from an account of 19.
async function enter(site, c) {
  const table = await site.open({ deck: deckWithHands([[3, 9, 9], [3, 9, 9]]), account: c.state === 'over' ? 19 : null });
  if (c.state !== 'ante') {
    await table.key('Enter');
    await table.untilIdle();
  }
  if (c.state === 'over') {
    await table.key('Enter');
    await table.until((s) => s.message === 'Choose Game>Start Again', 'the game over');
  }
  await table.page.evaluate((focus) => {
    const named = focus === 'Table' ? document.querySelector('.window .client') : document.querySelector(`[data-name="${focus}"]`);
    named.focus();
    // Whether the page kept each key from the browser, seen after the page's own handler; then the
    // key is kept anyway, so that one the page lets through (F5) cannot take the test's page away.
    window.keptFromBrowser = {};
    window.addEventListener('keydown', (e) => {
      window.keptFromBrowser[e.code.replace(/^(Shift|Control|Alt)Left$/, '$1')] = e.defaultPrevented;
      e.preventDefault();
    });
  }, c.focus);
  return table;
}

// Until the key's hand, if it started one, has ended and its message stopped flashing.
async function settled(table) {
  await table.untilIdle();
  for (let step = 0; step < 16; ++step) await table.runFor(250);
  return table.state();
}

test('the table window\'s keys, pressed in the browser: what the table shows after each, and which the page keeps', async (t) => {
  const site = await Site.start();
  t.after(() => site.stop());
  for (const c of Cases) {
    await t.test(c.name, async () => {
      const table = await enter(site, c);
      // The help page's entry opens it; the browser may tell of the new tab only after the table
      // has settled on a busy machine, so that one is waited for.
      const opensHelp = c.key === 112 && c.route === MenuEntry;
      await press(table, c);
      const after = await settled(table);
      assert.strictEqual(inShort(after), c.after);
      if (c.focusAfter) assert.strictEqual(after.focus, c.focusAfter, 'the focus afterwards');
      const kept = await table.page.evaluate((code) => window.keptFromBrowser[code], keyCode(c));
      assert.strictEqual(kept, c.acts, 'kept from the browser');
      if (opensHelp) await table.poll(async () => (await table.page.otherTabs()).length > 0, 'the help page\'s tab');
      // No other key opens anything.
      assert.strictEqual((await table.page.otherTabs()).length, opensHelp ? 1 : 0);
      assert.deepStrictEqual(await table.problems(), []);
      await table.close();
    });
  }
});
