#pragma once

#include <functional>

// How long a wait of at most maxMs may sleep before the local time of day jumps: at local midnight,
// or where the offset from UTC changes (summer time starting or ending). The time of day a wait
// reads then is no longer the one it would reckon with, and it must look again.
//   msOfDay: the local time of day at the start of the wait, in milliseconds since midnight;
//   offsetAfter(ms): the local offset from UTC, in any unit, `ms` after the start.
// A clock of any system carries this: it supplies its own reading and its time zone's offsets.
int msBeforeTimeOfDayJumps(int msOfDay, int maxMs, const std::function<long long(int ms)>& offsetAfter);
