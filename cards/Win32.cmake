# The card library on Windows, CardFaces.dll, and the program's loader for it.

# The program's loader: the same class, on LoadLibraryExW.
add_library(cardfaces_loader STATIC
  CardFaces.cpp DllFileCheck.cpp ProgramFolderWin32.cpp SharedLibraryWin32.cpp WideNames.cpp)
target_link_libraries(cardfaces_loader PUBLIC card_interface)

# PNG pictures read with Windows' own imaging component.
add_library(wic_png STATIC WicPng.cpp)
target_link_libraries(wic_png PUBLIC card_basics windowscodecs ole32)

# The DLL, its runtimes linked in, importing only what comes with Windows. Its pictures come from
# the native build's card library (host_pictures, cmake/HostPictures.cmake).
add_library(CardFaces MODULE CardFacesWin32.cpp ScaledPicturesLibrary.cpp CardFaces.def ${GAPJACK_SCALED_PICTURES_DIR}/CardPictures.rc)
target_include_directories(CardFaces PRIVATE ${GAPJACK_SCALED_PICTURES_DIR})
target_link_libraries(CardFaces PRIVATE card_basics wic_png)
# Its sections start on page boundaries in the file as well, so that Wine maps the 3.4 MB of
# pictures and reads only those it uses, where it would otherwise copy the whole file into memory as
# it loads the DLL (about 15 ms of the program's start-up there). Windows maps the file either way.
target_link_options(CardFaces PRIVATE -s -Wl,--file-alignment,4096)
set_target_properties(CardFaces PROPERTIES PREFIX "")
add_dependencies(CardFaces host_pictures)
