// The card library's pictures, by their paths in the folder CardFaces beside the program. In a
// page they are fetched and decoded ahead, for the program reads them at once while it draws:
// what the first frame shows before it, the rest of the scale after it, and a picture wanted
// before its turn came is waited for (PictureFetch.h). Under node (the tests) each is read from
// the file system when first wanted.
var GapjackCardPictures = (function () {
  'use strict';

  var inNode = typeof process === 'object' && !!(process.versions && process.versions.node);
  var kept = new Map();
  // Each fetch begun: a promise of whether the picture came.
  var fetching = new Map();
  // Each batch of load(): a promise of those that could not be had.
  var loading = new Set();
  var FetchesATask = 8;

  function readFromFile(path) {
    var fs = require('fs');
    if (!fs.existsSync(path)) return null;
    return PngPixels.decode(new Uint8Array(fs.readFileSync(path)), require('zlib').inflateSync);
  }

  function fetchOne(path) {
    if (!fetching.has(path)) {
      fetching.set(path, fetch(path)
        .then(function (response) {
          if (!response.ok) throw new Error(path + ': ' + response.status);
          return response.arrayBuffer();
        })
        .then(function (bytes) { return PngPixels.decodeInBrowser(new Uint8Array(bytes)); })
        .then(function (picture) {
          kept.set(path, picture);
          return true;
        })
        .catch(function () { return false; }));
    }
    return fetching.get(path);
  }

  return {
    // Whether the folder holds pictures: in a page, whether any under it were fetched.
    folderFound: function (folder) {
      if (inNode) return require('fs').existsSync(folder);
      var prefix = folder + '/';
      for (var path of kept.keys()) if (path.startsWith(prefix)) return true;
      return false;
    },
    // Fetches and decodes these pictures in a page; resolves to those that could not be had
    // (missing, or not a picture), which are left out. A few fetches are begun at a time, each
    // few in a task of its own: beginning a scale's 53 at once held the page for a long task.
    load: function (paths) {
      var loaded = new Promise(function (resolve) {
        var came = [];
        (function begin(from) {
          paths.slice(from, from + FetchesATask).forEach(function (path) { came.push(fetchOne(path)); });
          // The next few in a task of their own, not on a timer, which a hidden page holds back.
          if (from + FetchesATask < paths.length)
            GapjackPage.yieldToBrowser().then(function () { begin(from + FetchesATask); });
          else resolve(Promise.all(came));
        })(0);
      }).then(function (came) {
        return paths.filter(function (path, i) { return !came[i]; });
      });
      loading.add(loaded);
      return loaded;
    },
    // Resolves to whether the picture came, fetching it if its turn has not come yet.
    arrival: fetchOne,
    // The place-holder of the scale a screen of this ratio draws from, fetched and decoded while
    // the program compiles: the first frame shows it, and the program asks for it as it starts
    // (PictureFetch.h), from the folder CardFaces beside the page, by the same path.
    fetchPlaceHolder: function (ratio) {
      var scales = GapjackFacts.PlaceHolders;
      var chosen = scales.find(function (scale) { return scale[0] >= ratio; }) || scales[scales.length - 1];
      var page = decodeURIComponent(location.pathname);
      fetchOne(page.slice(0, page.lastIndexOf('/') + 1) + 'CardFaces/' + chosen[1]);
    },
    // Resolves once every fetch begun so far has ended: the browser tests' sign that the page
    // has what it fetched after the first frame.
    settled: function settled() {
      var begun = fetching.size, batches = loading.size;
      return Promise.all(Array.from(fetching.values()).concat(Array.from(loading))).then(function () {
        // Fetches begun meanwhile (a batch's later few) are waited for too.
        if (fetching.size !== begun || loading.size !== batches) return settled();
      });
    },
    picture: function (path) {
      if (!kept.has(path) && inNode) kept.set(path, readFromFile(path));
      return kept.get(path) || null;
    },
  };
})();
