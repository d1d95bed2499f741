// CardFaces.dll's pictures (ScaledPicturesLibrary.h): carried as PNG resources of the DLL itself
// and decoded by Windows' imaging component.
#include "ScaledPictures.h"
#include "ScaledPicturesLibrary.h"
#include "WicPng.h"

#include <windows.h>

// This DLL's own module, as the linker names it.
extern "C" IMAGE_DOS_HEADER __ImageBase;

PlainPicture renderedPicture(std::size_t scale, int picture)
{
    const auto self = reinterpret_cast<HMODULE>(&__ImageBase);
    HRSRC found = ::FindResourceW(self, MAKEINTRESOURCEW(ScaledPictures::resourceId(scale, picture)),
                                  MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    HGLOBAL loaded = found ? ::LoadResource(self, found) : nullptr;
    const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
    return bytes ? decodePng(bytes, ::SizeofResource(self, found)) : PlainPicture();
}
