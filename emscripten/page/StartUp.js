// The page's start-up, in order:
//  1. The page (index.html) says so itself where the browser has no WebAssembly; else it begins
//     to fetch and compile the program, gapjack.wasm, and loads gapjack.js, the page's script and
//     the program's runtime in one, which starts the program from that compile (here).
//  2. While the program compiles, the page fetches the first picture, the place-holder of the
//     table's scale as the page fits it (Windows.js, CardPictures.js); the program (PageProgram.cpp) waits for it if it has not
//     come (PictureFetch.cpp), then makes the table window and its About box and shows the table.
//  3. The first frame: the table's first pixels on its canvas (Windows.js). Once the browser has
//     painted them, what waited for them runs: the rest of the card pictures (here), and the
//     event 'gapjack-first-frame', on which the page starts the service worker that keeps the site
//     for playing offline (index.html).
// Where a step fails, the page says why in place of the table (Boxes.js), never a blank page.
(function (page) {
  'use strict';

  // The runtime starts the program from the page's own fetch and compile of it (index.html),
  // begun before this script came; a runtime of another name (the tests' arranged program) has
  // its own fetched and compiled the same way.
  if (typeof gapjackCompile === 'function') Module['instantiateWasm'] = function (imports, receive) {
    var begun = typeof gapjackProgram === 'object' && gapjackProgram;
    var own = begun && new URL(begun.file, document.baseURI).href === new URL(wasmBinaryFile, document.baseURI).href;
    var compiled = own ? begun.module : gapjackCompile(wasmBinaryFile);
    GapjackCardPictures.fetchPlaceHolder(page.tableScale());
    compiled
      .then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) {
          return { instance: instance, module: module };
        });
      })
      .then(function (made) {
        performance.mark('gapjack-program-compiled');
        receive(made.instance, made.module);
      }, function (reason) {
        err('failed to asynchronously prepare wasm: ' + reason);
        // The runtime's abort tells the page, whose notice tells the player; what it throws
        // besides has no one left to hear it.
        try {
          abort(reason);
        } catch (told) {
          // Told already.
        }
      });
    return {};
  };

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
    performance.mark('gapjack-first-present');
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
