// The table window's menu bar: the page's own, as a window's menu bar is its system's. The program
// makes it an item at a time; opened by a click, or by Alt and a letter as the program decides, it
// holds the game's keys while it is open: the arrows move in and across the menus, Enter or an
// entry's letter chooses, Escape, Tab or Alt released alone closes; the browser keeps its own. A chosen entry is a
// Menu event for the program.
(function (page) {
  'use strict';

  var open = null; // the open menu: {form, index, at, restore}
  var altAlone = false; // Alt was the last key pressed in the open menu

  page.menuOpen = function () { return open !== null; };

  function shortcutText(key, ctrl) {
    var name = key >= 112 && key <= 135 ? 'F' + (key - 111) : String.fromCharCode(key);
    if (ctrl && page.StandIns.has(key)) return 'Alt+' + name;
    return (ctrl ? 'Ctrl+' : '') + name;
  }

  // "Start &Again": the text, with the letter after "&" marked; answers that letter.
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
    open = { form: form, index: index, at: -1, restore: restore || document.activeElement };
    title.button.setAttribute('aria-expanded', 'true');
    title.list.hidden = false;
    moveInMenu(+1);
  }

  function closeMenu(restoreFocus) {
    if (!open) return;
    var closing = open;
    open = null;
    var title = closing.form.menus[closing.index];
    title.button.setAttribute('aria-expanded', 'false');
    title.list.hidden = true;
    if (restoreFocus) page.focusWanted(closing.form);
  }
  page.closeMenu = closeMenu;

  function moveInMenu(step) {
    var items = open.form.menus[open.index].items;
    var at = open.at;
    do {
      at = (at + step + items.length) % items.length;
    } while (items[at].separator);
    open.at = at;
    items[at].element.focus();
  }

  function choose(item) {
    closeMenu(true);
    page.push({ kind: page.Event.Menu, target: item.id });
  }

  // An open menu acts on its own keys and keeps just those from the browser: the arrows, Enter,
  // Space, Escape, Alt, Tab and an entry's letter, none with Ctrl or Alt held.
  page.menuKey = function (e) {
    altAlone = e.key === 'Alt';
    if (e.key !== 'Alt' && (e.ctrlKey || e.altKey)) return;
    var items = open.form.menus[open.index].items;
    switch (e.key) {
    case 'ArrowDown': moveInMenu(+1); break;
    case 'ArrowUp': moveInMenu(-1); break;
    case 'ArrowLeft':
    case 'ArrowRight':
      var count = open.form.menus.length;
      openMenu(open.form, (open.index + (e.key === 'ArrowLeft' ? count - 1 : 1)) % count, open.restore);
      break;
    case 'Enter':
    case ' ': choose(items[open.at]); break;
    case 'Escape':
    case 'Tab': closeMenu(true); break;
    case 'Alt': break;
    default:
      var letter = page.keyCodeOf(e);
      var found = items.find(function (item) { return item.letter && item.letter.charCodeAt(0) === letter; });
      if (!found) return;
      choose(found);
    }
    e.preventDefault();
  };

  // Alt closes the menu once released alone, as on the desktops; with another key it is that key's.
  page.menuKeyUp = function (e) {
    if (e.key !== 'Alt' || !altAlone) return;
    e.preventDefault();
    closeMenu(true);
  };

  page.addMenu = function (id, caption) {
    var form = page.form(id);
    form.menus = form.menus || [];
    var index = form.menus.length;
    var button = document.createElement('button');
    button.type = 'button';
    button.className = 'menu-title';
    button.tabIndex = -1;
    button.setAttribute('role', 'menuitem');
    button.setAttribute('aria-haspopup', 'menu');
    button.setAttribute('aria-expanded', 'false');
    var letter = captionWithLetter(button, caption);
    var list = document.createElement('div');
    list.className = 'menu';
    list.setAttribute('role', 'menu');
    list.hidden = true;
    var holder = document.createElement('div');
    holder.className = 'menu-holder';
    holder.append(button, list);
    form.bar.append(holder);
    button.addEventListener('mousedown', function (e) { e.preventDefault(); });
    button.addEventListener('click', function () {
      if (open && open.index === index) closeMenu(true);
      else openMenu(form, index, open ? open.restore : document.activeElement);
    });
    button.addEventListener('mouseenter', function () {
      if (open && open.index !== index) openMenu(form, index, open.restore);
    });
    form.menus.push({ button: button, list: list, items: [], letter: letter });
    return index;
  };

  page.addMenuEntry = function (id, menu, entry, caption, shortcutKey, shortcutCtrl) {
    var items = page.form(id).menus[menu].items;
    var element = document.createElement('button');
    element.type = 'button';
    element.className = 'menu-entry';
    element.tabIndex = -1;
    element.setAttribute('role', 'menuitem');
    var text = document.createElement('span');
    var letter = captionWithLetter(text, caption);
    var keys = document.createElement('span');
    keys.className = 'shortcut';
    if (shortcutKey) {
      keys.textContent = shortcutText(shortcutKey, shortcutCtrl);
      element.setAttribute('aria-keyshortcuts', keys.textContent.replace(/Ctrl/, 'Control'));
    }
    element.append(text, keys);
    var item = { id: entry, element: element, letter: letter };
    element.addEventListener('click', function () { if (open) choose(item); });
    element.addEventListener('mouseenter', function () {
      if (open) {
        open.at = items.indexOf(item);
        element.focus();
      }
    });
    page.form(id).menus[menu].list.append(element);
    items.push(item);
  };

  page.addMenuSeparator = function (id, menu) {
    var line = document.createElement('div');
    line.className = 'separator';
    line.setAttribute('role', 'separator');
    page.form(id).menus[menu].list.append(line);
    page.form(id).menus[menu].items.push({ separator: true });
  };

  page.openMenuByLetter = function (id, letter) {
    var form = page.form(id);
    var index = (form.menus || []).findIndex(function (m) { return m.letter.charCodeAt(0) === letter; });
    if (index >= 0) openMenu(form, index);
  };

  // A click anywhere but on the menus closes the open one.
  document.addEventListener('mousedown', function (e) {
    if (open && !e.target.closest('.menu-holder')) closeMenu(true);
  }, true);
})(GapjackPage);
