# CardFaces.dll and the program's loader for it, under Wine.

# A card library that lacks some of the operations, in a folder of its own, so the loader can be
# shown to refuse it.
add_library(incomplete_cardfaces MODULE IncompleteCardFaces.cpp)
target_include_directories(incomplete_cardfaces PRIVATE ${PROJECT_SOURCE_DIR}/cards)
set_target_properties(incomplete_cardfaces PROPERTIES
  OUTPUT_NAME CardFaces PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/incomplete-cards)

# The pictures are compared with the references and with the native build's own (see
# cards/Win32.cmake), which Wine shows on drive Z:, where it shows the whole file system.
gapjack_add_test(cards_dll_test
  SOURCES CardFacesDllTest.cpp CardLoaderWin32Test.cpp TestSurface.h
  LIBS cardfaces_loader wic_png)
target_compile_definitions(cards_dll_test PRIVATE
  CARD_REFERENCES_DIR="Z:${CMAKE_CURRENT_SOURCE_DIR}/references"
  SCALED_PICTURES_DIR="Z:${GAPJACK_HOST_BUILD}/scaled-pictures")
add_dependencies(cards_dll_test CardFaces incomplete_cardfaces)
