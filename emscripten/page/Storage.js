// The game in progress, kept in the tab's own storage (sessionStorage): a reload, or the browser
// discarding the tab and loading it again, finds it; another tab, and any page of another site,
// never sees it. The record is the program's list of whole numbers, which alone decides what it
// means and whether to believe it: the page hands back only a list of such numbers, and nothing
// when what it finds is not one. Where the browser gives the page no storage, nothing is kept.
(function (page) {
  'use strict';

  var Key = 'gapjack-game';

  page.keepGame = function (numbers) {
    try {
      if (numbers.length) sessionStorage.setItem(Key, JSON.stringify(Array.from(numbers)));
      else sessionStorage.removeItem(Key);
    } catch (e) {
      // No storage (disabled, full): the game plays on, kept nowhere.
    }
  };

  function isWholeNumber(value) { return typeof value === 'number' && (value | 0) === value; }

  function read() {
    try {
      var kept = JSON.parse(sessionStorage.getItem(Key));
      return Array.isArray(kept) && kept.every(isWholeNumber) ? kept : [];
    } catch (e) {
      return [];
    }
  }

  // The storage's first read opens it, some milliseconds of the page's main thread: done while
  // the program compiles, when the page waits anyway, for the program's start to take. Only the
  // program writes the record, and it reads it before it first keeps the game.
  var readAhead = null;
  if (typeof document === 'object') setTimeout(function () { readAhead = read(); }, 0);

  page.keptGame = function () {
    var kept = readAhead || read();
    readAhead = null;
    return kept;
  };
})(GapjackPage);
