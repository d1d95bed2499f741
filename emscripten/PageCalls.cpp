// The page calls of PageCalls.h, each handed to the page's script.
#include "PageCalls.h"

#include <emscripten.h>

// clang-format off
EM_JS(int, pageCreateForm, (bool main, const char* caption, int width, int height, int colour, int fontColour, bool buttonFace), { return GapjackPage.createForm(!!main, caption ? UTF8ToString(caption) : null, width, height, colour, fontColour, !!buttonFace); });
EM_JS(void, pageShow, (int form), { GapjackPage.show(form); });
EM_JS(void, pageShowModal, (int form), { GapjackPage.showModal(form); });
EM_JS(void, pageHide, (int form), { GapjackPage.hide(form); });
EM_JS(bool, pageIsShown, (int form), { return GapjackPage.isShown(form) ? 1 : 0; });
EM_JS(void, pageFrame, (int form, int* rect), { GapjackPage.frameInto(form, rect); });
EM_JS(int, pageWindowHeight, (int form), { return GapjackPage.windowHeight(form); });
EM_JS(void, pageMoveFrame, (int form, int x, int y), { GapjackPage.moveFrame(form, x, y); });
EM_JS(void, pageSetFormFocus, (int form), { GapjackPage.setFormFocus(form); });
EM_JS(void, pageSetFormAccessible, (int form, const char* name, const char* description), { GapjackPage.setFormAccessible(form, name ? UTF8ToString(name) : null, description ? UTF8ToString(description) : null); });
EM_JS(void, pagePublishKeys, (int form, const char* routes, const char* releases), { GapjackPage.publishKeys(form, routes ? UTF8ToString(routes) : null, releases ? UTF8ToString(releases) : null); });
EM_JS(void, pageCreateMenu, (int form, const char* description), { GapjackPage.createMenu(form, description ? UTF8ToString(description) : null); });
EM_JS(void, pageOpenMenuByLetter, (int form, int letter), { GapjackPage.openMenuByLetter(form, letter); });
EM_JS(void, pagePresent, (int form, const void* bits, int width, int height, double ratio, const int* rects, int count), { GapjackPage.present(form, bits, width, height, ratio, rects, count); });
EM_JS(int, pageCreateLabel, (int form, int* bounds, const char* font, bool underline, int colour, int fontColour, bool transparent, int across, int down, bool wrap, bool autoSize, bool fitHeight, bool link, bool messageLine, const char* caption), { return GapjackPage.createLabel(form, bounds, font ? UTF8ToString(font) : null, !!underline, colour, fontColour, !!transparent, across, down, !!wrap, !!autoSize, !!fitHeight, !!link, !!messageLine, caption ? UTF8ToString(caption) : null); });
EM_JS(void, pageSetCaption, (int label, const char* caption), { GapjackPage.setCaption(label, caption ? UTF8ToString(caption) : null); });
EM_JS(void, pageSetLook, (int label, int colour, int fontColour, bool transparent), { GapjackPage.setLook(label, colour, fontColour, !!transparent); });
EM_JS(void, pageAnnounce, (int label, const char* words), { GapjackPage.announce(label, words ? UTF8ToString(words) : null); });
EM_JS(int, pageCreateButton, (int form, const int* bounds, const char* font, int colour, int fontColour, const char* caption, bool shown, bool isDefault), { return GapjackPage.createButton(form, bounds, font ? UTF8ToString(font) : null, colour, fontColour, caption ? UTF8ToString(caption) : null, !!shown, !!isDefault); });
EM_JS(int, pageCreateStepper, (int form, const int* bounds, const char* upName, const char* downName, int colour, int fontColour), { return GapjackPage.createStepper(form, bounds, upName ? UTF8ToString(upName) : null, downName ? UTF8ToString(downName) : null, colour, fontColour); });
EM_JS(int, pageCreateImage, (int form, const int* bounds), { return GapjackPage.createImage(form, bounds); });
EM_JS(void, pageSetPicture, (int image, const void* bits, int width, int height), { GapjackPage.setPicture(image, bits, width, height); });
EM_JS(void, pageSetShown, (int element, bool shown, bool disable), { GapjackPage.setShown(element, !!shown, !!disable); });
EM_JS(void, pageSetName, (int element, const char* name), { GapjackPage.setName(element, name ? UTF8ToString(name) : null); });
EM_JS(void, pageFocus, (int form, int element), { GapjackPage.focus(form, element); });
EM_JS(bool, pageHasFocus, (int element), { return GapjackPage.hasFocus(element) ? 1 : 0; });
EM_JS(int, pageFocusedElement, (), { return GapjackPage.focusedElement(); });
EM_JS(void, pageSetAccessibleName, (int element, const char* name), { GapjackPage.setAccessibleName(element, name ? UTF8ToString(name) : null); });
EM_JS(void, pageSetAccessibleDescription, (int element, const char* description), { GapjackPage.setAccessibleDescription(element, description ? UTF8ToString(description) : null); });
EM_JS(int, pageCreateTimer, (), { return GapjackPage.createTimer(); });
EM_JS(void, pageSetTimer, (int timer, bool running, int intervalMs), { GapjackPage.setTimer(timer, !!running, intervalMs); });
EM_JS(int, pageShowBox, (const char* caption, const char* text), { return GapjackPage.showBox(caption ? UTF8ToString(caption) : null, text ? UTF8ToString(text) : null); });
EM_JS(void, pageOpen, (const char* address), { GapjackPage.openPage(address ? UTF8ToString(address) : null); });
EM_JS(void, pageEnd, (), { GapjackPage.end(); });
EM_JS(void, pageCouldNotStart, (), { GapjackPage.couldNotStart(); });
EM_JS(double, pageRatio, (), { return GapjackPage.ratio(); });
EM_JS(void, pageSetRatio, (double ratio), { GapjackPage.setRatio(ratio); });
EM_JS(double, pageScreenRatio, (), { return GapjackPage.screenRatio(); });
EM_JS(void, pageStartWatchingRatio, (), { GapjackPage.startWatchingRatio(); });
// clang-format on
