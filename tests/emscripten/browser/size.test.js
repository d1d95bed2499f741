// The table's size in the page: as large as the page fits it, whole, and drawn pixel for pixel
// at its scale (a phone, a desktop window and a large screen, each at ratios 1, 2 and 3), and
// drawn afresh when the page's size changes in the middle of a hand.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const { Site, deckWithHands } = require('./TablePage.js');
const { unless } = require('./Engine.js');

// The scales the table is drawn at come in quarter steps, up to four device pixels to the layout's.
const Step = 0.25;
const LargestScale = 4;

let site;
test.before(async () => { site = await Site.start(); });
test.after(() => site.stop());

// The table window as the page shows it, in CSS pixels, and its canvas's own pixels.
async function tableShown(table) {
  const box = await table.box('.window');
  const canvas = await table.box('.window canvas');
  const page = await table.page.evaluate(() => ({
    zoom: parseFloat(document.querySelector('.window').style.zoom) || 1,
    canvasPixels: document.querySelector('.window canvas').width,
    page: { width: innerWidth, height: innerHeight }, ratio: devicePixelRatio, scale: GapjackPage.ratio(),
  }));
  return {
    left: box.x, top: box.y, right: box.x + box.width, bottom: box.y + box.height,
    // The window's size in the layout's pixels.
    width: box.width / page.zoom, height: box.height / page.zoom,
    canvasPixels: page.canvasPixels, canvasShown: canvas.width,
    page: page.page, ratio: page.ratio, scale: page.scale,
  };
}

function expectFitted(shown, what) {
  const { page, ratio, scale } = shown;
  assert.ok(shown.left >= -0.5 && shown.top >= -0.5 && shown.right <= page.width + 0.5 && shown.bottom <= page.height + 0.5,
            `${what}: the table is whole in the page: ${JSON.stringify(shown)}`);
  const fills = shown.right - shown.left >= page.width - 1 || shown.bottom - shown.top >= page.height - 1;
  const nextFits = (scale + Step) / ratio * shown.width <= page.width && (scale + Step) / ratio * shown.height <= page.height;
  assert.ok(fills || (!nextFits && scale < LargestScale) || scale === LargestScale,
            `${what}: as large as fits: ${JSON.stringify(shown)}`);
  const pixelForPixel = shown.canvasPixels === Math.round(shown.canvasShown * ratio);
  assert.ok(pixelForPixel || (scale === LargestScale && fills),
            `${what}: drawn pixel for pixel, or enlarged only from the largest scale: ${JSON.stringify(shown)}`);
  assert.strictEqual(scale % Step, 0, `${what}: a quarter step`);
}

test('the table fills a phone, a desktop window and a large screen, whole and pixel for pixel', async (t) => {
  for (const [width, height] of [[360, 640], [1024, 768], [1920, 1080]]) {
    for (const ratio of [1, 2, 3]) {
      await t.test(`${width} × ${height} at ratio ${ratio}`, unless(`ratio${ratio}`), async () => {
        const table = await site.open({ ratio, viewport: { width, height } });
        expectFitted(await tableShown(table), 'at start');
        await table.close();
      });
    }
  }
});

test('a page resized in the middle of a deal: the table drawn afresh at the new size, the hand going on', async () => {
  const table = await site.open({ viewport: { width: 1024, height: 768 }, deck: deckWithHands([[6, 9, 11]]) });
  const large = await tableShown(table);
  await table.key('Enter');
  await table.runFor(250);
  await table.page.resize({ width: 360, height: 640 });
  await table.poll(() => table.page.evaluate((before) => document.querySelector('.window canvas').width < before,
                                             large.canvasPixels), 'the table drawn afresh');
  const small = await tableShown(table);
  expectFitted(small, 'resized');
  assert.ok(small.scale < large.scale, 'a smaller scale');
  const dealt = await table.untilIdle();
  assert.match(dealt.shown, /cmdDouble cmdStand/);
  assert.match(dealt.message, /^Spread 4 pays/);
  await table.close();
});

test('the About box shows whole on a phone', async () => {
  const table = await site.open({ ratio: 2, viewport: { width: 360, height: 640 } });
  await table.key('Alt+h');
  await table.key('a');
  const about = await table.box('dialog[open]');
  // The page's own size: MiniBrowser's window is never narrower than 447 CSS pixels.
  const page = await table.page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
  assert.ok(about.x >= 0 && about.y >= 0 && about.x + about.width <= page.width && about.y + about.height <= page.height,
            `the About box whole: ${JSON.stringify({ about, page })}`);
  await table.key('Escape');
  await table.close();
});

test('the player\'s zoom enlarges the fitted table, which the page then scrolls to, and zooming back fits it again', unless('changeRatio'), async () => {
  const table = await site.open({ viewport: { width: 1024, height: 768 } });
  const fitted = await tableShown(table);
  // As the browser zooms a page: the same device pixels, fewer and larger CSS pixels.
  const cdp = await table.page.cdp();
  const zoomTo = (zoom) => cdp.send('Emulation.setDeviceMetricsOverride',
                                    { width: Math.round(1024 / zoom), height: Math.round(768 / zoom), deviceScaleFactor: zoom, mobile: false });
  await zoomTo(1.5);
  await table.poll(() => table.page.evaluate(() => GapjackPage.ratio() === 4), 'the table drawn for the zoom');
  const zoomed = await tableShown(table);
  assert.ok(zoomed.canvasShown * zoomed.ratio > fitted.canvasShown * fitted.ratio * 1.4, 'larger on the screen');
  assert.ok(zoomed.right > zoomed.page.width, 'larger than the page');
  assert.ok(await table.page.evaluate(() => document.scrollingElement.scrollWidth > innerWidth), 'the page scrolls');
  await zoomTo(1);
  await table.poll(() => table.page.evaluate((scale) => GapjackPage.ratio() === scale, fitted.scale), 'the table fitted again');
  expectFitted(await tableShown(table), 'zoomed back');
  await table.close();
});
