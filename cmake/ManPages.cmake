# Man pages for the command-line programs, made at build time by help2man from
# the programs' own --help and --version, so they never drift from what the
# programs say. Each command's own --help becomes a subsection of COMMANDS.
include(GNUInstallDirs)
find_program(KESTREL_HELP2MAN help2man)
if(NOT KESTREL_HELP2MAN)
  message(STATUS "help2man not found: no man pages (scripts/deps.sh installs it)")
endif()

# kestrel_man_page(TARGET "one-line description" [COMPONENT])
function(kestrel_man_page target description)
  set(component kestrel)
  if(ARGC GREATER 2)
    set(component "${ARGV2}")
  endif()
  # A cross build cannot run the program to ask it for its --help.
  if(NOT KESTREL_HELP2MAN OR CMAKE_CROSSCOMPILING)
    return()
  endif()
  set(page "${CMAKE_CURRENT_BINARY_DIR}/${target}.1")
  add_custom_command(
    OUTPUT "${page}"
    COMMAND ${CMAKE_COMMAND}
            -DPROGRAM=$<TARGET_FILE:${target}>
            -DHELP2MAN=${KESTREL_HELP2MAN}
            -DDESCRIPTION=${description}
            -DOUTPUT=${page}
            -P "${PROJECT_SOURCE_DIR}/cmake/write_man_page.cmake"
    DEPENDS ${target} "${PROJECT_SOURCE_DIR}/cmake/write_man_page.cmake"
    COMMENT "Writing the man page of ${target}"
    VERBATIM)
  add_custom_target(${target}_man_page ALL DEPENDS "${page}")
  # A build of the programs alone (scripts/run builds only those) has no page
  # yet; the install then writes it from the program it installs.
  install(CODE "if(NOT EXISTS \"${page}\")
    execute_process(COMMAND \"${CMAKE_COMMAND}\" \"-DPROGRAM=$<TARGET_FILE:${target}>\"
      \"-DHELP2MAN=${KESTREL_HELP2MAN}\" \"-DDESCRIPTION=${description}\" \"-DOUTPUT=${page}\"
      -P \"${PROJECT_SOURCE_DIR}/cmake/write_man_page.cmake\" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR \"cannot write the man page of ${target}\")
    endif()
  endif()" COMPONENT ${component})
  kestrel_install_man_page("${page}" ${component})
endfunction()

# Installs PAGE compressed, as Debian's policy asks and man reads.
function(kestrel_install_man_page page component)
  install(CODE "execute_process(COMMAND gzip -9nkf \"${page}\" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR \"cannot compress ${page}\")
    endif()" COMPONENT ${component})
  install(FILES "${page}.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${component})
endfunction()
