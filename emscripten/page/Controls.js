// The controls over a window's client area, at the layout's places: labels (the message line a
// live region; a web address a link), buttons, the ante's stepper and pictures. Each reports what
// the player does to it as an event for the program: a button's click, a stepper's arrow, a
// link's activation by assistive technology (the mouse's clicks on it are the client area's).
(function (page) {
  'use strict';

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
  // The table's fonts are found (the browser's first look-up of a face takes some milliseconds)
  // while the program compiles, when the page waits anyway, for the table's making to take.
  if (typeof document === 'object') setTimeout(function () { GapjackFacts.TableFonts.forEach(lineHeight); }, 0);

  function client(form) { return page.form(form).client; }

  // d: the label's design (PageDesigns.h); a label that fits its text gets its size back in d.
  page.createLabel = function (form, d) {
    var label = document.createElement(d.link ? 'a' : 'div');
    var id = page.add(label);
    label.className = 'label';
    page.place(label, [d.left, d.top, d.width, d.height]);
    if (d.font) {
      label.style.font = d.font;
      label.style.lineHeight = lineHeight(d.font) + 'px';
    }
    if (d.underline) label.style.textDecoration = 'underline';
    label.style.color = page.css(d.fontColour);
    label.style.background = d.transparent ? 'transparent' : page.css(d.colour);
    label.style.justifyContent = ['flex-start', 'center', 'flex-end'][d.across];
    label.style.textAlign = ['left', 'center', 'right'][d.across];
    label.style.alignItems = d.down === 0 ? 'flex-start' : 'center';
    label.style.whiteSpace = d.wordWrap ? 'normal' : 'nowrap';
    var text = document.createElement('span');
    text.className = 'text';
    text.textContent = d.caption;
    label.append(text);
    var spoken = document.createElement('span');
    spoken.className = 'spoken';
    label.append(spoken);
    if (d.messageLine) {
      label.setAttribute('role', 'status');
      label.classList.add('message-line');
    }
    if (d.link) {
      label.classList.add('link');
      label.setAttribute('role', 'link');
      // The mouse's own clicks reach the form through its press and release on the client area;
      // a click with no mouse behind it is assistive technology's action on the link.
      label.addEventListener('click', function (e) {
        e.preventDefault();
        if (e.detail === 0) page.push({ kind: page.Event.Activate, target: id });
      });
    }
    if (d.autoSize || d.fitHeight) {
      // Measured where it shows, though its window may not show yet.
      var ruler = document.createElement('div');
      ruler.style.cssText = 'position: absolute; visibility: hidden; left: 0; top: 0';
      document.body.append(ruler);
      ruler.append(label);
      if (d.autoSize) label.style.width = 'auto';
      label.style.height = 'auto';
      var box = label.getBoundingClientRect();
      d.width = Math.ceil(box.width);
      d.height = Math.ceil(box.height);
      page.place(label, [d.left, d.top, d.width, d.height]);
      ruler.remove();
    }
    client(form).append(label);
    return id;
  };

  page.setCaption = function (id, caption) {
    page.elements[id].querySelector('.text').textContent = caption;
  };

  page.setLook = function (id, colour, fontColour, transparent) {
    var label = page.elements[id];
    label.style.color = page.css(fontColour);
    label.style.background = transparent ? 'transparent' : page.css(colour);
  };

  // A screen reader hears the words from the live region; the visible text it passes over.
  page.announce = function (id, words) {
    var label = page.elements[id];
    label.querySelector('.text').setAttribute('aria-hidden', 'true');
    var spoken = label.querySelector('.spoken');
    spoken.textContent = '';
    spoken.append(document.createTextNode(words));
  };

  // d: the button's design (PageDesigns.h).
  page.createButton = function (form, d) {
    var button = document.createElement('button');
    button.type = 'button';
    button.className = 'button';
    page.place(button, [d.left, d.top, d.width, d.height]);
    if (d.font) button.style.font = d.font;
    if (d.colour >= 0) button.style.background = page.css(d.colour);
    if (d.fontColour >= 0) button.style.color = page.css(d.fontColour);
    if (d.isDefault) button.classList.add('default');
    button.textContent = d.caption;
    button.hidden = !d.shown;
    button.disabled = !d.shown;
    var id = page.add(button);
    button.addEventListener('click', function () { page.push({ kind: page.Event.Click, target: id }); });
    client(form).append(button);
    return id;
  };

  page.createStepper = function (form, bounds, upName, downName, colour, fontColour) {
    var stepper = document.createElement('div');
    stepper.className = 'stepper';
    stepper.setAttribute('role', 'group');
    page.place(stepper, bounds);
    var id = page.add(stepper);
    [[upName, +1, '\u25b2'], [downName, -1, '\u25bc']].forEach(function (arrow) {
      var button = document.createElement('button');
      button.type = 'button';
      button.tabIndex = -1;
      button.setAttribute('aria-label', arrow[0]);
      var face = document.createElement('span');
      face.className = 'face';
      face.textContent = arrow[2];
      if (colour >= 0) face.style.background = page.css(colour);
      if (fontColour >= 0) face.style.color = page.css(fontColour);
      button.append(face);
      button.addEventListener('mousedown', function (e) { e.preventDefault(); });
      button.addEventListener('click', function () { page.push({ kind: page.Event.Step, target: id, key: arrow[1] }); });
      stepper.append(button);
    });
    client(form).append(stepper);
    return id;
  };

  page.createImage = function (form, bounds) {
    var image = document.createElement('canvas');
    image.className = 'image';
    page.place(image, bounds);
    client(form).append(image);
    return page.add(image);
  };

  page.setPicture = function (id, bits, width, height) {
    var image = page.elements[id];
    image.width = width;
    image.height = height;
    page.copyPixels(image.getContext('2d'), bits, width, 0, 0, width, height);
  };

  page.setShown = function (id, shown, disable) {
    var element = page.elements[id];
    element.hidden = !shown;
    if (disable) element.querySelectorAll('button').forEach(function (b) { b.disabled = !shown; });
    if (disable && element.tagName === 'BUTTON') element.disabled = !shown;
  };

  page.setName = function (id, name) { page.elements[id].dataset.name = name; };

  page.focus = function (form, id) {
    page.form(form).wanted = page.elements[id];
    if (page.hasKeyboard(page.form(form))) page.focusWanted(page.form(form));
  };

  page.hasFocus = function (id) { return document.activeElement === page.elements[id]; };
  page.focusedElement = function () { return page.elements.indexOf(document.activeElement); };

  page.setAccessibleName = function (id, name) {
    var element = page.elements[id];
    if (element.classList.contains('label') && !element.classList.contains('message-line')) {
      element.querySelector('.text').setAttribute('aria-hidden', 'true');
      element.querySelector('.spoken').textContent = name;
    } else {
      element.setAttribute('aria-label', name);
    }
  };

  page.setAccessibleDescription = function (id, description) {
    page.elements[id].setAttribute('aria-description', description);
  };
})(GapjackPage);
