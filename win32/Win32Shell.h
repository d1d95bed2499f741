#pragma once

#include "Browser.h"

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

// The launcher's shell on Windows, through the Windows shell itself.
//  - The page: "Wendrake.HTM" in the user's temporary folder, made only where no file of that name
//    is; a file of that name that we did not make is left alone, and the page takes a fresh name
//    of the same stem and extension beside it ("Wendrake-x7Qp2a.HTM").
//  - The browser is the program the shell names for the page, started with the target as its one
//    argument: quoted where it holds a blank (the help page lies under "Program Files"), so that it
//    arrives whole.
// Paths cross the launcher's steps as UTF-8. Call it on a thread where COM is initialised, as the
// front-end's is: the shell may load extensions that need it.
class Win32Shell : public Browser::Shell
{
public:
    // `owner` answers the owner of each launch, of whatever the shell shows about it: the window
    // the player is using. None: the launch has no owner.
    explicit Win32Shell(std::function<HWND()> owner = {});

    std::string createPage(std::string_view content) override;
    int findExecutable(const std::string& file, std::span<char> result) override;
    int shellExecute(const std::string& program, const std::string& parameters) override;
    void deletePage(const std::string& page) override;

private:
    std::function<HWND()> owner_;
};
