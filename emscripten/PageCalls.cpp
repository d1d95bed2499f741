// The page calls of PageCalls.h, each handed to the page's script: texts arrive as strings (null
// for none), flags as booleans, structures and arrays as their addresses, which the script reads.
#include "PageCalls.h"

#include <emscripten.h>

// clang-format off

// --- The queue
EM_JS(bool, pageNextEvent, (PageEvent* into), { return GapjackPage.nextEvent(into); });
// The program's stack is suspended at this await until the page's promise settles, so browser
// handlers can run and queue events meanwhile. A plain EM_JS call would return at once with the
// wait still pending.
EM_ASYNC_JS(void, pageWait, (int maxMs), { await GapjackPage.wait(maxMs); });
EM_ASYNC_JS(void, pageYield, (), { await GapjackPage.yieldToBrowser(); });

// --- Windows
EM_JS(int, pageCreateForm, (bool main, const char* caption, int width, int height, int colour, int fontColour,
                            bool buttonFace), {
    return GapjackPage.createForm(!!main, UTF8ToString(caption), width, height, colour, fontColour, !!buttonFace);
});
EM_JS(void, pageShow, (int form), { GapjackPage.show(form); });
EM_JS(void, pageShowModal, (int form), { GapjackPage.showModal(form); });
EM_JS(void, pageHide, (int form), { GapjackPage.hide(form); });
EM_JS(bool, pageIsShown, (int form), { return GapjackPage.isShown(form); });
// HEAP32 is indexed in four-byte units, so the address is shifted by two: a rect at byte 4096
// starts at index 1024. The caller's array needs room for the four numbers: left, top, width and
// height.
EM_JS(void, pageFrame, (int form, int* rect), { HEAP32.set(GapjackPage.frame(form), rect >> 2); });
EM_JS(int, pageWindowHeight, (int form), { return GapjackPage.windowHeight(form); });
EM_JS(void, pageMoveFrame, (int form, int x, int y), { GapjackPage.moveFrame(form, x, y); });
EM_JS(void, pageSetFormFocus, (int form), { GapjackPage.setFormFocus(form); });
// Null stays null here instead of becoming an empty text, which is what UTF8ToString makes of a
// null address. WebForm relies on the difference: it sets the name or the description alone and
// passes null for the other.
EM_JS(void, pageSetFormAccessible, (int form, const char* name, const char* description), {
    GapjackPage.setFormAccessible(form, name ? UTF8ToString(name) : null, description ? UTF8ToString(description) : null);
});
// Each rectangle is four ints, so a count of 2 slices 8 numbers out of the heap. slice copies
// them, which leaves the script an array that stays valid after the caller's vector is gone; the
// pixels go as a bare address and are not copied here.
EM_JS(void, pagePresent, (int form, const void* bits, int width, int height, double ratio, const int* rects,
                          int count), {
    GapjackPage.present(form, bits, width, height, ratio, HEAP32.slice(rects >> 2, (rects >> 2) + count * 4));
});
EM_JS(double, pageRatio, (), { return GapjackPage.ratio(); });
EM_JS(void, pageSetRatio, (double ratio), { GapjackPage.setRatio(ratio); });
EM_JS(double, pageTableScale, (), { return GapjackPage.tableScale(); });
EM_JS(void, pageStartWatchingRatio, (), { GapjackPage.startWatchingRatio(); });
EM_JS(void, pageMarkStep, (const char* step), { performance.mark(UTF8ToString(step)); });

// --- Keys
EM_JS(void, pagePublishKeys, (int form, const int* keptPresses, int keptPressCount, const int* keptReleases,
                              int keptReleaseCount, const int* heardReleases, int heardReleaseCount), {
    function pairs(at, count) { return HEAP32.slice(at >> 2, (at >> 2) + count * 2); }
    GapjackPage.publishKeys(form, pairs(keptPresses, keptPressCount), pairs(keptReleases, keptReleaseCount),
                            pairs(heardReleases, heardReleaseCount));
});

// --- The menu bar
EM_JS(int, pageAddMenu, (int form, const char* caption), { return GapjackPage.addMenu(form, UTF8ToString(caption)); });
// The menu number must be one that pageAddMenu answered for the same form. A C++ bool reaches
// JavaScript as 0 or 1, so `!!` makes the shortcut flag a real boolean for the script.
EM_JS(void, pageAddMenuEntry, (int form, int menu, int entry, const char* caption, int shortcutKey,
                               bool shortcutCtrl), {
    GapjackPage.addMenuEntry(form, menu, entry, UTF8ToString(caption), shortcutKey, !!shortcutCtrl);
});
EM_JS(void, pageAddMenuSeparator, (int form, int menu), { GapjackPage.addMenuSeparator(form, menu); });
EM_JS(void, pageOpenMenuByLetter, (int form, int letter), { GapjackPage.openMenuByLetter(form, letter); });

