# Script mode: writes OUTPUT, the man page of PROGRAM, with HELP2MAN.
#   cmake -DPROGRAM=... -DHELP2MAN=... -DDESCRIPTION=... -DOUTPUT=... -P write_man_page.cmake
cmake_policy(SET CMP0054 NEW)
get_filename_component(name "${PROGRAM}" NAME)

execute_process(COMMAND "${PROGRAM}" --help
  OUTPUT_VARIABLE overview RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${name} --help failed: ${status}")
endif()

# Roff takes a backslash as an escape and a leading dot or quote as a request;
# help2man takes a line that starts with "[" or "/" in its include file as
# the start of a section or a pattern. "\&" in front keeps all of them text.
function(roff_text text out)
  string(REPLACE "@KESTREL_LB@" "[" text "${text}")
  string(REPLACE "@KESTREL_RB@" "]" text "${text}")
  string(REPLACE "@KESTREL_SC@" ";" text "${text}")
  string(REPLACE "\\" "\\e" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'[/])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The overview is read into a synopsis (its "usage:" lines), the list of
# commands (the indented entries under "commands:": a name with its
# arguments and the description on the lines below, or a name and its
# description on one line) and the paragraphs after the list. Left to
# help2man, the list would run into one paragraph with the usage.
# A CMake list does not split inside square brackets, and the usage is full
# of them: they travel as stand-ins and come back in roff_text.
string(REPLACE "[" "@KESTREL_LB@" overview "${overview}")
string(REPLACE "]" "@KESTREL_RB@" overview "${overview}")
string(REPLACE ";" "@KESTREL_SC@" overview "${overview}")
string(REPLACE "\n" ";" overview_lines "${overview}")
set(commands)
set(synopsis "")
set(command_list "")
set(rest "")
set(state IN_USAGE)
set(entry_name "")
macro(end_entry)
  if(NOT entry_name STREQUAL "")
    roff_text("${entry_text}" entry_text)
    roff_text("${entry_more}" entry_more)
    string(APPEND command_list ".TP\n.B ${entry_name}\n")
    if(entry_more STREQUAL "")
      string(APPEND command_list "${entry_text}\n")
    elseif(entry_text STREQUAL "")
      string(APPEND command_list "${entry_more}\n")
    else()
      string(APPEND command_list "${entry_text}\n.br\n${entry_more}\n")
    endif()
  endif()
  set(entry_name "")
  set(entry_text "")
  set(entry_more "")
endmacro()
foreach(line IN LISTS overview_lines)
  if(state STREQUAL "IN_USAGE" AND line MATCHES "^(usage:)? +(${name}.*)$")
    roff_text("${CMAKE_MATCH_2}" usage_line)
    string(APPEND synopsis "${usage_line}\n.br\n")
  elseif(line MATCHES "^commands:")
    set(state IN_COMMANDS)
  elseif(state STREQUAL "IN_COMMANDS" AND line MATCHES "^  ([a-z][a-z-]*) *(.*)$")
    end_entry()
    set(entry_name "${CMAKE_MATCH_1}")
    string(STRIP "${CMAKE_MATCH_2}" entry_text)
    list(APPEND commands "${entry_name}")
  elseif(state STREQUAL "IN_COMMANDS" AND line MATCHES "^    +(.*)$")
    string(STRIP "${entry_more} ${CMAKE_MATCH_1}" entry_more)
  elseif(state STREQUAL "IN_COMMANDS" AND NOT line STREQUAL "")
    end_entry()
    set(state IN_REST)
    string(APPEND rest "${line}\n")
  elseif(state STREQUAL "IN_REST")
    string(APPEND rest "${line}\n")
  endif()
endforeach()
end_entry()
roff_text("${rest}" rest)
roff_text("${DESCRIPTION}" description_text)

set(include_text "[SYNOPSIS]\n${synopsis}\n")
string(APPEND include_text "[=DESCRIPTION]\n.B ${name}\n\\(em ${description_text}.\n")
if(NOT command_list STREQUAL "")
  string(APPEND include_text ".SS Commands\n${command_list}")
endif()
string(APPEND include_text ".PP\n.nf\n${rest}.fi\n\n")

# Each command's own --help becomes a subsection of COMMANDS.
string(APPEND include_text "[COMMANDS]\n")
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
