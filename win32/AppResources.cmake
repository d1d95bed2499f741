# gapjack_add_app_resources(target): gives a Windows program Gapjack's icon, drawn by the native
# build (GAPJACK_WINDOWS_ICON, cmake/HostPictures.cmake), and its version resource.

# Version resources count in four numbers, 2.0 being 2.0.0.0.
set(version_numbers ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0)
set(version_text ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0)
set(app_resources ${CMAKE_CURRENT_BINARY_DIR}/AppResources.rc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/AppResources.rc.in ${app_resources} @ONLY)
# Targets in other folders call the function, which sees their variables, not these.
set_property(GLOBAL PROPERTY GAPJACK_APP_RESOURCES ${app_resources})

function(gapjack_add_app_resources target)
  get_property(app_resources GLOBAL PROPERTY GAPJACK_APP_RESOURCES)
  target_sources(${target} PRIVATE ${app_resources})
  # The resource compiler reads the icon file, which the native build may draw anew.
  set_source_files_properties(${app_resources} TARGET_DIRECTORY ${target}
    PROPERTIES OBJECT_DEPENDS ${GAPJACK_WINDOWS_ICON})
  add_dependencies(${target} host_pictures)
endfunction()
