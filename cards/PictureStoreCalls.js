// The JavaScript side of PictureStoreCalls.h, a library the build links in, each function under
// its C prototype.
mergeInto(LibraryManager.library, {
  // int renderedPictureSize(const char* path, int* width, int* height);
  renderedPictureSize: function (path, width, height) {
    var picture = GapjackCardPictures.picture(UTF8ToString(path));
    if (!picture) return 0;
    HEAP32[width >> 2] = picture.width;
    HEAP32[height >> 2] = picture.height;
    return 1;
  },

  // void copyRenderedPicture(const char* path, unsigned* into);
  copyRenderedPicture: function (path, into) {
    HEAPU32.set(GapjackCardPictures.picture(UTF8ToString(path)).pixels, into >> 2);
  },

  // int pictureFolderFound(const char* folder);
  pictureFolderFound: function (folder) {
    return GapjackCardPictures.folderFound(UTF8ToString(folder)) ? 1 : 0;
  },

  // int programFileInto(char* into, int capacity);
  programFileInto: function (into, capacity) {
    var inNode = typeof process === 'object' && !!(process.versions && process.versions.node);
    var file = inNode ? require('path').resolve(process.argv[1]) : decodeURIComponent(location.pathname);
    var needed = lengthBytesUTF8(file) + 1;
    if (needed <= capacity) stringToUTF8(file, into, capacity);
    return needed;
  },
});
