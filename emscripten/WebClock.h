#pragma once

#include "Clock.h"

class WebFrontEnd;

// The page's local wall clock. A wait serves the page's events through the front-end's one
// dispatch, blocking without spinning until one comes, its time is up, or the local time of day
// jumps (midnight, or summer time starting or ending). A browser says nothing when the system's
// clock is set: a wait then still ends by the time it reads, up to one wait's length late.
class WebClock : public Clock
{
public:
    explicit WebClock(WebFrontEnd& frontEnd) : frontEnd_(frontEnd) {}

    int timeOfDay() override;
    void waitForEvents(int maxMs) override;

private:
    WebFrontEnd& frontEnd_;
};
