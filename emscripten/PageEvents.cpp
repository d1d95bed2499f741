/*
 * Forwards the program's queue reads and waits to the page calls.
 */
#include "PageEvents.h"

#include "PageCalls.h"

bool PageEvents::next(PageEvent& event)
{
    return pageNextEvent(&event);
}

void PageEvents::wait(int maxMs)
{
    pageWait(maxMs);
}