// --- Controls
EM_JS(int, pageCreateLabel, (int form, PageLabelDesign* design), {
    var read = GapjackPage.readStructure(design, GapjackFacts.LabelDesign);
    var made = GapjackPage.createLabel(form, read);
    GapjackPage.writeStructure(design, GapjackFacts.LabelDesign, read);
    return made;
});
EM_JS(void, pageSetCaption, (int label, const char* caption), { GapjackPage.setCaption(label, UTF8ToString(caption)); });
EM_JS(void, pageSetLook, (int label, int colour, int fontColour, bool transparent), {
    GapjackPage.setLook(label, colour, fontColour, !!transparent);
});
EM_JS(void, pageAnnounce, (int label, const char* words), { GapjackPage.announce(label, UTF8ToString(words)); });
// The structure is only read, so it can be const, whereas pageCreateLabel also writes its
// structure back. Its texts are pointers and have to stay valid through this call.
EM_JS(int, pageCreateButton, (int form, const PageButtonDesign* design), {
    return GapjackPage.createButton(form, GapjackPage.readStructure(design, GapjackFacts.ButtonDesign));
});
EM_JS(int, pageCreateStepper, (int form, const int* bounds, const char* upName, const char* downName, int colour,
                               int fontColour), {
    return GapjackPage.createStepper(form, HEAP32.slice(bounds >> 2, (bounds >> 2) + 4), UTF8ToString(upName),
                                     UTF8ToString(downName), colour, fontColour);
});
EM_JS(int, pageCreateImage, (int form, const int* bounds), {
    return GapjackPage.createImage(form, HEAP32.slice(bounds >> 2, (bounds >> 2) + 4));
});
// Only the address of the pixels crosses over, with no copy made here, so the buffer must be alive
// and hold width by height pixels during the call.
EM_JS(void, pageSetPicture, (int image, const void* bits, int width, int height), {
    GapjackPage.setPicture(image, bits, width, height);
});
EM_JS(void, pageSetShown, (int element, bool shown, bool disable), { GapjackPage.setShown(element, !!shown, !!disable); });
EM_JS(void, pageSetName, (int element, const char* name), { GapjackPage.setName(element, UTF8ToString(name)); });
EM_JS(void, pageFocus, (int form, int element), { GapjackPage.focus(form, element); });
EM_JS(bool, pageHasFocus, (int element), { return GapjackPage.hasFocus(element); });
EM_JS(int, pageFocusedElement, (), { return GapjackPage.focusedElement(); });
EM_JS(void, pageSetAccessibleName, (int element, const char* name), {
    GapjackPage.setAccessibleName(element, UTF8ToString(name));
});
EM_JS(void, pageSetAccessibleDescription, (int element, const char* description), {
    GapjackPage.setAccessibleDescription(element, UTF8ToString(description));
});

// --- Timers and the clock
EM_JS(int, pageCreateTimer, (), { return GapjackPage.createTimer(); });
EM_JS(void, pageSetTimer, (int timer, bool running, int intervalMs), { GapjackPage.setTimer(timer, !!running, intervalMs); });
EM_JS(int, pageTimeOfDay, (), { return GapjackPage.timeOfDay(); });
EM_JS(int, pageLocalOffsetAfter, (int ms), { return GapjackPage.localOffsetAfter(ms); });

// --- Card pictures
EM_ASYNC_JS(bool, pageFetchPicture, (const char* path), {
    return await GapjackCardPictures.arrival(UTF8ToString(path));
});
// Pointers are 32 bits wide here, so the list of paths reads as ints. Array.from maps them into an
// ordinary array, because a typed array's own map would turn the strings back into numbers. The
// texts are decoded before the call returns, so the caller may free its paths afterwards although
// the fetching comes later.
EM_JS(void, pageFetchPicturesAfterFirstFrame, (int batch, const char* const* paths, int count), {
    var wanted = Array.from(HEAP32.subarray(paths >> 2, (paths >> 2) + count), function (at) { return UTF8ToString(at); });
    GapjackPage.fetchAfterFirstFrame(batch, wanted);
});

// --- The game kept in the tab
EM_JS(void, pageKeepGame, (const int* numbers, int count), {
    GapjackPage.keepGame(HEAP32.slice(numbers >> 2, (numbers >> 2) + count));
});
// With 10 numbers kept and a capacity of 8, nothing is written and 10 is answered: an answer above
// the capacity tells the caller that its buffer was left untouched.
EM_JS(int, pageKeptGame, (int* into, int capacity), {
    var kept = GapjackPage.keptGame();
    if (kept.length <= capacity) HEAP32.set(kept, into >> 2);
    return kept.length;
});

// --- Boxes, tabs and the end
EM_JS(int, pageShowBox, (const char* caption, const char* text), {
    return GapjackPage.showBox(UTF8ToString(caption), UTF8ToString(text));
});
EM_JS(void, pageOpen, (const char* address), { GapjackPage.openPage(UTF8ToString(address)); });
EM_JS(void, pageEnd, (), { GapjackPage.end(); });
EM_JS(void, pageCouldNotStart, (), { GapjackPage.couldNotStart(); });
// clang-format on
