// The box of the element that `selector` finds, in CSS pixels as the page shows it, run in the
// page. WebKit measures an element under a zoom in its own zoomed pixels, not as the page shows
// it: a probe tells which way this engine measures.
'use strict';

function shownBox(selector) {
  const probe = document.createElement('div');
  probe.style.cssText = 'position: absolute; visibility: hidden; width: 10px; zoom: 2';
  document.body.append(probe);
  const asShown = probe.getBoundingClientRect().width > 15;
  probe.remove();
  const element = document.querySelector(selector);
  const zoomed = element.closest('.window, dialog');
  const zoom = asShown || !zoomed ? 1 : parseFloat(zoomed.style.zoom) || 1;
  const r = element.getBoundingClientRect();
  return { x: r.x * zoom, y: r.y * zoom, width: r.width * zoom, height: r.height * zoom };
}

module.exports = { shownBox };
