#pragma once

// The program's calls down to the page's script (Page.js), one for each thing it does there.
// Elements, windows and timers are named by the numbers the page gave them; colours are 0xRRGGBB,
// -1 for the page's own; rectangles are int[4]: left, top, width, height.
extern "C" {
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
void pagePublishKeys(int form, const char* routes, const char* releases);
void pageCreateMenu(int form, const char* description);
void pageOpenMenuByLetter(int form, int letter);
void pagePresent(int form, const void* bits, int width, int height, double ratio, const int* rects, int count);

int pageCreateLabel(int form, int* bounds, const char* font, bool underline, int colour, int fontColour,
                    bool transparent, int across, int down, bool wrap, bool autoSize, bool fitHeight, bool link,
                    bool messageLine, const char* caption);
void pageSetCaption(int label, const char* caption);
void pageSetLook(int label, int colour, int fontColour, bool transparent);
void pageAnnounce(int label, const char* words);
int pageCreateButton(int form, const int* bounds, const char* font, int colour, int fontColour, const char* caption,
                     bool shown, bool isDefault);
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

int pageCreateTimer();
void pageSetTimer(int timer, bool running, int intervalMs);

int pageShowBox(const char* caption, const char* text);
void pageOpen(const char* address);
void pageEnd();
// The table could not be made: the page says the game could not start.
void pageCouldNotStart();

double pageRatio();
void pageSetRatio(double ratio);
double pageScreenRatio();
void pageStartWatchingRatio();
}
