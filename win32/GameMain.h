#pragma once

#include <windows.h>

class RandomSource;

// The whole run of the program on Windows, from the process's settings to the end of its loop:
// answers its exit code. `deck`, when given, shuffles in place of the clock's seed (the tests'
// arranged hands); it outlives the run.
int runGapjack(HINSTANCE instance, RandomSource* deck = nullptr);
