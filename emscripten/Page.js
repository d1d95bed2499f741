// The page's side of the browser front-end: it makes the elements the program asks for, puts the
// table's pixels on its canvas, runs the menu bar's own keyboard, and turns what the browser
// reports into events on a queue that the program serves in its one dispatch (WebFrontEnd.h).
// Its handlers never call the program: they queue, and wake the program's wait. What the browser
// must be told at once, whether to keep a key from the focused element, they read from the key
// routes the form gave last (published before every wait); the program serves the key itself.
var GapjackPage = (function () {
  'use strict';

  // The event kinds, as PageEvents.h numbers them.
  var Kind = { KeyDown: 1, KeyUp: 2, Click: 3, Step: 4, MousePress: 5, MouseRelease: 6, Menu: 7, Tick: 8,
               Close: 9, Exposed: 10, RatioChanged: 11, BoxClosed: 12, FocusMoved: 13 };
  // TForm::KeyRoute's values.
  var Route = { Hook: 0, MenuEntry: 1, WindowMenus: 2, System: 3, Dropped: 4 };
  // Keys that the front-end carries out itself when the form leaves them to the system: the focus
  // moved among the window's controls, a button pressed, a dialog box closed.
  var CarriedOut = { 9: true, 13: true, 27: true, 32: true, 37: true, 38: true, 39: true, 40: true };
  // Browsers keep Ctrl+N (and some Ctrl+Q) for themselves: Alt with the letter stands in for them.
  var StandIns = { 78: true, 81: true };

  var elements = [null];
  var forms = [null];
  var timers = [null];
  var events = [];
  var wake = null;
  var waitTimer = null; // the time limit of the wait in progress
  var shownModally = []; // dialogs and message boxes, innermost last
  var ratio = 1;
  var menu = null; // the open menu: {form, title, items, at, restore}
  var ended = false;
  var framesShown = 0;
  var firstFrameShown = false;
  var afterFirstFrame = []; // what waits for the first frame to be on the screen
  var lastSaid = ''; // the last message box's words

  function push(event) {
    events.push(event);
    if (wake) {
      var woken = wake;
      wake = null;
      woken();
    }
  }

  function add(element) {
    elements.push(element);
    return elements.length - 1;
  }

  function css(rgb) {
    return 'rgb(' + ((rgb >> 16) & 255) + ',' + ((rgb >> 8) & 255) + ',' + (rgb & 255) + ')';
  }

  function place(element, x, y, width, height) {
    element.style.left = x + 'px';
    element.style.top = y + 'px';
    element.style.width = width + 'px';
    element.style.height = height + 'px';
  }

  // A line of text as tall as its font's ascent and descent in whole pixels, as the desktop lays a
  // label's text out: centred in its box, it lands on the same pixels.
  var measuring = null;
  var lineHeights = new Map(); // by font: the labels share a few
  function lineHeight(font) {
    if (!lineHeights.has(font)) {
      measuring = measuring || document.createElement('canvas').getContext('2d');
      measuring.font = font;
      var metrics = measuring.measureText('Hg');
      lineHeights.set(font, Math.round(metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent));
    }
    return lineHeights.get(font);
  }

  // --- Keys

  function keyCodeOf(e) {
    var named = { Tab: 9, Enter: 13, Shift: 16, Control: 17, Alt: 18, Escape: 27, ' ': 32, Spacebar: 32,
                  PageUp: 33, PageDown: 34, End: 35, Home: 36, ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39,
                  ArrowDown: 40 }[e.key];
    if (named) return named;
    var f = /^F([0-9]{1,2})$/.exec(e.key);
    if (f && +f[1] >= 1 && +f[1] <= 24) return 111 + +f[1];
    if (/^[a-zA-Z0-9]$/.test(e.key)) return e.key.toUpperCase().charCodeAt(0);
    // With Alt some systems type another character: the key's place names the letter.
    var placed = /^(?:Key([A-Z])|Digit([0-9]))$/.exec(e.code || '');
    return placed ? (placed[1] || placed[2]).charCodeAt(0) : 0;
  }

  function modifierBits(ctrl, alt, shift) {
    return (ctrl ? 1 : 0) | (alt ? 2 : 0) | (shift ? 4 : 0);
  }

  // The form whose window has the keyboard: the innermost shown modally, else the table window.
  function activeForm() {
    var top = shownModally[shownModally.length - 1];
    if (top) return top.form ? forms[top.form] : null;
    var main = forms.find(function (f) { return f && f.main && f.shown; });
    return main || null;
  }

  function onKeyDown(e) {
    if (ended) return;
    if (menu) return menuKey(e);
    var form = activeForm();
    if (!form) return;
    var key = keyCodeOf(e);
    var ctrl = e.ctrlKey, alt = e.altKey, shift = e.shiftKey;
    if (alt && !ctrl && StandIns[key]) {
      ctrl = true;
      alt = false;
    }
    var route = form.routes.has(key * 8 + modifierBits(ctrl, alt, shift))
                  ? form.routes.get(key * 8 + modifierBits(ctrl, alt, shift)) : Route.System;
    if (route !== Route.System || CarriedOut[key]) e.preventDefault();
    push({ kind: Kind.KeyDown, target: form.id, key: key, flags: modifierBits(ctrl, alt, shift) });
  }

  function onKeyUp(e) {
    if (ended || menu) return;
    var form = activeForm();
    if (!form) return;
    var key = keyCodeOf(e);
    if (form.keptReleases.has(key) || CarriedOut[key]) e.preventDefault();
    push({ kind: Kind.KeyUp, target: form.id, key: key, flags: 0 });
  }

  // --- The menu bar: the page's own, as a window's menu bar is its system's.

  function shortcutText(key, ctrl) {
    var name = key >= 112 && key <= 135 ? 'F' + (key - 111) : String.fromCharCode(key);
    if (ctrl && StandIns[key]) return 'Alt+' + name;
    return (ctrl ? 'Ctrl+' : '') + name;
  }

  // "Start &Again": the text, with the letter after "&" marked.
  function captionWithLetter(element, caption) {
    var at = caption.indexOf('&');
    if (at < 0 || at + 1 >= caption.length) {
      element.textContent = caption;
      return '';
    }
    element.append(caption.slice(0, at));
    var letter = document.createElement('u');
    letter.textContent = caption[at + 1];
    element.append(letter, caption.slice(at + 2));
    return caption[at + 1].toUpperCase();
  }

  function openMenu(form, index, restore) {
    closeMenu(false);
    var title = form.menus[index];
    menu = { form: form, index: index, at: -1, restore: restore || document.activeElement };
    title.button.setAttribute('aria-expanded', 'true');
    title.list.hidden = false;
    moveInMenu(+1);
  }

  function closeMenu(restoreFocus) {
    if (!menu) return;
    var closing = menu;
    menu = null;
    var title = closing.form.menus[closing.index];
    title.button.setAttribute('aria-expanded', 'false');
    title.list.hidden = true;
    if (restoreFocus) focusWanted(closing.form);
  }

  function moveInMenu(step) {
    var items = menu.form.menus[menu.index].items;
    var at = menu.at;
    do {
      at = (at + step + items.length) % items.length;
    } while (items[at].separator);
    menu.at = at;
    items[at].element.focus();
  }

  function choose(item) {
    var form = menu.form;
    closeMenu(true);
    push({ kind: Kind.Menu, target: item.id, key: 0, flags: 0 });
    void form;
  }

  function menuKey(e) {
    var items = menu.form.menus[menu.index].items;
    e.preventDefault();
    switch (e.key) {
    case 'ArrowDown': moveInMenu(+1); break;
    case 'ArrowUp': moveInMenu(-1); break;
    case 'ArrowLeft':
    case 'ArrowRight':
      var count = menu.form.menus.length;
      openMenu(menu.form, (menu.index + (e.key === 'ArrowLeft' ? count - 1 : 1)) % count, menu.restore);
      break;
    case 'Enter':
    case ' ': choose(items[menu.at]); break;
    case 'Escape':
    case 'Alt':
    case 'Tab': closeMenu(true); break;
    default:
      var letter = keyCodeOf(e);
      var found = items.find(function (item) { return item.letter && item.letter.charCodeAt(0) === letter; });
      if (found) choose(found);
    }
  }

  function makeMenuBar(form, bar, description) {
    form.menus = description.map(function (title, index) {
      var button = document.createElement('button');
      button.type = 'button';
      button.className = 'menu-title';
      button.tabIndex = -1;
      button.setAttribute('role', 'menuitem');
      button.setAttribute('aria-haspopup', 'menu');
      button.setAttribute('aria-expanded', 'false');
      var letter = captionWithLetter(button, title.caption);
      var list = document.createElement('div');
      list.className = 'menu';
      list.setAttribute('role', 'menu');
      list.hidden = true;
      var items = title.entries.map(function (entry) {
        if (entry.separator) {
          var line = document.createElement('div');
          line.className = 'separator';
          line.setAttribute('role', 'separator');
          list.append(line);
          return { separator: true };
        }
        var element = document.createElement('button');
        element.type = 'button';
        element.className = 'menu-entry';
        element.tabIndex = -1;
        element.setAttribute('role', 'menuitem');
        var text = document.createElement('span');
        var itemLetter = captionWithLetter(text, entry.caption);
        var keys = document.createElement('span');
        keys.className = 'shortcut';
        if (entry.key) {
          keys.textContent = shortcutText(entry.key, entry.ctrl);
          element.setAttribute('aria-keyshortcuts', keys.textContent.replace(/Ctrl/, 'Control'));
        }
        element.append(text, keys);
        var item = { id: entry.id, element: element, letter: itemLetter };
        element.addEventListener('click', function () { if (menu) choose(item); });
        element.addEventListener('mouseenter', function () {
          if (menu) {
            menu.at = items.indexOf(item);
            element.focus();
          }
        });
        list.append(element);
        return item;
      });
      var wrapper = document.createElement('div');
      wrapper.className = 'menu-holder';
      wrapper.append(button, list);
      bar.append(wrapper);
      button.addEventListener('mousedown', function (e) { e.preventDefault(); });
      button.addEventListener('click', function () {
        if (menu && menu.index === index) closeMenu(true);
        else openMenu(form, index, menu ? menu.restore : document.activeElement);
      });
      button.addEventListener('mouseenter', function () {
        if (menu && menu.index !== index) openMenu(form, index, menu.restore);
      });
      return { button: button, list: list, items: items, letter: letter };
    });
  }

  // --- Focus: each window keeps the element it wants focused, which has the focus while the
  // window has the keyboard and no menu holds it.

  function hasKeyboard(form) {
    return !menu && activeForm() === form;
  }

  function focusWanted(form) {
    var target = form.wanted && !form.wanted.hidden && form.wanted.isConnected ? form.wanted : form.client;
    target.focus({ preventScroll: true });
  }

  // --- The window on the page: centred, at whole device pixels so the canvas stays crisp.

  // The smallest step of CSS pixels that is whole in device pixels too: 1 at ratio 2, 4 at 1.25.
  function wholeStep() {
    for (var step = 1; step < 100; ++step)
      if (Math.abs(step * ratio - Math.round(step * ratio)) < 1e-6) return step;
    return 1;
  }

  function placeWindows() {
    var step = wholeStep();
    forms.forEach(function (form) {
      if (!form || !form.main) return;
      var box = form.frame.getBoundingClientRect();
      var left = Math.max(0, Math.round((window.innerWidth - box.width) / 2 / step) * step);
      var top = Math.max(0, Math.round((window.innerHeight - box.height) / 2 / step) * step);
      form.frame.style.left = left + 'px';
      form.frame.style.top = top + 'px';
    });
  }

  function watchRatio() {
    var query = matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)');
    query.addEventListener('change', function () {
      push({ kind: Kind.RatioChanged, target: 0, key: 0, flags: 0, value: window.devicePixelRatio });
      watchRatio();
    }, { once: true });
  }

  // Once the first frame is painted: what waited for it (the rest of the card pictures), and the
  // page's own steps (index.html: the service worker).
  function firstFrameDone() {
    firstFrameShown = true;
    afterFirstFrame.splice(0).forEach(function (then) { then(); });
    dispatchEvent(new Event('gapjack-first-frame'));
  }

  // The game ends and the page says why in its place: never a blank page.
  function stop(words, why) {
    ended = true;
    closeMenu(false);
    timers.forEach(function (t, id) { if (t !== null) clearInterval(timers[id]); });
    forms.forEach(function (form) { if (form) form.frame.remove(); });
    document.querySelectorAll('dialog').forEach(function (box) { box.remove(); });
    gapjackNotice(words, why, words === Quitted ? 'Play again' : 'Try again');
  }
  var Quitted = 'You have quit Gapjack.';

  // The program could not be had (gapjack.wasm missing or damaged), or stopped on a fault.
  var programRunning = false;
  Module['onRuntimeInitialized'] = function () { programRunning = true; };
  Module['onAbort'] = function (what) {
    if (ended) return;
    stop(programRunning ? 'Gapjack has stopped on a fault.'
                        : 'Gapjack cannot start: its program, gapjack.wasm, is missing or damaged.', String(what));
  };

  document.addEventListener('keydown', onKeyDown, true);
  document.addEventListener('keyup', onKeyUp, true);
  document.addEventListener('mousedown', function (e) {
    if (menu && !e.target.closest('.menu-holder')) closeMenu(true);
  }, true);
  window.addEventListener('resize', placeWindows);
  // The keys a form takes depend on where the focus is: wherever it moved (a click, a screen
  // reader, the browser's own Tab), the program tells the page afresh before it next waits.
  document.addEventListener('focusin', function () {
    if (!ended) push({ kind: Kind.FocusMoved, target: 0, key: 0, flags: 0 });
  });
  // While the page is hidden the game stands still: a wait outlasts its time and the timers' ticks
  // are dropped, so a deal goes on where it stood once the page shows again (and a hidden page
  // costs no CPU).
  function hidden() { return document.visibilityState === 'hidden'; }
  document.addEventListener('visibilitychange', function () {
    if (hidden()) {
      if (waitTimer !== null) clearTimeout(waitTimer);
      waitTimer = null;
      return;
    }
    forms.forEach(function (form) {
      if (form && form.shown) push({ kind: Kind.Exposed, target: form.id, key: 0, flags: 0 });
    });
  });

  return {
    Kind: Kind,

    // --- The queue, served by the program (PageEvents.cpp)
    nextEvent: function () { return events.shift() || null; },
    // Resolves on the next event, or after `ms` (none for a negative one).
    wait: function (ms) {
      if (events.length) return Promise.resolve();
      return new Promise(function (resolve) {
        waitTimer = ms >= 0 && !hidden() ? setTimeout(function () { waitTimer = null; wake = null; resolve(); }, ms) : null;
        wake = function () {
          if (waitTimer !== null) clearTimeout(waitTimer);
          waitTimer = null;
          resolve();
        };
      });
    },

    ratio: function () { return ratio; },
    setRatio: function (value) {
      ratio = value;
      placeWindows();
    },
    screenRatio: function () { return window.devicePixelRatio || 1; },
    startWatchingRatio: watchRatio,

    // --- Windows
    createForm: function (main, caption, width, height, colour, fontColour, buttonFace) {
      var form = { id: forms.length, main: main, shown: false, routes: new Map(), keptReleases: new Set(),
                   wanted: null, tabOrder: [] };
      forms.push(form);
      var frame = document.createElement(main ? 'div' : 'dialog');
      frame.className = main ? 'window' : 'dialog';
      frame.hidden = main;
      var client = document.createElement('div');
      client.className = 'client';
      client.tabIndex = -1;
      client.style.width = width + 'px';
      client.style.height = height + 'px';
      if (buttonFace) {
        client.classList.add('button-face');
      } else {
        client.style.background = css(colour);
        client.style.color = css(fontColour);
      }
      if (main) {
        document.title = caption;
        var bar = document.createElement('div');
        bar.className = 'menu-bar';
        bar.setAttribute('role', 'menubar');
        frame.append(bar);
        form.bar = bar;
        var canvas = document.createElement('canvas');
        canvas.className = 'surface';
        canvas.setAttribute('aria-hidden', 'true');
        client.append(canvas);
        form.canvas = canvas;
        client.setAttribute('role', 'group');
      } else {
        frame.setAttribute('aria-label', caption);
        var title = document.createElement('div');
        title.className = 'title-bar';
        var words = document.createElement('span');
        words.textContent = caption;
        var close = document.createElement('button');
        close.type = 'button';
        close.className = 'close';
        close.tabIndex = -1;
        close.setAttribute('aria-label', 'Close');
        close.textContent = '\u00d7';
        close.addEventListener('click', function () { push({ kind: Kind.Close, target: form.id, key: 0, flags: 0 }); });
        title.append(words, close);
        frame.append(title);
        // Escape is the form's key, served like every other.
        frame.addEventListener('cancel', function (e) { e.preventDefault(); });
      }
      frame.append(client);
      client.addEventListener('mousedown', function (e) {
        if (e.button !== 0 || e.target.closest('button')) return;
        var box = client.getBoundingClientRect();
        push({ kind: Kind.MousePress, target: form.id, key: 0, flags: 0,
               x: Math.floor(e.clientX - box.left), y: Math.floor(e.clientY - box.top) });
      });
      client.addEventListener('mouseup', function (e) {
        if (e.button !== 0 || e.target.closest('button')) return;
        var box = client.getBoundingClientRect();
        push({ kind: Kind.MouseRelease, target: form.id, key: 0, flags: 0,
               x: Math.floor(e.clientX - box.left), y: Math.floor(e.clientY - box.top) });
      });
      document.body.append(frame);
      form.frame = frame;
      form.client = client;
      return form.id;
    },
    show: function (id) {
      var form = forms[id];
      form.shown = true;
      form.frame.hidden = false;
      placeWindows();
      if (hasKeyboard(form)) focusWanted(form);
      push({ kind: Kind.Exposed, target: id, key: 0, flags: 0 });
    },
    showModal: function (id) {
      var form = forms[id];
      form.shown = true;
      shownModally.push({ form: id });
      form.frame.showModal();
      focusWanted(form);
    },
    hide: function (id) {
      var form = forms[id];
      form.shown = false;
      var modalAt = shownModally.findIndex(function (m) { return m.form === id; });
      if (modalAt >= 0) {
        shownModally.splice(modalAt, 1);
        form.frame.close();
      } else {
        form.frame.hidden = true;
      }
      var next = activeForm();
      if (next) focusWanted(next);
    },
    isShown: function (id) { return forms[id].shown; },
    // x, y, width, height of the outer frame, in CSS pixels of the page; a dialog not yet shown is
    // measured as it will be.
    frameInto: function (id, into) {
      var form = forms[id];
      var box = form.frame.getBoundingClientRect();
      if (!box.width) {
        var title = form.main ? 22 : 24;
        box = { left: 0, top: 0, width: parseFloat(form.client.style.width) + 2,
                height: parseFloat(form.client.style.height) + title + 2 };
      }
      HEAP32.set([Math.round(box.left), Math.round(box.top), Math.round(box.width), Math.round(box.height)], into >> 2);
    },
    windowHeight: function (id) {
      var form = forms[id];
      return parseFloat(form.client.style.height) + (form.bar ? form.bar.offsetHeight : 0);
    },
    moveFrame: function (id, x, y) {
      var frame = forms[id].frame;
      frame.style.left = x + 'px';
      frame.style.top = y + 'px';
    },
    setFormFocus: function (id) {
      var form = forms[id];
      form.wanted = form.client;
      if (hasKeyboard(form)) focusWanted(form);
    },
    setFormAccessible: function (id, name, description) {
      var client = forms[id].client;
      if (name !== null) client.setAttribute('aria-label', name);
      if (description !== null) client.setAttribute('aria-description', description);
    },
    // What the form answered for every key the page may report: kept from the browser, and
    // the releases that are not the system's.
    publishKeys: function (id, routes, releases) {
      var form = forms[id];
      form.routes = new Map();
      routes.split(',').forEach(function (pair) {
        if (!pair) return;
        var parts = pair.split(':');
        form.routes.set(+parts[0], +parts[1]);
      });
      form.keptReleases = new Set(releases.split(',').filter(Boolean).map(Number));
    },
    createMenu: function (id, description) {
      makeMenuBar(forms[id], forms[id].bar, JSON.parse(description));
    },
    openMenuByLetter: function (id, letter) {
      var form = forms[id];
      var index = (form.menus || []).findIndex(function (m) { return m.letter.charCodeAt(0) === letter; });
      if (index >= 0) openMenu(form, index);
    },
    // Puts the surface's pixels (0xffRRGGBB) in these device rectangles on the canvas.
    present: function (id, bits, width, height, scale, rects, count) {
      var form = forms[id];
      var canvas = form.canvas;
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
        canvas.style.width = width / scale + 'px';
        canvas.style.height = height / scale + 'px';
      }
      var context = canvas.getContext('2d');
      context.imageSmoothingEnabled = false;
      if (framesShown++ === 0) requestAnimationFrame(function () { setTimeout(firstFrameDone); });
      // Read afresh: memory growth replaces the buffer.
      var pixels = HEAPU32;
      for (var r = 0; r < count; ++r) {
        var at = (rects >> 2) + r * 4;
        var x = HEAP32[at], y = HEAP32[at + 1], w = HEAP32[at + 2], h = HEAP32[at + 3];
        if (w <= 0 || h <= 0) continue;
        var image = context.createImageData(w, h);
        var out = image.data;
        for (var row = 0; row < h; ++row) {
          var from = (bits >> 2) + (y + row) * width + x;
          for (var col = 0; col < w; ++col) {
            var p = pixels[from + col], o = (row * w + col) * 4;
            out[o] = (p >> 16) & 255;
            out[o + 1] = (p >> 8) & 255;
            out[o + 2] = p & 255;
            out[o + 3] = 255;
          }
        }
        context.putImageData(image, x, y);
      }
    },

    // --- Controls
    createLabel: function (form, bounds, font, underline, colour, fontColour, transparent, across, down, wrap,
                           autoSize, fitHeight, link, messageLine, caption) {
      var label = document.createElement('div');
      label.className = 'label';
      var b = HEAP32.subarray(bounds >> 2, (bounds >> 2) + 4);
      place(label, b[0], b[1], b[2], b[3]);
      if (font) {
        label.style.font = font;
        label.style.lineHeight = lineHeight(font) + 'px';
      }
      if (underline) label.style.textDecoration = 'underline';
      label.style.color = css(fontColour);
      label.style.background = transparent ? 'transparent' : css(colour);
      label.style.justifyContent = ['flex-start', 'center', 'flex-end'][across];
      label.style.textAlign = ['left', 'center', 'right'][across];
      label.style.alignItems = down === 0 ? 'flex-start' : 'center';
      label.style.whiteSpace = wrap ? 'normal' : 'nowrap';
      var text = document.createElement('span');
      text.className = 'text';
      text.textContent = caption;
      label.append(text);
      var spoken = document.createElement('span');
      spoken.className = 'spoken';
      label.append(spoken);
      if (messageLine) {
        label.setAttribute('role', 'status');
        label.classList.add('message-line');
      }
      if (link) label.classList.add('link');
      if (autoSize || fitHeight) {
        // Measured where it shows, though its window may not show yet.
        var ruler = document.createElement('div');
        ruler.style.cssText = 'position: absolute; visibility: hidden; left: 0; top: 0';
        document.body.append(ruler);
        ruler.append(label);
        if (autoSize) label.style.width = 'auto';
        label.style.height = 'auto';
        var box = label.getBoundingClientRect();
        b[2] = Math.ceil(box.width);
        b[3] = Math.ceil(box.height);
        place(label, b[0], b[1], b[2], b[3]);
        ruler.remove();
      }
      forms[form].client.append(label);
      return add(label);
    },
    setCaption: function (id, caption) {
      elements[id].querySelector('.text').textContent = caption;
    },
    setLook: function (id, colour, fontColour, transparent) {
      var label = elements[id];
      label.style.color = css(fontColour);
      label.style.background = transparent ? 'transparent' : css(colour);
    },
    // A screen reader hears the words from the live region; the visible text it passes over.
    announce: function (id, words) {
      var label = elements[id];
      label.querySelector('.text').setAttribute('aria-hidden', 'true');
      var spoken = label.querySelector('.spoken');
      spoken.textContent = '';
      spoken.append(document.createTextNode(words));
    },
    createButton: function (form, bounds, font, colour, fontColour, caption, shown, isDefault) {
      var button = document.createElement('button');
      button.type = 'button';
      button.className = 'button';
      var b = HEAP32.subarray(bounds >> 2, (bounds >> 2) + 4);
      place(button, b[0], b[1], b[2], b[3]);
      if (font) button.style.font = font;
      if (colour >= 0) button.style.background = css(colour);
      if (fontColour >= 0) button.style.color = css(fontColour);
      if (isDefault) button.classList.add('default');
      button.textContent = caption;
      button.hidden = !shown;
      button.disabled = !shown;
      var id = add(button);
      button.addEventListener('click', function () { push({ kind: Kind.Click, target: id, key: 0, flags: 0 }); });
      forms[form].client.append(button);
      return id;
    },
    createStepper: function (form, bounds, upName, downName, colour, fontColour) {
      var stepper = document.createElement('div');
      stepper.className = 'stepper';
      var b = HEAP32.subarray(bounds >> 2, (bounds >> 2) + 4);
      place(stepper, b[0], b[1], b[2], b[3]);
      var id = add(stepper);
      [[upName, +1, '\u25b2'], [downName, -1, '\u25bc']].forEach(function (arrow) {
        var button = document.createElement('button');
        button.type = 'button';
        button.tabIndex = -1;
        button.setAttribute('aria-label', arrow[0]);
        button.textContent = arrow[2];
        if (colour >= 0) button.style.background = css(colour);
        if (fontColour >= 0) button.style.color = css(fontColour);
        button.addEventListener('mousedown', function (e) { e.preventDefault(); });
        button.addEventListener('click', function () { push({ kind: Kind.Step, target: id, key: arrow[1], flags: 0 }); });
        stepper.append(button);
      });
      forms[form].client.append(stepper);
      return id;
    },
    createImage: function (form, bounds) {
      var image = document.createElement('canvas');
      image.className = 'image';
      var b = HEAP32.subarray(bounds >> 2, (bounds >> 2) + 4);
      place(image, b[0], b[1], b[2], b[3]);
      forms[form].client.append(image);
      return add(image);
    },
    setPicture: function (id, bits, width, height) {
      var image = elements[id];
      image.width = width;
      image.height = height;
      var data = new ImageData(width, height);
      for (var i = 0; i < width * height; ++i) {
        var p = HEAPU32[(bits >> 2) + i];
        data.data[i * 4] = (p >> 16) & 255;
        data.data[i * 4 + 1] = (p >> 8) & 255;
        data.data[i * 4 + 2] = p & 255;
        data.data[i * 4 + 3] = 255;
      }
      image.getContext('2d').putImageData(data, 0, 0);
    },
    setShown: function (id, shown, disable) {
      var element = elements[id];
      element.hidden = !shown;
      if (disable) element.querySelectorAll('button').forEach(function (b) { b.disabled = !shown; });
      if (disable && element.tagName === 'BUTTON') element.disabled = !shown;
    },
    setName: function (id, name) { elements[id].dataset.name = name; },
    focus: function (form, id) {
      forms[form].wanted = elements[id];
      if (hasKeyboard(forms[form])) focusWanted(forms[form]);
    },
    hasFocus: function (id) { return document.activeElement === elements[id]; },
    focusedElement: function () { return elements.indexOf(document.activeElement); },
    setAccessibleName: function (id, name) {
      var element = elements[id];
      if (element.classList.contains('label') && !element.classList.contains('message-line')) {
        element.querySelector('.text').setAttribute('aria-hidden', 'true');
        element.querySelector('.spoken').textContent = name;
      } else {
        element.setAttribute('aria-label', name);
      }
    },
    setAccessibleDescription: function (id, description) {
      elements[id].setAttribute('aria-description', description);
    },
    boundsInto: function (id, into) {
      var element = elements[id];
      HEAP32.set([parseInt(element.style.left), parseInt(element.style.top), parseInt(element.style.width),
                  parseInt(element.style.height)], into >> 2);
    },

    // --- Timers: each interval queues a tick.
    createTimer: function () {
      timers.push(null);
      return timers.length - 1;
    },
    setTimer: function (id, running, interval) {
      if (timers[id] !== null) clearInterval(timers[id]);
      timers[id] = running ? setInterval(function () { if (!hidden()) push({ kind: Kind.Tick, target: id, key: 0, flags: 0 }); },
                                         Math.max(interval, 1)) : null;
    },

    // --- Boxes and pages
    showBox: function (caption, text) {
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
      document.body.append(box);
      var id = add(box);
      var entry = { box: id };
      var done = function () {
        if (!box.open) return;
        box.close();
        shownModally.splice(shownModally.indexOf(entry), 1);
        box.remove();
        var next = activeForm();
        if (next) focusWanted(next);
        push({ kind: Kind.BoxClosed, target: id, key: 0, flags: 0 });
      };
      ok.addEventListener('click', done);
      box.addEventListener('cancel', function (e) { e.preventDefault(); done(); });
      shownModally.push(entry);
      box.showModal();
      // Centred in the page, as a message box is on the screen.
      box.style.left = Math.max(0, Math.round((window.innerWidth - box.offsetWidth) / 2)) + 'px';
      box.style.top = Math.max(0, Math.round((window.innerHeight - box.offsetHeight) / 2)) + 'px';
      ok.focus();
      return id;
    },
    openPage: function (address) {
      var url = new URL(address, document.baseURI).href;
      window.open(url, '_blank', 'noopener');
    },
    // Quit: a tab cannot be closed by its page; the game ends, and the page offers a new one.
    end: function () { stop(Quitted, ''); },
    // The table could not be made; the message box has said why.
    couldNotStart: function () { stop('Gapjack could not start.', lastSaid); },
    afterFirstFrame: function (then) {
      if (firstFrameShown) then();
      else afterFirstFrame.push(then);
    },
    // A path on the server as the site names it, from the page's folder.
    sitePath: function (path) {
      var folder = decodeURIComponent(location.pathname).replace(/[^/]*$/, '');
      return path.startsWith(folder) ? path.slice(folder.length) : path;
    },
  };
})();
