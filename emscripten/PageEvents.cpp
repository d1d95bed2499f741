#include "PageEvents.h"

#include <emscripten.h>

// clang-format off
EM_JS(int, nextPageEvent, (int* into, double* value), {
    var event = GapjackPage.nextEvent();
    if (!event) return 0;
    HEAP32.set([event.kind, event.target | 0, event.key | 0, event.flags | 0, event.x | 0, event.y | 0], into >> 2);
    HEAPF64[value >> 3] = event.value || 0;
    return 1;
});

EM_ASYNC_JS(void, waitForPageEvent, (int maxMs), {
    await GapjackPage.wait(maxMs);
});
// clang-format on

bool PageEvents::next(PageEvent& event)
{
    int fields[6] = {};
    if (!nextPageEvent(fields, &event.value))
        return false;
    event.kind = fields[0];
    event.target = fields[1];
    event.key = fields[2];
    event.flags = fields[3];
    event.x = fields[4];
    event.y = fields[5];
    return true;
}

void PageEvents::wait(int maxMs)
{
    waitForPageEvent(maxMs);
}
