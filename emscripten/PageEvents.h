#pragma once

// The queue between the page's script (page/Queue.js), whose handlers only put events on it, and
// the program, whose innermost loop takes them off and serves them in the front-end's one
// dispatch (WebFrontEnd.h). The script writes each event into this structure at the places the
// build writes out for it (facts/MakePageFacts.cpp), and numbers the kinds as here.
struct PageEvent
{
    enum Kind {
        None = 0,
        KeyDown = 1,        // target: form; key: KeyCodes.h; flags: modifier bits
        KeyUp = 2,          // target: form; key: a release the form acts on
        Click = 3,          // target: button
        Step = 4,           // target: stepper; key: +1 up, -1 down
        MousePress = 5,     // target: form; x, y in the client area
        MouseRelease = 6,   // target: form; x, y
        Menu = 7,           // target: menu entry
        Tick = 8,           // target: timer
        Close = 9,          // target: form, by its frame's close button
        Exposed = 10,       // target: form, shown or uncovered
        RatioChanged = 11,  // value: the table's new scale (a new screen's ratio, a new size of page)
        BoxClosed = 12,     // target: message box
        FocusMoved = 13,    // the focus moved by the page or the player: the keys a form takes may change
        PictureMissing = 14,// target: a batch of card pictures; key: the first of it that did not come
        Activate = 15,      // target: a link label, by assistive technology's action on it
        KindCount
    };
    static constexpr int Ctrl = 1;
    static constexpr int Alt = 2;
    static constexpr int Shift = 4;

    int kind = None;
    int target = 0;
    int key = 0;
    int flags = 0;
    int x = 0;
    int y = 0;
    double value = 0;
};

namespace PageEvents {
// Takes the next event off the queue; false when there is none.
bool next(PageEvent& event);
// Blocks until an event is queued or `maxMs` has passed (never, for a negative one); the page
// runs meanwhile. Returns at once when events are waiting.
void wait(int maxMs);
} // namespace PageEvents
