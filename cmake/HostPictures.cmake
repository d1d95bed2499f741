# The Windows and browser builds' pictures come from the native build (Qt), which they have no
# toolkit to draw with: the card pictures (its scaled_pictures target), the Windows program's icon
# (its windows_icon target) and the icon drawer, which the page's build runs for its own sizes
# (make-icons). It is configured if it is not yet, and brought up to date first.
set(GAPJACK_HOST_BUILD ${PROJECT_SOURCE_DIR}/build CACHE PATH
  "The native (Linux, Qt) build tree that draws the card pictures of CardFaces.dll and the program's icon")
set(GAPJACK_SCALED_PICTURES_DIR ${GAPJACK_HOST_BUILD}/scaled-pictures)
set(GAPJACK_WINDOWS_ICON ${GAPJACK_HOST_BUILD}/windows-icon/gapjack.ico)
set(GAPJACK_MAKE_ICONS ${GAPJACK_HOST_BUILD}/assets/make-icons)
add_custom_target(host_pictures ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DHOST_BUILD=${GAPJACK_HOST_BUILD}
          -P ${PROJECT_SOURCE_DIR}/cmake/HostPicturesBuild.cmake
  BYPRODUCTS ${GAPJACK_SCALED_PICTURES_DIR}/CardPictures.rc ${GAPJACK_WINDOWS_ICON} ${GAPJACK_MAKE_ICONS}
  COMMENT "Bringing the card pictures and the icon up to date in ${GAPJACK_HOST_BUILD}"
  VERBATIM)
