#pragma once

// The card library's calls into the script that keeps its pictures (emscripten/CardPictures.js:
// fetched ahead in a page, read from files under node) and into the page's address, each defined
// in PictureStoreCalls.js beside its prototype here.
extern "C" {
// The picture's size into `width` and `height`; 0 when the store has no such picture.
int renderedPictureSize(const char* path, int* width, int* height);
// Its pixels, 0xffRRGGBB, into `into`, which holds the size above.
void copyRenderedPicture(const char* path, unsigned* into);
// Whether the store has pictures under the folder: in a page, whether any under it were fetched.
int pictureFolderFound(const char* folder);
// The running program's file into `into` (`capacity` bytes) as UTF-8: the page's path on its server,
// or under node the program's script; answers the bytes it needs, its ending zero included.
int programFileInto(char* into, int capacity);
}
