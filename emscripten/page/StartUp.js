// The page's start-up, in order:
//  1. The page (index.html) says so itself where the browser has no WebAssembly; else it loads
//     gapjack.js, the page's script and the program's runtime in one, which fetches the program,
//     gapjack.wasm, that the page asked the browser to fetch ahead.
//  2. The program (PageProgram.cpp) fetches the first picture, the place-holder of the screen's
//     scale (PictureFetch.cpp), then makes the table window and its About box and shows the table.
//  3. The first frame: the table's first pixels on its canvas (Windows.js). Once the browser has
//     painted them, what waited for them runs: the rest of the card pictures (here), and the
//     event 'gapjack-first-frame', on which the page starts the service worker that keeps the site
//     for playing offline (index.html).
// Where a step fails, the page says why in place of the table (Boxes.js), never a blank page.
(function (page) {
  'use strict';

  var framesShown = 0;
  var firstFrameShown = false;
  var afterFirstFrame = [];

  function whenFirstFrameShown(then) {
    if (firstFrameShown) then();
    else afterFirstFrame.push(then);
  }

  // A frame is on the canvas: the first is shown once the browser has painted it.
  page.framePresented = function () {
    if (framesShown++ !== 0) return;
    requestAnimationFrame(function () {
      setTimeout(function () {
        firstFrameShown = true;
        afterFirstFrame.splice(0).forEach(function (then) { then(); });
        dispatchEvent(new Event('gapjack-first-frame'));
      });
    });
  };

  // The rest of a scale's card pictures, after the first frame; the first of them that cannot be
  // had is told to the program, which tells the player.
  page.fetchAfterFirstFrame = function (batch, paths) {
    whenFirstFrameShown(function () {
      GapjackCardPictures.load(paths).then(function (missing) {
        if (missing.length && !page.ended)
          page.push({ kind: page.Event.PictureMissing, target: batch, key: paths.indexOf(missing[0]) });
      });
    });
  };
})(GapjackPage);
