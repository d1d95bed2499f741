#pragma once

#include "PageDesigns.h"
#include "PageEvents.h"

#include <emscripten/em_macros.h>

// Every call the program makes into the page's script, each defined in PageCalls.cpp with its
// JavaScript beside it; the script's files that serve them are named in each group's heading.
// The calls that wait on the page (pageWait, pageFetchPicture) are imported under the names their
// definitions give them: the program's stack is set aside while the page runs.
// Elements, windows, menus and timers are named by the numbers the page gave them; colours are
// 0xRRGGBB, -1 for the page's own; a rectangle is int[4]: left, top, width, height.
extern "C" {
// --- The queue (page/Queue.js)
// Takes the next event off the queue into `into`; false when there is none.
bool pageNextEvent(PageEvent* into);
// Resolves on the next event, or after `maxMs` (never, for a negative one).
void pageWait(int maxMs) EM_IMPORT(__asyncjs__pageWait);
// Resolves in a task of its own, once the browser has done what it had waiting: a long step of
// the start-up is cut from the next so.
void pageYield() EM_IMPORT(__asyncjs__pageYield);

// --- Windows (page/Windows.js)
int pageCreateForm(bool main, const char* caption, int width, int height, int colour, int fontColour, bool buttonFace);
void pageShow(int form);
void pageShowModal(int form);
void pageHide(int form);
bool pageIsShown(int form);
void pageFrame(int form, int* rect);
int pageWindowHeight(int form);
void pageMoveFrame(int form, int x, int y);
void pageSetFormFocus(int form);
void pageSetFormAccessible(int form, const char* name, const char* description);
// Puts the surface's pixels (0xffRRGGBB) in these device rectangles on the canvas.
void pagePresent(int form, const void* bits, int width, int height, double ratio, const int* rects, int count);
// The scale the table is drawn at (device pixels to the layout's pixel), and the zoom that shows
// it, are the page's: it fits the table into itself.
double pageRatio();
void pageSetRatio(double ratio);
double pageTableScale();
void pageStartWatchingRatio();
// Marks a step of the start-up on the page's timeline (performance.mark), where the benchmark and
// the browser's own tools read it.
void pageMarkStep(const char* step);

// --- Keys (page/Keys.js)
// What the form answered for every key the page may report, each a key code and its modifier
// bits in pairs: the presses and the releases to keep from the browser, and the releases the form
// acts on, which alone the page reports.
void pagePublishKeys(int form, const int* keptPresses, int keptPressCount, const int* keptReleases,
                     int keptReleaseCount, const int* heardReleases, int heardReleaseCount);

// --- The menu bar (page/MenuBar.js)
// A menu of the form's bar, after those made before it; answers its number in the bar.
int pageAddMenu(int form, const char* caption);
// An entry at the end of the menu; `entry` names it in the Menu events it makes.
void pageAddMenuEntry(int form, int menu, int entry, const char* caption, int shortcutKey, bool shortcutCtrl);
void pageAddMenuSeparator(int form, int menu);
void pageOpenMenuByLetter(int form, int letter);

// --- Controls (page/Controls.js)
// A label that fits its text gets its measured size back in `design`.
int pageCreateLabel(int form, PageLabelDesign* design);
void pageSetCaption(int label, const char* caption);
void pageSetLook(int label, int colour, int fontColour, bool transparent);
void pageAnnounce(int label, const char* words);
int pageCreateButton(int form, const PageButtonDesign* design);
int pageCreateStepper(int form, const int* bounds, const char* upName, const char* downName, int colour, int fontColour);
int pageCreateImage(int form, const int* bounds);
void pageSetPicture(int image, const void* bits, int width, int height);
void pageSetShown(int element, bool shown, bool disable);
// The control's name, which the browser tests find it by.
void pageSetName(int element, const char* name);
void pageFocus(int form, int element);
bool pageHasFocus(int element);
// The element that has the focus, -1 for none of the program's.
int pageFocusedElement();
void pageSetAccessibleName(int element, const char* name);
void pageSetAccessibleDescription(int element, const char* description);

// --- Timers and the clock (page/Timers.js)
int pageCreateTimer();
void pageSetTimer(int timer, bool running, int intervalMs);
// Milliseconds since the local midnight.
int pageTimeOfDay();
// Minutes east of UTC, `ms` from now.
int pageLocalOffsetAfter(int ms);

// --- The game kept in the tab (page/Storage.js)
// Keeps these numbers in place of any kept before; none clears what was kept.
void pageKeepGame(const int* numbers, int count);
// What was kept, into `into`; answers how many numbers there are, which may be more than
// `capacity` (then none are written), and 0 when nothing usable was kept.
int pageKeptGame(int* into, int capacity);

// --- Card pictures (page/StartUp.js, CardPictures.js)
// Fetches and decodes one picture now; answers whether it came (waits for a fetch already begun).
bool pageFetchPicture(const char* path) EM_IMPORT(__asyncjs__pageFetchPicture);
// Fetches these once the first frame is on the screen; the first that does not come is told by a
// PictureMissing event for `batch`.
void pageFetchPicturesAfterFirstFrame(int batch, const char* const* paths, int count);

// --- Boxes, tabs and the end (page/Boxes.js)
int pageShowBox(const char* caption, const char* text);
void pageOpen(const char* address);
// Quit: the game ends and the page offers to play again.
void pageEnd();
// The table could not be made: the page says the game could not start.
void pageCouldNotStart();
}
