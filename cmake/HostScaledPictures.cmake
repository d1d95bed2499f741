# cmake -DSOURCE_DIR=… -DHOST_BUILD=… -P HostScaledPictures.cmake
# Run by the Windows build: brings CardFaces.dll's pictures up to date in the native build tree,
# configuring that tree first if it is new, as only the native build has the card library's
# drawing code (Qt).
if(NOT EXISTS ${HOST_BUILD}/CMakeCache.txt)
  message(STATUS "Configuring the native build in ${HOST_BUILD}, whose card library draws the pictures")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${HOST_BUILD} -DCMAKE_BUILD_TYPE=RelWithDebInfo
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "The native build in ${HOST_BUILD} could not be configured (see above)")
  endif()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${HOST_BUILD} --target scaled_pictures RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The native build in ${HOST_BUILD} could not render the card pictures (see above)")
endif()
