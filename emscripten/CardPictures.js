// The card library's pictures, by their paths in the folder CardFaces beside the program. In a
// page they are fetched and decoded ahead, a scale at a time, for the program reads them at once
// while it draws; under node (the tests) each is read from the file system when first wanted.
var GapjackCardPictures = (function () {
  'use strict';

  var inNode = typeof process === 'object' && !!(process.versions && process.versions.node);
  var kept = new Map();

  function readFromFile(path) {
    var fs = require('fs');
    if (!fs.existsSync(path)) return null;
    return PngPixels.decode(new Uint8Array(fs.readFileSync(path)), require('zlib').inflateSync);
  }

  return {
    // Whether the folder holds pictures: in a page, whether any under it were fetched.
    folderFound: function (folder) {
      if (inNode) return require('fs').existsSync(folder);
      var prefix = folder + '/';
      for (var path of kept.keys()) if (path.startsWith(prefix)) return true;
      return false;
    },
    // Fetches and decodes these pictures in a page; one that cannot be had is left out.
    load: function (paths) {
      return Promise.all(paths.map(function (path) {
        if (kept.has(path)) return null;
        return fetch(path)
          .then(function (response) {
            if (!response.ok) throw new Error(path + ': ' + response.status);
            return response.arrayBuffer();
          })
          .then(function (bytes) { return PngPixels.decodeInBrowser(new Uint8Array(bytes)); })
          .then(function (picture) { kept.set(path, picture); })
          .catch(function () {});
      }));
    },
    picture: function (path) {
      if (!kept.has(path) && inNode) kept.set(path, readFromFile(path));
      return kept.get(path) || null;
    },
  };
})();
