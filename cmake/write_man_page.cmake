# Script mode: writes OUTPUT, the man page of PROGRAM, with HELP2MAN.
#   cmake -DPROGRAM=... -DHELP2MAN=... -DDESCRIPTION=... -DOUTPUT=... -P write_man_page.cmake
get_filename_component(name "${PROGRAM}" NAME)

execute_process(COMMAND "${PROGRAM}" --help
  OUTPUT_VARIABLE overview RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${name} --help failed: ${status}")
endif()

# The commands are the indented words under "commands:" in the overview.
string(REPLACE "\n" ";" overview_lines "${overview}")
set(commands)
set(in_commands FALSE)
foreach(line IN LISTS overview_lines)
  if(line MATCHES "^commands:")
    set(in_commands TRUE)
  elseif(in_commands AND line MATCHES "^  ([a-z][a-z-]*)( |$)")
    list(APPEND commands "${CMAKE_MATCH_1}")
  elseif(in_commands AND NOT line MATCHES "^ ")
    set(in_commands FALSE)
  endif()
endforeach()

# Roff takes a backslash as an escape and a leading dot or quote as a request.
function(roff_text text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(include_text "[COMMANDS]\n")
foreach(command IN LISTS commands)
  execute_process(COMMAND "${PROGRAM}" ${command} --help
    OUTPUT_VARIABLE help RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name} ${command} --help failed: ${status}")
  endif()
  roff_text("${help}" help)
  string(APPEND include_text ".SS ${command}\n.nf\n${help}.fi\n")
endforeach()
set(include_file "${OUTPUT}.include")
file(WRITE "${include_file}" "${include_text}")

execute_process(
  COMMAND "${HELP2MAN}" --no-info --section=1 "--name=${DESCRIPTION}"
          "--include=${include_file}" "--output=${OUTPUT}" "${PROGRAM}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "help2man failed for ${name}: ${status}")
endif()
