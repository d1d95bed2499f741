// The table in a page, as the browser tests play it: the page served from the build's folder,
// opened in the engine the tests run in (Engine.js) at a device pixel ratio, its time the test's
// own (inpage/TestClock.js: the game's 250 ms waits pass when the test moves it on), and what a
// player sees read from the page.
'use strict';

const assert = require('node:assert');
const path = require('path');
const { serveFolder } = require('./PageServer.js');
const { driver } = require('./Engine.js');
const { shownBox } = require('./inpage/ShownBox.js');

const Site = process.env.GAPJACK_WEB_SITE || path.resolve(__dirname, '../../../build-web/bin');
const Package = process.env.GAPJACK_WEB_PACKAGE || path.resolve(__dirname, '../../../build-web/site');

// Card numbers as the card library counts them: clubs, diamonds, hearts, spades, ace to king.
const Suits = { clubs: 0, diamonds: 1, hearts: 2, spades: 3 };
function card(rank, suit) {
  return Suits[suit] * 13 + rank;
}

// A deck whose first hands hold these ranks (left, middle, right), each rank taking the next suit.
function deckWithHands(hands) {
  const used = {};
  return hands.flat().map((rank) => {
    used[rank] = (used[rank] || 0) + 1;
    return (used[rank] - 1) * 13 + rank;
  });
}

class Site_ {
  static async start() {
    const site = new Site_();
    // The game's program, or the same page with a deck the test arranges.
    site.served = await serveFolder(Site, {}, Package);
    site.arranged = await serveFolder(Site, { '/gapjack.js': '/gapjack-arranged.js' }, Package);
    site.browser = await driver.Browser.launch();
    return site;
  }

  async stop() {
    await this.browser.close();
    this.served.server.close();
    this.arranged.server.close();
  }

  // A table fresh from start-up; `deck` arranges the cards dealt, `account` the game's start.
  open({ ratio = 1, deck = null, account = null, viewport } = {}) {
    const arranged = [deck && `deck=${deck.join(',')}`, account && `account=${account}`].filter(Boolean);
    const address = arranged.length ? `${this.arranged.address}?${arranged.join('&')}` : this.served.address;
    return openTable(this.browser, address, { ratio, viewport });
  }
}

// A page the table fits at its own size and no larger, as the reference pictures show it: at
// ratio 2 the next scale would be 2.25.
const TableSized = { width: 352, height: 296 };

// The table at `address` in a fresh tab of `browser` (see the driver's newTab: `viewport` is the
// page's size in CSS pixels, which the table fills as far as it fits), once it waits for the ante.
async function openTable(browser, address, options = {}) {
  return openTableIn(await browser.newTab(options), address);
}

// The same in a tab made already (a profile's, say).
async function openTableIn(tab, address) {
  await tab.goto(address);
  const table = new Table(tab);
  await table.until((s) => s.message === 'Place ante to deal', 'the table waiting for the ante');
  // The first frame painted, and the card pictures it leads the page to fetch come, as they do
  // long before a player's first key.
  await table.runFor(100);
  await tab.evaluate(() => GapjackCardPictures.settled());
  return table;
}

class Table {
  // `page`: the driver's tab the table shows in.
  constructor(page) {
    this.page = page;
    // Every message the line showed, once per change, as the time moved on.
    this.seen = [];
  }

  // What a player sees, and what a screen reader would be told.
  state() {
    return this.page.evaluate(() => {
      const named = (name) => document.querySelector(`[data-name="${name}"]`);
      if (!named('cmdStand')) return { message: null, shown: '' };
      const text = (name) => named(name).querySelector('.text').textContent;
      const shown = ['cmdAnteUp', 'labAnte', 'UpDown', 'cmdDouble', 'cmdStand'].filter((n) => !named(n).hidden);
      const about = document.querySelector('dialog.dialog[open]');
      return {
        message: text('labMessage'),
        ante: text('labAnte'),
        account: text('labAccount'),
        shown: shown.join(' '),
        focus: document.activeElement.dataset.name || (document.activeElement.classList.contains('client') ? 'Table' : document.activeElement.tagName),
        heard: named('labMessage').querySelector('.spoken').textContent,
        about: about ? about.getAttribute('aria-label') : null,
      };
    });
  }

