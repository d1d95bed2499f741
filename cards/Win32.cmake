# The card library on Windows, CardFaces.dll, and the program's loader for it.
enable_language(RC)

# The program's loader: the same class, on LoadLibraryExW.
add_library(cardfaces_loader STATIC
  CardFaces.cpp DllFileCheck.cpp ProgramFolderWin32.cpp SharedLibraryWin32.cpp WideNames.cpp)
target_link_libraries(cardfaces_loader PUBLIC card_interface)

# PNG pictures read with Windows' own imaging component.
add_library(wic_png STATIC WicPng.cpp)
target_link_libraries(wic_png PUBLIC card_basics windowscodecs ole32)

# The pictures come from the native build's card library (the scaled_pictures target), which this
# build has no Qt to draw with: it is configured if it is not yet, and brought up to date first.
set(GAPJACK_HOST_BUILD ${PROJECT_SOURCE_DIR}/build CACHE PATH
  "The native (Linux, Qt) build tree whose card library draws the pictures of CardFaces.dll")
set(GAPJACK_SCALED_PICTURES_DIR ${GAPJACK_HOST_BUILD}/scaled-pictures)
add_custom_target(scaled_pictures_from_host ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DHOST_BUILD=${GAPJACK_HOST_BUILD}
          -P ${PROJECT_SOURCE_DIR}/cmake/HostScaledPictures.cmake
  BYPRODUCTS ${GAPJACK_SCALED_PICTURES_DIR}/CardPictures.rc
  COMMENT "Bringing the card pictures up to date in ${GAPJACK_HOST_BUILD}"
  VERBATIM)

# The DLL, its runtimes linked in, importing only what comes with Windows.
add_library(CardFaces MODULE CardFacesWin32.cpp CardFaces.def ${GAPJACK_SCALED_PICTURES_DIR}/CardPictures.rc)
target_include_directories(CardFaces PRIVATE ${GAPJACK_SCALED_PICTURES_DIR})
target_link_libraries(CardFaces PRIVATE card_basics wic_png)
target_link_options(CardFaces PRIVATE -s)
set_target_properties(CardFaces PROPERTIES PREFIX "")
add_dependencies(CardFaces scaled_pictures_from_host)
