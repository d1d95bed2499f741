// A stand-in for the web browser: writes the arguments it was started with, one a line in UTF-8,
// to the file that GAPJACK_BROWSER_RECORD names, and ends. The test prefix opens pages with the
// program that GAPJACK_TEST_BROWSER names. A GUI program, since a console one would open a
// console, which takes the focus.
#include "ReplaceFile.h"
#include "WideText.h"

#include <windows.h>

#include <shellapi.h>

#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    std::wstring record(MAX_PATH, L'\0');
    record.resize(GetEnvironmentVariableW(L"GAPJACK_BROWSER_RECORD", record.data(), MAX_PATH));
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (record.empty() || record.size() >= MAX_PATH || !arguments)
        return 1;

    std::string lines;
    for (int i = 1; i < count; ++i)
        lines += utf8FromWide(arguments[i]) + '\n';
    LocalFree(arguments);

    return replaceFile(record, lines) ? 0 : 1;
}