  // Moves the page's time on, a wait's length at a time, until the table shows what is wanted.
  async until(wanted, what, stepMs = 250, steps = 60) {
    let state;
    for (let step = 0; step < steps; ++step) {
      state = await this.state();
      if (state.message !== null && this.seen[this.seen.length - 1] !== state.message) this.seen.push(state.message);
      if (wanted(state)) return state;
      await this.runFor(stepMs);
    }
    throw new Error(`never saw ${what}; the table shows ${JSON.stringify(state)}`);
  }

  // Until `check` holds for what the browser does by itself (a new scale, a navigation), the
  // page's time standing still meanwhile.
  async poll(check, what, timeoutMs = 30000) {
    for (const end = Date.now() + timeoutMs; Date.now() < end; await new Promise((resolve) => setTimeout(resolve, 20)))
      if (await check()) return;
    throw new Error(`never saw ${what}`);
  }

  // Until the hand in play waits for the player: a hand button, or the game over.
  untilIdle() {
    return this.until((s) => /cmdAnteUp|cmdDouble/.test(s.shown) || s.message === 'Choose Game>Start Again',
                      'the hand waiting for the player');
  }

  // Moves the page's time on by `ms`, firing what falls due on the way.
  runFor(ms) {
    return this.page.evaluate((ms) => gapjackTestClock.runFor(ms), ms);
  }

  async key(name) {
    await this.page.press(name);
  }

  async click(name) {
    await this.page.click(`[data-name="${name}"]`);
  }

  // The element's place in the page, in CSS pixels.
  box(selector) {
    return this.page.evaluate(shownBox, selector);
  }

  // Requests that left, or would have left, 127.0.0.1.
  strayRequests() {
    return this.page.strayRequests();
  }

  // What the page showed that it never should, so far.
  problems() {
    return this.page.problemsSoFar();
  }

  // Every test ends here: the page must have thrown nothing and put no error in the console.
  async close() {
    const problems = await this.page.problemsSoFar();
    await this.page.close();
    assert.deepStrictEqual(problems, [], 'errors on the page');
  }
}

// What a settled hand did to the account, as its outcome says.
function expectedAccount(before, stake, outcome) {
  const won = /You won ([0-9]+)/.exec(outcome);
  if (won) return before + Number(won[1]);
  if (/tie hand/.test(outcome)) return before;
  assert.match(outcome, /You lose|You're broke|Choose Game/);
  return before - stake;
}

// Plays `hands` hands, betting on every other one and standing on the rest, and checks the money
// after each: the ante taken at the deal, and the account after the outcome the line flashed.
async function playHands(table, hands, { ante, bet, stand }) {
  for (let hand = 0; hand < hands; ++hand) {
    const before = await table.state();
    const account = Number(before.account);
    const stake = Number(before.ante);
    await ante();
    table.seen = [];
    let dealt = await table.untilIdle();
    let paid = stake;
    if (dealt.shown.includes('cmdDouble')) {
      assert.strictEqual(Number(dealt.account), account - stake, 'the ante is taken');
      if (hand % 2 === 0) {
        await bet();
        paid = 2 * stake;
      } else {
        await stand();
      }
      dealt = await table.untilIdle();
    }
    const outcomes = table.seen.filter((m) => /You won|You lose|tie hand/.test(m));
    assert.strictEqual(Number(dealt.account), expectedAccount(account, paid, outcomes[outcomes.length - 1]),
                       `hand ${hand + 1}: ${outcomes[outcomes.length - 1]}`);
    if (dealt.message === 'Choose Game>Start Again') return;
  }
}

// The page hidden (another tab in front, the window minimised) as the browser tells a page.
function setHidden(page, hidden) {
  return page.evaluate((hidden) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

module.exports = { SiteFolder: Site, PackageFolder: Package, Site: Site_, TableSized, Table, openTable, openTableIn, playHands,
                   card, deckWithHands, setHidden };
