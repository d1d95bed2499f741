// Writes a Windows icon file from PNG pictures, one entry each, for the Windows program's
// resources: make-windows-icon <icon file> <picture.png>...

#include "IconFile.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <icon file> <picture.png>...\n", argv[0]);
        return 2;
    }
    std::vector<IconPicture> pictures;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        // The path doubles as the picture's name, so an error thrown by iconFile says which
        // argument was refused.
        pictures.push_back({argv[i], std::string(std::istreambuf_iterator<char>(in), {})});
    }
    try {
        // The whole icon is built in memory before the output is opened, because opening truncates
        // it: a refused picture leaves an existing icon file as it was.
        const std::string icon = iconFile(pictures);
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        // Flushing here brings out a failure to write buffered bytes while it can still change the
        // exit code; the stream's destructor would drop it silently.
        if (!out.write(icon.data(), static_cast<std::streamsize>(icon.size())) || !out.flush()) {
            std::fprintf(stderr, "cannot write %s\n", argv[1]);
            std::remove(argv[1]);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
