# cmake -DSOURCE_DIR=… -DHOST_BUILD=… -P HostPicturesBuild.cmake
# Run by the Windows and browser builds: brings the card pictures, the Windows program's icon and
# the icon drawer up to date in the native build tree, as only the native build has their drawing
# code (Qt). One build of the
# native tree for both, as two at once would collide. The tree is configured first, also when it
# exists: one made from older sources would lack the targets asked for.
#
# A native tree made from another source folder (another worktree's, shared by several Windows
# builds) is its owner's to configure and build: configuring it from here would fail, and building
# it would race its owner. Its pictures and icon are taken as they are, once they are there.
set(tree_source)
if(EXISTS ${HOST_BUILD}/CMakeCache.txt)
  file(STRINGS ${HOST_BUILD}/CMakeCache.txt tree_source REGEX "^CMAKE_HOME_DIRECTORY:INTERNAL=")
  string(REPLACE "CMAKE_HOME_DIRECTORY:INTERNAL=" "" tree_source "${tree_source}")
endif()
if(tree_source AND NOT tree_source STREQUAL SOURCE_DIR)
  foreach(made scaled-pictures/CardPictures.rc windows-icon/gapjack.ico assets/make-icons)
    if(NOT EXISTS ${HOST_BUILD}/${made})
      message(FATAL_ERROR "The native build in ${HOST_BUILD}, made from ${tree_source}, has no ${made} yet: "
                          "build its targets scaled_pictures, windows_icon and make-icons there")
    endif()
  endforeach()
  return()
endif()

set(new_tree_settings)
if(NOT tree_source)
  message(STATUS "Configuring the native build in ${HOST_BUILD}, which draws the pictures")
  set(new_tree_settings -DCMAKE_BUILD_TYPE=RelWithDebInfo)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${HOST_BUILD} ${new_tree_settings}
                OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The native build in ${HOST_BUILD} could not be configured (see above)")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${HOST_BUILD} --target scaled_pictures windows_icon make-icons
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The native build in ${HOST_BUILD} could not draw the card pictures and the icon (see above)")
endif()
