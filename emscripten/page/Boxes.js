// The page's message box (a modal dialog with one OK, centred in the page, as a message box is on
// the screen), new tabs for the help page and the web address, and the end: when the game is
// quit, or cannot go on, the page says so in the table's place (index.html's notice), never blank.
(function (page) {
  'use strict';

  var lastSaid = ''; // the last message box's words
  var Quitted = 'You have quit Gapjack.';

  page.showBox = function (caption, text) {
    lastSaid = text;
    var box = document.createElement('dialog');
    box.className = 'dialog box';
    box.setAttribute('aria-label', caption);
    var title = document.createElement('div');
    title.className = 'title-bar';
    title.textContent = caption;
    var words = document.createElement('p');
    words.textContent = text;
    var ok = document.createElement('button');
    ok.type = 'button';
    ok.className = 'button default';
    ok.textContent = 'OK';
    box.append(title, words, ok);
    document.getElementById('table').append(box);
    var id = page.add(box);
    var entry = { box: id };
    var done = function () {
      if (!box.open) return;
      box.close();
      page.shownModally.splice(page.shownModally.indexOf(entry), 1);
      box.remove();
      page.focusActive();
      page.push({ kind: page.Event.BoxClosed, target: id });
    };
    ok.addEventListener('click', done);
    box.addEventListener('cancel', function (e) { e.preventDefault(); done(); });
    page.shownModally.push(entry);
    box.showModal();
    page.centreBox(box);
    ok.focus();
    return id;
  };

  // In a new tab, which gets no hold on this page.
  page.openPage = function (address) {
    window.open(new URL(address, document.baseURI).href, '_blank', 'noopener');
  };

  // The game ends and the page says why in its place.
  function stop(words, why) {
    page.ended = true;
    page.closeMenu(false);
    page.stopTimers();
    page.removeWindows();
    document.querySelectorAll('dialog').forEach(function (box) { box.remove(); });
    gapjackNotice(words, why, words === Quitted ? 'Play again' : 'Try again');
  }

  // Quit: a tab cannot be closed by its page; the game ends, and the page offers a new one.
  page.end = function () { stop(Quitted, ''); };
  // The table could not be made; the message box has said why.
  page.couldNotStart = function () { stop('Gapjack could not start.', lastSaid); };

  // The program could not be had (gapjack.wasm missing or damaged), or stopped on a fault.
  var programRunning = false;
  Module['onRuntimeInitialized'] = function () { programRunning = true; };
  var abortTold = false;
  Module['onAbort'] = function (what) {
    if (page.ended) return;
    abortTold = true;
    stop(programRunning ? 'Gapjack has stopped on a fault.'
                        : 'Gapjack cannot start: its program, gapjack.wasm, is missing or damaged.', String(what));
  };
  // The runtime rejects its start-up with the abort the page has told the player of in its notice:
  // handled, not an error left in the console.
  addEventListener('unhandledrejection', function (e) {
    if (abortTold && e.reason instanceof WebAssembly.RuntimeError) e.preventDefault();
  });
})(GapjackPage);
