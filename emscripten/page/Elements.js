// The page's elements that the program names by number (a control, a message box), and the
// little every maker of them shares: CSS colours and places, and copying the program's pixels.
(function (page) {
  'use strict';

  page.elements = [null];

  page.add = function (element) {
    page.elements.push(element);
    return page.elements.length - 1;
  };

  // 0xRRGGBB as CSS.
  page.css = function (rgb) {
    return 'rgb(' + ((rgb >> 16) & 255) + ',' + ((rgb >> 8) & 255) + ',' + (rgb & 255) + ')';
  };

  // bounds: left, top, width, height in CSS pixels.
  page.place = function (element, bounds) {
    element.style.left = bounds[0] + 'px';
    element.style.top = bounds[1] + 'px';
    element.style.width = bounds[2] + 'px';
    element.style.height = bounds[3] + 'px';
  };

  // A structure in the program's memory at `p`, as an object, by its layout from the build
  // (GapjackFacts): [name, place, kind] for each member; texts are read, never written.
  page.readStructure = function (p, layout) {
    var read = {};
    layout.forEach(function (m) {
      var at = p + m[1];
      read[m[0]] = m[2] === 'i' ? HEAP32[at >> 2] : m[2] === 'b' ? HEAPU8[at] !== 0
                 : m[2] === 'd' ? HEAPF64[at >> 3] : HEAP32[at >> 2] ? UTF8ToString(HEAP32[at >> 2]) : null;
    });
    return read;
  };

  page.writeStructure = function (p, layout, values) {
    layout.forEach(function (m) {
      var at = p + m[1], v = values[m[0]];
      if (m[2] === 'i') HEAP32[at >> 2] = v | 0;
      else if (m[2] === 'b') HEAPU8[at] = v ? 1 : 0;
      else if (m[2] === 'd') HEAPF64[at >> 3] = +v || 0;
    });
  };

  // Puts a rectangle of the program's pixels (0xffRRGGBB at `bits`, `stride` pixels a row) at the
  // same place on a canvas: the table's surface and the About box's picture alike.
  // A pixel at a time as a whole number, red and blue swapped: the canvas's bytes are red, green,
  // blue, alpha, which a little-endian number (as WebAssembly's always are) holds as 0xAABBGGRR.
  page.copyPixels = function (context, bits, stride, x, y, w, h) {
    if (w <= 0 || h <= 0) return;
    var image = context.createImageData(w, h);
    var out = new Uint32Array(image.data.buffer);
    // Read afresh: memory growth replaces the buffer.
    var pixels = HEAPU32;
    for (var row = 0, o = 0; row < h; ++row) {
      var from = (bits >> 2) + (y + row) * stride + x;
      for (var end = from + w; from < end; ++from) {
        var p = pixels[from];
        out[o++] = 0xff000000 | (p & 0xff00) | ((p >> 16) & 0xff) | ((p & 0xff) << 16);
      }
    }
    context.putImageData(image, x, y);
  };
})(GapjackPage);
