# cmake -DPROGRAM_FOLDER=… -DICON=… -DWXS=… -DOUTPUT_DIR=… -DBASE_NAME=gapjack-<version> -P WindowsPackages.cmake
# Makes the Windows installer, <base name>-x64.msi, and the zip for players who do not install,
# <base name>-windows-x64.zip, in the output folder, from the program, its card library and the
# help page in the program's folder. Run by the windows_packages target and by the install test.
foreach(file gapjack.exe CardFaces.dll index.htm)
  if(NOT EXISTS ${PROGRAM_FOLDER}/${file})
    message(FATAL_ERROR "${PROGRAM_FOLDER} has no ${file}: build the Windows program first")
  endif()
endforeach()
find_program(WIXL wixl)
if(NOT WIXL)
  message(FATAL_ERROR "wixl, which makes the installer, is missing: apt-get install wixl")
endif()

# wixl takes the files by paths relative to where it runs: the three in a folder named as the one
# they are installed in, which the zip holds as well, so unpacking it makes that one folder.
set(stage ${OUTPUT_DIR}/windows-package-files)
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage}/Gapjack)
file(COPY ${PROGRAM_FOLDER}/gapjack.exe ${PROGRAM_FOLDER}/CardFaces.dll ${PROGRAM_FOLDER}/index.htm
     DESTINATION ${stage}/Gapjack)
file(COPY_FILE ${ICON} ${stage}/gapjack.ico)
file(COPY_FILE ${WXS} ${stage}/Gapjack.wxs)

set(msi ${OUTPUT_DIR}/${BASE_NAME}-x64.msi)
set(zip ${OUTPUT_DIR}/${BASE_NAME}-windows-x64.zip)
file(REMOVE ${msi} ${zip})
execute_process(COMMAND ${WIXL} --arch x64 --output ${msi} Gapjack.wxs
                WORKING_DIRECTORY ${stage} RESULT_VARIABLE failed)
if(failed OR NOT EXISTS ${msi})
  message(FATAL_ERROR "wixl could not make ${msi} (see above)")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip Gapjack/gapjack.exe Gapjack/CardFaces.dll Gapjack/index.htm
                WORKING_DIRECTORY ${stage} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "could not make ${zip} (see above)")
endif()
file(REMOVE_RECURSE ${stage})
message(STATUS "Made ${msi} and ${zip}")
