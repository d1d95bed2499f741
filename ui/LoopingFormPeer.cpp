/*
 * Carries a close through the form before releasing its loop.
 */
#include "LoopingFormPeer.h"

#include "Controls.h"

void LoopingFormPeer::closeRequested()
{
    closingForm_.closeRequested();
    if (dialog_)
        modalDone_ = true;
    else
        tableClosed();
}
