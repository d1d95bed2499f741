# The card library in a browser: linked into the program, with the pictures that the native build
# renders (cmake/HostPictures.cmake) in the folder CardFaces beside the program, where the page
# fetches them and the tests under node read them.
add_library(CardFaces STATIC CardFacesWeb.cpp ScaledPicturesLibrary.cpp)
target_link_libraries(CardFaces PRIVATE card_basics)
# Its calls into the pictures' store are a library of JavaScript beside their prototypes.
target_link_options(CardFaces INTERFACE
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/emscripten/PngPixels.js"
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/emscripten/CardPictures.js"
  "SHELL:--js-library ${CMAKE_CURRENT_SOURCE_DIR}/PictureStoreCalls.js")
set_property(TARGET CardFaces APPEND PROPERTY INTERFACE_LINK_DEPENDS
  ${PROJECT_SOURCE_DIR}/emscripten/PngPixels.js ${PROJECT_SOURCE_DIR}/emscripten/CardPictures.js
  ${CMAKE_CURRENT_SOURCE_DIR}/PictureStoreCalls.js)

# The program's loader: the same class, finding the pictures' folder.
add_library(cardfaces_loader STATIC CardFaces.cpp ProgramFolder.cpp ProgramFolderWeb.cpp SharedLibraryWeb.cpp)
target_link_libraries(cardfaces_loader PUBLIC card_interface CardFaces)

set(card_pictures_dir ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/CardFaces)
add_custom_command(OUTPUT ${card_pictures_dir}/CardPictures.rc
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${GAPJACK_SCALED_PICTURES_DIR} ${card_pictures_dir}
  DEPENDS ${GAPJACK_SCALED_PICTURES_DIR}/CardPictures.rc
  COMMENT "Placing the card pictures beside the program"
  VERBATIM)
add_custom_target(card_pictures ALL DEPENDS ${card_pictures_dir}/CardPictures.rc)
add_dependencies(card_pictures host_pictures)
add_dependencies(CardFaces card_pictures)
