// The program's windows on the page: the table window (a menu bar over its client area, whose
// surface is a canvas in device pixels) centred at whole device pixels, and dialog boxes (modal
// dialog elements with a title bar). Each window keeps the element it wants focused, which has the
// focus while the window has the keyboard and no menu holds it. Also the screen's ratio, watched
// for changes, and the page shown again after it was hidden.
//
// The table fills the page as far as it fits: the program draws it at a scale (device pixels to
// the layout's pixel) taken in quarter steps, as the card pictures come, and its windows are
// zoomed to show that drawing pixel for pixel. Above the largest scale drawn, where the page has
// room for a quarter more, the browser enlarges the drawing smoothly to fill it; the text and the
// buttons are laid out at the zoom, so they stay sharp at any size.
(function (page) {
  'use strict';

  // The frames' measures in CSS pixels, which the page's style reads too.
  var MenuBarHeight = 22;
  var TitleBarHeight = 24;
  var BorderWidth = 1;
  document.documentElement.style.setProperty('--menu-bar-height', MenuBarHeight + 'px');
  document.documentElement.style.setProperty('--title-bar-height', TitleBarHeight + 'px');

  // The largest scale drawn: above it a picture is only enlarged, and a canvas this size is
  // still light on the machine.
  var LargestScale = 4;

  var forms = [null];
  // Dialogs and message boxes shown modally, innermost last: {form} or {box}.
  page.shownModally = [];
  // The scale the program draws at, the scale last asked of it, and the windows' zoom.
  var ratio = 1;
  var asked = 1;
  var fit = 1;
  // The table's client area in the layout's pixels, which the fit is taken for.
  var tableClient = GapjackFacts.TableClient;

  page.form = function (id) { return forms[id]; };
  page.eachForm = function (visit) { forms.forEach(function (form) { if (form) visit(form); }); };

  // The form whose window has the keyboard: the innermost shown modally, else the table window.
  page.activeForm = function () {
    var top = page.shownModally[page.shownModally.length - 1];
    if (top) return top.form ? forms[top.form] : null;
    return forms.find(function (f) { return f && f.main && f.shown; }) || null;
  };

  page.hasKeyboard = function (form) {
    return !page.menuOpen() && page.activeForm() === form;
  };

  page.focusWanted = function (form) {
    var target = form.wanted && !form.wanted.hidden && form.wanted.isConnected ? form.wanted : form.client;
    target.focus({ preventScroll: true });
  };

  // Gives the keyboard back to the window that has it now, as after a box closes.
  page.focusActive = function () {
    var next = page.activeForm();
    if (next) page.focusWanted(next);
  };

  // The smallest step of the table's layout pixels that is whole in device pixels too, in CSS
  // pixels: 1 at scale 2, 4 at 1.25. The table stands on such a step, so that its drawing meets
  // the screen's pixels and the boxes the program places by the table's pixels do too.
  function wholeStep() {
    for (var step = 1; step < 100; ++step)
      if (Math.abs(step * ratio - Math.round(step * ratio)) < 1e-6) return step * fit;
    return fit;
  }

  // The player's own zoom (the browser's, Ctrl+plus) since the table was first fitted: it enlarges
  // the fitted table as it would any page, which then scrolls. A zoom changes the screen's ratio
  // and leaves the page's size in device pixels as it was; a window moved to another screen keeps
  // its size in CSS pixels instead, and is fitted afresh. Some engines (WebKit) keep the ratio as
  // it was under a zoom: the page's size in CSS pixels shrinks or grows alike both ways while the
  // window's stays, and that zoom is counted into the screen's ratio here.
  var zoomed = 1;
  var unreported = 1;
  var seen = null;
  // The page's width in CSS pixels to a fraction, where the engine tells it (with no scroll bar).
  function exactWidth() {
    var visual = window.visualViewport;
    return visual && visual.scale === 1 && Math.abs(visual.width - window.innerWidth) < 1 ? visual.width : window.innerWidth;
  }
  function noteZoom() {
    if (!seen) unreported = zoomAtLoad();
    var screen = window.devicePixelRatio || 1;
    var now = { width: window.innerWidth, height: window.innerHeight, outerWidth: window.outerWidth,
                outerHeight: window.outerHeight, ratio: screen, exactWidth: exactWidth() };
    if (seen && screen !== seen.ratio) {
      var slack = 2 * Math.max(screen, seen.ratio) + 1;
      if (Math.abs(now.width * screen - seen.width * seen.ratio) <= slack &&
          Math.abs(now.height * screen - seen.height * seen.ratio) <= slack)
        zoomed *= screen / seen.ratio;
    } else if (seen && now.width && now.height && now.width !== seen.width &&
               now.outerWidth === seen.outerWidth && now.outerHeight === seen.outerHeight) {
      var across = seen.exactWidth / now.exactWidth;
      if (Math.abs(across - seen.height / now.height) < 0.03 * across) {
        unreported *= across;
        zoomed *= across;
      }
    }
    seen = now;
  }

  // A zoom the page is opened at, in an engine that keeps the screen's ratio under a zoom (which
  // is also the one that measures a zoomed element in its own pixels, WebKit): the window's width
  // over the page's, which a zoom alone sets apart. A page inside another's frame cannot tell.
  function zoomAtLoad() {
    if (measuresAsShown || window.top !== window || !window.outerWidth) return 1;
    var across = window.outerWidth / exactWidth();
    return across >= 1.09 || across <= 0.92 ? across : 1;
  }

  // The scale the table is drawn at in this page, and the zoom that shows it.
  function fitting() {
    var screen = page.screenRatio();
    var across = zoomed * Math.min(window.innerWidth / tableClient.width,
                                   window.innerHeight / (tableClient.height + MenuBarHeight));
    var wanted = across * screen;
    // Below a picture's own size the steps are finer, so a narrow page loses little of the table.
    var steps = wanted >= 1 ? 4 : 20;
    var scale = Math.max(1 / steps, Math.min(LargestScale, Math.floor(wanted * steps + 1e-9) / steps));
    var enlarged = scale === LargestScale && wanted >= LargestScale * 1.25;
    return { scale: scale, fit: enlarged ? across : scale / screen };
  }

  // A window's zoom: the table's fit, and a box's no more than lets it show whole.
  function zoomOf(form) {
    if (form.main) return fit;
    var width = parseFloat(form.client.style.width) + 2 * BorderWidth;
    var height = parseFloat(form.client.style.height) + TitleBarHeight + 2 * BorderWidth;
    return Math.min(fit, window.innerWidth / width, window.innerHeight / height);
  }

  function zoomWindows() {
    var exact = Math.abs(fit * page.screenRatio() - ratio) < 1e-6;
    page.eachForm(function (form) {
      form.frame.style.zoom = zoomOf(form);
      if (form.canvas) form.canvas.style.imageRendering = exact ? 'pixelated' : 'auto';
    });
  }

  // A message box at the table's zoom, or less if it would not show whole, centred in the page.
  page.centreBox = function (box) {
    box.style.zoom = fit;
    var shown = shownBox(box, fit);
    var zoom = fit * Math.min(1, window.innerWidth / shown.width, window.innerHeight / shown.height);
    box.style.zoom = zoom;
    shown = shownBox(box, zoom);
    box.style.left = Math.max(0, (window.innerWidth - shown.width) / 2) / zoom + 'px';
    box.style.top = Math.max(0, (window.innerHeight - shown.height) / 2) / zoom + 'px';
  };

  // The zoom a window is shown at: the places the mouse meets in it are divided by it.
  function zoomShown(form) {
    return parseFloat(form.frame.style.zoom) || 1;
  }

  // Whether the engine measures a zoomed element as it shows on the page (Chromium, Firefox), or
  // in the element's own zoomed pixels (WebKit).
  var measuresAsShown = (function () {
    var probe = document.createElement('div');
    probe.style.cssText = 'position: absolute; visibility: hidden; width: 10px; zoom: 2';
    document.documentElement.append(probe);
    var width = probe.getBoundingClientRect().width;
    probe.remove();
    return width > 15;
  })();

  // An element of a window at `zoom`, where the page shows it, in the page's CSS pixels.
  function shownBox(element, zoom) {
    var box = element.getBoundingClientRect();
    if (measuresAsShown) return box;
    return { left: box.left * zoom, top: box.top * zoom, width: box.width * zoom, height: box.height * zoom };
  }

  function placeWindows() {
    var step = wholeStep();
    page.eachForm(function (form) {
      if (!form.main) return;
      var box = shownBox(form.frame, zoomShown(form));
      var left = Math.max(0, Math.round((window.innerWidth - box.width) / 2 / step) * step);
      var top = Math.max(0, Math.round((window.innerHeight - box.height) / 2 / step) * step);
      form.frame.style.left = left / zoomShown(form) + 'px';
      form.frame.style.top = top / zoomShown(form) + 'px';
    });
  }

  // A new size of page or a new screen's ratio: the program draws afresh at a new scale, or
  // only the zoom changes.
  function refit() {
    noteZoom();
    var now = fitting();
    if (now.scale !== asked) {
      asked = now.scale;
      page.push({ kind: page.Event.RatioChanged, value: now.scale });
    } else if (now.scale === ratio && now.fit !== fit) {
      fit = now.fit;
      zoomWindows();
      placeWindows();
    }
  }

  function watchRatio() {
    var query = matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)');
    query.addEventListener('change', function () {
      refit();
      watchRatio();
    }, { once: true });
  }

  function titleBar(form, caption) {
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
    close.addEventListener('click', function () { page.push({ kind: page.Event.Close, target: form.id }); });
    title.append(words, close);
    return title;
  }

  // The mouse's left button on the client area, where no button of its own takes it.
  function reportMouse(form, client, kind) {
    return function (e) {
      if (e.button !== 0 || e.target.closest('button')) return;
      var zoom = zoomShown(form);
      var box = shownBox(client, zoom);
      page.push({ kind: kind, target: form.id, x: Math.floor((e.clientX - box.left) / zoom),
                  y: Math.floor((e.clientY - box.top) / zoom) });
    };
  }

  page.createForm = function (main, caption, width, height, colour, fontColour, buttonFace) {
    var form = { id: forms.length, main: main, shown: false, wanted: null };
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
      client.style.background = page.css(colour);
      client.style.color = page.css(fontColour);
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
      frame.append(titleBar(form, caption));
      // Escape is the form's key, served like every other.
      frame.addEventListener('cancel', function (e) { e.preventDefault(); });
    }
    frame.append(client);
    client.addEventListener('mousedown', reportMouse(form, client, page.Event.MousePress));
    client.addEventListener('mouseup', reportMouse(form, client, page.Event.MouseRelease));
    document.getElementById('table').append(frame);
    form.frame = frame;
    form.client = client;
    frame.style.zoom = zoomOf(form);
    return form.id;
  };

  page.show = function (id) {
    var form = forms[id];
    form.shown = true;
    form.frame.hidden = false;
    placeWindows();
    if (page.hasKeyboard(form)) page.focusWanted(form);
    page.push({ kind: page.Event.Exposed, target: id });
  };

  page.showModal = function (id) {
    var form = forms[id];
    form.shown = true;
    form.frame.style.zoom = zoomOf(form);
    page.shownModally.push({ form: id });
    form.frame.showModal();
    page.focusWanted(form);
  };

  page.hide = function (id) {
    var form = forms[id];
    form.shown = false;
    var modalAt = page.shownModally.findIndex(function (m) { return m.form === id; });
    if (modalAt >= 0) {
      page.shownModally.splice(modalAt, 1);
      form.frame.close();
    } else {
      form.frame.hidden = true;
    }
    page.focusActive();
  };

  page.isShown = function (id) { return forms[id].shown; };

  // Left, top, width, height of the outer frame in the table's layout pixels: the page's divided
  // by the table's zoom, so that a box at a smaller zoom of its own is placed by its true size. A
  // dialog not yet shown is measured as it will be.
  page.frame = function (id) {
    var form = forms[id];
    var box = shownBox(form.frame, zoomShown(form));
    if (!box.width) {
      var title = form.main ? MenuBarHeight : TitleBarHeight;
      box = { left: 0, top: 0, width: (parseFloat(form.client.style.width) + 2 * BorderWidth) * zoomOf(form),
              height: (parseFloat(form.client.style.height) + title + 2 * BorderWidth) * zoomOf(form) };
    }
    return [box.left, box.top, box.width, box.height].map(function (v) { return Math.round(v / fit); });
  };

  page.windowHeight = function (id) {
    var form = forms[id];
    return parseFloat(form.client.style.height) + (form.bar ? form.bar.offsetHeight : 0);
  };

  // To a place in the table's layout pixels, as page.frame measures.
  page.moveFrame = function (id, x, y) {
    var form = forms[id];
    var zoom = zoomOf(form);
    form.frame.style.zoom = zoom;
    form.frame.style.left = x * fit / zoom + 'px';
    form.frame.style.top = y * fit / zoom + 'px';
  };

  page.setFormFocus = function (id) {
    var form = forms[id];
    form.wanted = form.client;
    if (page.hasKeyboard(form)) page.focusWanted(form);
  };

  page.setFormAccessible = function (id, name, description) {
    var client = forms[id].client;
    if (name !== null) client.setAttribute('aria-label', name);
    if (description !== null) client.setAttribute('aria-description', description);
  };

  // Puts the surface's pixels (0xffRRGGBB) in these device rectangles (left, top, width, height
  // each) on the canvas.
  page.present = function (id, bits, width, height, scale, rects) {
    var canvas = forms[id].canvas;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      canvas.style.width = width / scale + 'px';
      canvas.style.height = height / scale + 'px';
    }
    var context = canvas.getContext('2d');
    context.imageSmoothingEnabled = false;
    page.framePresented();
    for (var at = 0; at < rects.length; at += 4)
      page.copyPixels(context, bits, width, rects[at], rects[at + 1], rects[at + 2], rects[at + 3]);
  };

  page.ratio = function () { return ratio; };
  page.setRatio = function (value) {
    ratio = value;
    var now = fitting();
    fit = now.scale === value ? now.fit : value / page.screenRatio();
    zoomWindows();
    placeWindows();
  };
  page.screenRatio = function () { return (window.devicePixelRatio || 1) * unreported; };
  // The scale to draw the table at, as large as the page fits it.
  page.tableScale = function () {
    noteZoom();
    asked = fitting().scale;
    return asked;
  };
  page.startWatchingRatio = watchRatio;

  // Takes every window off the page, for good.
  page.removeWindows = function () {
    page.eachForm(function (form) { form.frame.remove(); });
  };

  window.addEventListener('resize', function () {
    placeWindows();
    refit();
  });
  // The keys a form takes depend on where the focus is: wherever it moved (a click, a screen
  // reader, the browser's own Tab), the program tells the page afresh before it next waits.
  document.addEventListener('focusin', function () {
    if (!page.ended) page.push({ kind: page.Event.FocusMoved });
  });
  // Shown again: the windows are painted afresh, and the game goes on where it stood.
  document.addEventListener('visibilitychange', function () {
    if (page.hidden()) return;
    page.eachForm(function (form) {
      if (form.shown) page.push({ kind: page.Event.Exposed, target: form.id });
    });
  });
})(GapjackPage);
