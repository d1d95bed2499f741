#pragma once

#include <functional>

class QMainWindow;

// The whole program on the Linux desktop: the application object, the program's parts, the table
// shown, the event loop. Gives the exit code; `beforeShow` sees the table window's widget just
// before it is first shown.
int runGame(int argc, char** argv, const std::function<void(QMainWindow&)>& beforeShow = {});
