#pragma once

// Thrown out of a timed wait when the hand that waits has lost its game (a new game began, or
// the window closed while it waited), and caught where the hand's handler began.
struct HandAbandoned
{
};
