#pragma once

#include "Browser.h"

// The launcher's shell on the Linux desktop, through GIO and POSIX.
//  - The page: "Wendrake.HTM" in $TMPDIR, or /tmp, made exclusively and never through a link; a
//    file of that name that we did not make is left alone and the page takes a fresh name of the
//    same stem and extension beside it.
//  - The "executable" is the whole desktop entry of the application the desktop's MIME
//    associations name for the page, since its command may start with a wrapper (flatpak, env).
//  - Launching starts that entry as its command says, with the target in place of its field code
//    as exactly one argument; never through a shell, and without waiting for it.
class GioShell : public Browser::Shell
{
public:
    std::string createPage(std::string_view content) override;
    int findExecutable(const std::string& file, std::span<char> result) override;
    int shellExecute(const std::string& program, const std::string& parameters) override;
    void deletePage(const std::string& page) override;
};
