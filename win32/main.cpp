// The program on Windows: the table window and its About box on the plain Win32 API.
#include "GameMain.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    return runGapjack(instance);
}
