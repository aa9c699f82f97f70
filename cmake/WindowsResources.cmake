# kestrel_windows_resources(TARGET), called where TARGET is made: the icon (IDI_ICON1) and the manifest
# (execution level "asInvoker") of app/, compiled into a Windows executable.
# The window uses it, and the Windows cross build compiles a test program
# with it to check both resources under Wine (tests/windows).
function(kestrel_windows_resources target)
  set(app ${PROJECT_SOURCE_DIR}/app)
  set(KESTREL_ICON_FILE ${app}/icons/kestrel.ico)
  set(KESTREL_MANIFEST_FILE ${app}/kestrel.manifest)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/kestrel.rc)
  configure_file(${app}/kestrel.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${KESTREL_ICON_FILE};${KESTREL_MANIFEST_FILE}")
  if(MSVC)
    # The linker merges it into the manifest it writes.
    target_sources(${target} PRIVATE ${KESTREL_MANIFEST_FILE})
  else()
    set_source_files_properties(${rc} PROPERTIES COMPILE_DEFINITIONS KESTREL_MANIFEST_RESOURCE)
  endif()
endfunction()
