// Keys: each press is reported to the program, by the game's key code (the build's table of the
// keys' names, PageKeys.h) with its modifier bits, for the window that has the keyboard, and a
// release only where the form acts on it. Whether the browser does its own with a key the program
// decided before (publishKeys, before every wait): the page keeps from it just what it was told.
// An open menu has the keys to itself (MenuBar.js).
(function (page) {
  'use strict';

  // Browsers keep Ctrl+N (and some Ctrl+Q) for themselves: Alt with the letter stands in for them.
  page.StandIns = new Set([78, 81]);

  page.keyCodeOf = function (e) {
    var name = e.key && e.key.length === 1 ? e.key.toUpperCase() : e.key;
    if (GapjackFacts.Keys.has(name)) return GapjackFacts.Keys.get(name);
    // WebKit on GTK names Shift+Tab's key "Unidentified" (the system's left tab): its place is Tab.
    if (name === 'Unidentified' && GapjackFacts.Keys.has(e.code)) return GapjackFacts.Keys.get(e.code);
    // With Alt some systems type another character: the key's place names the letter.
    var placed = /^(?:Key|Digit)([A-Z0-9])$/.exec(e.code || '');
    return placed ? GapjackFacts.Keys.get(placed[1]) || 0 : 0;
  };

  function modifierBits(ctrl, alt, shift) {
    return (ctrl ? page.Modifier.Ctrl : 0) | (alt ? page.Modifier.Alt : 0) | (shift ? page.Modifier.Shift : 0);
  }

  function combination(key, flags) { return key * 8 + flags; }

  function pairSet(pairs) {
    var set = new Set();
    for (var at = 0; at < pairs.length; at += 2) set.add(combination(pairs[at], pairs[at + 1]));
    return set;
  }

  function onKeyDown(e) {
    if (page.ended) return;
    if (page.menuOpen()) return page.menuKey(e);
    var form = page.activeForm();
    if (!form) return;
    var key = page.keyCodeOf(e);
    var ctrl = e.ctrlKey, alt = e.altKey;
    if (alt && !ctrl && page.StandIns.has(key)) {
      ctrl = true;
      alt = false;
    }
    var flags = modifierBits(ctrl, alt, e.shiftKey);
    if (form.keptPresses && form.keptPresses.has(combination(key, flags))) e.preventDefault();
    page.push({ kind: page.Event.KeyDown, target: form.id, key: key, flags: flags });
  }

  function onKeyUp(e) {
    if (page.ended) return;
    if (page.menuOpen()) return page.menuKeyUp(e);
    var form = page.activeForm();
    if (!form) return;
    var key = page.keyCodeOf(e);
    if (form.keptReleases && form.keptReleases.has(combination(key, 0))) e.preventDefault();
    if (form.heardReleases && form.heardReleases.has(combination(key, 0)))
      page.push({ kind: page.Event.KeyUp, target: form.id, key: key });
  }

  // What the form answered for every key the page may report, in pairs of key code and modifier
  // bits: the presses and the releases to keep from the browser, and the releases it acts on.
  page.publishKeys = function (id, keptPresses, keptReleases, heardReleases) {
    var form = page.form(id);
    form.keptPresses = pairSet(keptPresses);
    form.keptReleases = pairSet(keptReleases);
    form.heardReleases = pairSet(heardReleases);
  };

  document.addEventListener('keydown', onKeyDown, true);
  document.addEventListener('keyup', onKeyUp, true);
})(GapjackPage);
