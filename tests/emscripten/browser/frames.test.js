// The table's frames during scripted hands, as the page shows them, compared with the Linux
// window's reference pictures at device pixel ratios 1 and 2: the scenes of
// tests/support/FrameScript.h, played with keys at the moments a player sees. The card slots and
// the table around the controls pixel for pixel; the message line within two device pixels of
// where the reference's glyphs lie, for a browser draws text with its own renderer.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const path = require('path');
const { Site, TableSized, card, deckWithHands } = require('./TablePage.js');
const { driver, unless } = require('./Engine.js');
const { readPng, decodePng, copy, differingPixels, pixelsWithoutLikeNeighbour } = require('./PictureMatch.js');

const References = path.resolve(__dirname, '../../qt/references');
const SpreadOne = [card(10, 'hearts'), card(11, 'clubs'), card(12, 'spades')];
// The layout's places (ui/TableLayout.h): the slots, and the controls whose looks are the page's.
const Slots = [24, 125, 226].map((left) => ({ left, top: 24, width: 77, height: 108 }));
const MessageLine = { left: 24, top: 136, width: 273, height: 26 };

function device(rect, ratio) {
  const at = (v) => Math.round(v * ratio);
  return { left: at(rect.left), top: at(rect.top), width: at(rect.left + rect.width) - at(rect.left),
           height: at(rect.top + rect.height) - at(rect.top) };
}

// The table's client area as the screen shows it; `cdp`, when the test has changed the screen's
// scale through it, takes the picture in that scale's pixels, which Playwright's own does not.
async function clientPicture(table, cdp) {
  if (!cdp) return table.page.picture('.window .client');
  const box = await table.box('.window .client');
  const { data } = await cdp.send('Page.captureScreenshot', { format: 'png', clip: { ...box, scale: 1 } });
  return decodePng(Buffer.from(data, 'base64'));
}

async function expectFrame(table, frame, ratio, cdp = null) {
  const shown = await clientPicture(table, cdp);
  const window = readPng(path.join(References, `${frame}-ratio${ratio}.png`));
  assert.strictEqual(shown.width, window.width, frame);
  const reference = copy(window, { left: 0, top: window.height - shown.height, width: shown.width, height: shown.height });
  // The Linux window's card library blends a glyph's edge a shade apart now and then.
  const Shade = 2;
  Slots.forEach((slot, index) => {
    const place = device(slot, ratio);
    assert.strictEqual(differingPixels(copy(shown, place), copy(reference, place), Shade), 0, `${frame}, slot ${index + 1}`);
  });
  const controls = await table.page.evaluate(() =>
    [...document.querySelectorAll('.window .client > [data-name]')].map((e) => ({
      left: e.offsetLeft - 2, top: e.offsetTop - 2, width: e.offsetWidth + 4, height: e.offsetHeight + 4 })));
  assert.strictEqual(differingPixels(shown, reference, Shade, controls.map((c) => device(c, ratio))), 0,
                     `${frame}, the table around the controls`);
  const line = device(MessageLine, ratio);
  const strays = pixelsWithoutLikeNeighbour(copy(shown, line), copy(reference, line), 2, 96);
  assert.ok(strays <= line.width * line.height / 100, `${frame}, the message line: ${strays} pixels stray`);
}

const Wait = 250;

for (const ratio of [1, 2]) {
  test(`the frames of a hand equal the reference pictures at device pixel ratio ${ratio}`, unless(`ratio${ratio}`), async (t) => {
    const site = await Site.start();
    t.after(() => site.stop());

    await t.test('a stood hand: the deal, the decision, the middle card, the outcome and its flash', async () => {
      const table = await site.open({ ratio, viewport: TableSized, deck: SpreadOne });
      await expectFrame(table, 'start', ratio);
      await table.key('Enter');
      await expectFrame(table, 'deal-left-turning', ratio);
      await table.runFor(Wait);
      await expectFrame(table, 'deal-left-turned', ratio);
      await table.runFor(Wait);
      assert.strictEqual((await table.state()).message, 'Spread 1 pays 5:1');
      await expectFrame(table, 'bet-or-stand', ratio);
      await table.key('Shift');
      await expectFrame(table, 'stand-middle-back', ratio);
      await table.runFor(Wait);
      await expectFrame(table, 'outcome', ratio);
      await table.runFor(Wait);
      await expectFrame(table, 'outcome-flashed', ratio);
      assert.strictEqual((await table.untilIdle()).account, '125');
      await table.close();
    });

    await t.test('a bet hand: the middle card\'s back', async () => {
      const table = await site.open({ ratio, viewport: TableSized, deck: SpreadOne });
      await table.key('Enter');
      await table.untilIdle();
      await table.key('Enter');
      await expectFrame(table, 'bet-middle-back', ratio);
      assert.strictEqual((await table.untilIdle()).account, '150');
      await table.close();
    });

    await t.test('a pair, settled at once', async () => {
      const table = await site.open({ ratio, viewport: TableSized, deck: deckWithHands([[7, 3, 7]]) });
      await table.key('Enter');
      await table.runFor(3 * Wait);
      await expectFrame(table, 'pair', ratio);
      await table.close();
    });

    await t.test('the game over, in both colourings of its blinking', async () => {
      const table = await site.open({ ratio, viewport: TableSized, deck: deckWithHands([[3, 9, 9]]) });
      for (let raise = 0; raise < 9; ++raise) await table.key('ArrowUp');
      assert.strictEqual((await table.state()).ante, '50');
      await table.key('Enter');
      await table.untilIdle();
      await table.key('Enter');
      const over = await table.untilIdle();
      assert.strictEqual(over.message, 'Choose Game>Start Again');
      await expectFrame(table, 'game-over', ratio);
      await table.runFor(1000);
      await expectFrame(table, 'game-over-exchanged', ratio);
      await table.close();
    });
  });
}

test('the screen\'s scale changing in the middle of a deal: the table drawn afresh from the new scale\'s pictures', unless('changeRatio'), async (t) => {
  const site = await Site.start();
  t.after(() => site.stop());
  const table = await site.open({ ratio: 1, viewport: TableSized, deck: SpreadOne });
  await table.key('Enter');
  await table.runFor(Wait);
  await expectFrame(table, 'deal-left-turned', 1);
  // As moving the window to another screen or zooming tells the page. Chromium's emulation tells
  // the page's media queries of a new scale only with a new size.
  const cdp = await table.page.cdp();
  await cdp.send('Emulation.setDeviceMetricsOverride', { width: TableSized.width + 1, height: TableSized.height,
                                                         deviceScaleFactor: 2, mobile: false });
  await table.poll(() => table.page.evaluate(() => document.querySelector('.window canvas').width === 648),
                   'the canvas at the new scale');
  await table.page.evaluate(() => GapjackCardPictures.settled());
  await expectFrame(table, 'deal-left-turned', 2, cdp);
  assert.ok(site.arranged.asked.some((file) => file.endsWith('CardFaces/back-scale200.png')));
  await table.runFor(Wait);
  await expectFrame(table, 'bet-or-stand', 2, cdp);
  assert.deepStrictEqual(await table.problems(), []);
  await table.close();
});
