// PNG pictures as plain pixels, 0xffRRGGBB as the game's surfaces hold them, with no colour
// management on the way: the card library's pictures in a page and under node, and the pictures
// the browser tests compare. Only what the pictures here are: 8 bits a channel, RGB or RGBA, not
// interlaced. The inflating is the caller's: the browser's DecompressionStream or node's zlib.
var PngPixels = (function () {
  'use strict';

  var Signature = [137, 80, 78, 71, 13, 10, 26, 10];

  function be32(bytes, at) {
    return ((bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3]) >>> 0;
  }

  function chunks(bytes) {
    for (var i = 0; i < Signature.length; ++i)
      if (bytes[i] !== Signature[i]) throw new Error('not a PNG file');
    var header = null;
    var data = [];
    for (var at = 8; at + 8 <= bytes.length;) {
      var length = be32(bytes, at);
      var type = String.fromCharCode(bytes[at + 4], bytes[at + 5], bytes[at + 6], bytes[at + 7]);
      var body = bytes.subarray(at + 8, at + 8 + length);
      if (type === 'IHDR') header = body;
      else if (type === 'IDAT') data.push(body);
      else if (type === 'IEND') break;
      at += 12 + length;
    }
    if (!header) throw new Error('a PNG file without its header');
    var channels = { 2: 3, 6: 4 }[header[9]];
    if (header[8] !== 8 || !channels || header[12] !== 0)
      throw new Error('a PNG file of a kind not read here');
    var total = data.reduce(function (sum, part) { return sum + part.length; }, 0);
    var compressed = new Uint8Array(total);
    var offset = 0;
    data.forEach(function (part) { compressed.set(part, offset); offset += part.length; });
    return { width: be32(header, 0), height: be32(header, 4), channels: channels, compressed: compressed };
  }

  function paeth(a, b, c) {
    var p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
  }

  // Undoes the rows' filters and makes every pixel opaque.
  function pixelsOf(png, inflated) {
    var width = png.width, height = png.height, bpp = png.channels, rowBytes = width * bpp;
    if (inflated.length < height * (rowBytes + 1)) throw new Error('a PNG file cut short');
    var pixels = new Uint32Array(width * height);
    var previous = new Uint8Array(rowBytes), row = new Uint8Array(rowBytes);
    for (var y = 0; y < height; ++y) {
      var start = y * (rowBytes + 1), filter = inflated[start];
      for (var x = 0; x < rowBytes; ++x) {
        var raw = inflated[start + 1 + x];
        var left = x >= bpp ? row[x - bpp] : 0, up = previous[x], upLeft = x >= bpp ? previous[x - bpp] : 0;
        var add = filter === 0 ? 0 : filter === 1 ? left : filter === 2 ? up
                : filter === 3 ? (left + up) >> 1 : paeth(left, up, upLeft);
        row[x] = (raw + add) & 0xff;
      }
      for (var p = 0; p < width; ++p)
        pixels[y * width + p] = (0xff000000 | (row[p * bpp] << 16) | (row[p * bpp + 1] << 8) | row[p * bpp + 2]) >>> 0;
      var swap = previous; previous = row; row = swap;
    }
    return { width: width, height: height, pixels: pixels };
  }

  return {
    // With an inflate that answers at once (node's zlib.inflateSync).
    decode: function (bytes, inflate) {
      var png = chunks(bytes);
      return pixelsOf(png, inflate(png.compressed));
    },
    // With the browser's own inflating, which answers later. Read part by part, not through a
    // Response, whose failure on a damaged picture Firefox writes to the console even when the
    // page handles it.
    decodeInBrowser: function (bytes) {
      var png = chunks(bytes);
      var reader = new Blob([png.compressed]).stream().pipeThrough(new DecompressionStream('deflate')).getReader();
      var parts = [];
      var length = 0;
      function rest() {
        return reader.read().then(function (part) {
          if (!part.done) {
            parts.push(part.value);
            length += part.value.length;
            return rest();
          }
          var inflated = new Uint8Array(length);
          parts.reduce(function (at, bytes) { inflated.set(bytes, at); return at + bytes.length; }, 0);
          return pixelsOf(png, inflated);
        });
      }
      return rest();
    },
  };
})();

if (typeof Module === 'undefined' && typeof module === 'object') module.exports = PngPixels;
