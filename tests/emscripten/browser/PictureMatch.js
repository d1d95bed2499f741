// The comparisons of tests/support/PictureMatch.h for pictures read in node ({width, height,
// pixels: 0xffRRGGBB}), as the desktop builds' frame tests make them: the same table, drawn by
// another system's text renderer around it.
'use strict';

const fs = require('fs');
const zlib = require('zlib');
const PngPixels = require('../../../emscripten/PngPixels.js');

function readPng(file) {
  return PngPixels.decode(new Uint8Array(fs.readFileSync(file)), zlib.inflateSync);
}

function decodePng(bytes) {
  return PngPixels.decode(new Uint8Array(bytes), zlib.inflateSync);
}

// The pixels of `area` ({left, top, width, height}), which lies inside the picture.
function copy(picture, area) {
  const pixels = new Uint32Array(area.width * area.height);
  for (let y = 0; y < area.height; ++y)
    pixels.set(picture.pixels.subarray((area.top + y) * picture.width + area.left,
                                       (area.top + y) * picture.width + area.left + area.width), y * area.width);
  return { width: area.width, height: area.height, pixels };
}

function alike(a, b, tolerance) {
  return [0, 8, 16].every((shift) => Math.abs(((a >>> shift) & 0xff) - ((b >>> shift) & 0xff)) <= tolerance);
}

// Pixels of equal-sized pictures that differ by more than `tolerance` in a channel, outside the
// rectangles left out.
function differingPixels(a, b, tolerance, leftOut = []) {
  if (a.width !== b.width || a.height !== b.height) return Math.max(a.width * a.height, b.width * b.height);
  let count = 0;
  for (let y = 0; y < a.height; ++y)
    for (let x = 0; x < a.width; ++x) {
      if (alike(a.pixels[y * a.width + x], b.pixels[y * b.width + x], tolerance)) continue;
      if (!leftOut.some((r) => x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height)) ++count;
    }
  return count;
}

function strays(from, into, reach, tolerance) {
  let count = 0;
  for (let y = 0; y < from.height; ++y)
    for (let x = 0; x < from.width; ++x) {
      let found = false;
      for (let dy = Math.max(-reach, -y); !found && dy <= reach && y + dy < into.height; ++dy)
        for (let dx = Math.max(-reach, -x); !found && dx <= reach && x + dx < into.width; ++dx)
          found = alike(from.pixels[y * from.width + x], into.pixels[(y + dy) * into.width + x + dx], tolerance);
      if (!found) ++count;
    }
  return count;
}

// Pixels of either picture with no pixel of like colour in the other within `reach`.
function pixelsWithoutLikeNeighbour(a, b, reach, tolerance) {
  if (a.width !== b.width || a.height !== b.height) return a.width * a.height + b.width * b.height;
  return strays(a, b, reach, tolerance) + strays(b, a, reach, tolerance);
}

module.exports = { readPng, decodePng, copy, differingPixels, pixelsWithoutLikeNeighbour };
