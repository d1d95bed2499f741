#pragma once

#include "FrontEnd.h"

class TForm;

// The peer of a window on a front-end whose own loops serve the program's events (Windows, the
// page). Closing a window runs its form's close entry, then ends a dialog box's modal loop, or takes
// the table window off the screen. The windows themselves live on until the program ends: a hand
// interrupted in its wait unwinds on them.
class LoopingFormPeer : public FormPeer
{
public:
    LoopingFormPeer(TForm& form, bool dialog) : closingForm_(form), dialog_(dialog) {}

    void close() override { closeRequested(); }
    // The frame's close button, or close().
    void closeRequested();

protected:
    // A dialog box's modal loop serves events until this is true.
    bool modalDone_ = false;

private:
    // The table window has closed: off the screen, and the loop told that the program ends.
    virtual void tableClosed() = 0;

    TForm& closingForm_;
    bool dialog_;
};
