# SPDX-License-Identifier: GPL-3.0-or-later
# The COMMANDS section of whirlan-convert(1): each command's own --help, its
# options as definition lists, so the page documents every option the
# program knows and never drifts from it. Run as a script:
#   cmake -DCONVERTER=... -DINCLUDE_IN=... -DINCLUDE_OUT=... -P ConverterCommandsPage.cmake
# INCLUDE_IN is the hand-written part of help2man's include file; the result
# is that part with the COMMANDS section appended.

# Text as roff takes it: backslashes and hyphens escaped, and a line that
# would start with a control character protected.
function(roff_text out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'[])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${CONVERTER} --help OUTPUT_VARIABLE overview RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${CONVERTER} --help failed")
endif()
# CMake's lists split at ";" except inside brackets: both stand in for
# themselves until the page is written.
string(REPLACE ";" "@SEMICOLON@" overview "${overview}")
string(REGEX MATCH "\nCommands:\n(  [^\n]*\n)+" listed "${overview}")
string(REGEX MATCHALL "\n  [a-z]+ " names "${listed}")

set(page "[COMMANDS]\n")
foreach(name ${names})
  string(STRIP "${name}" name)
  execute_process(COMMAND ${CONVERTER} ${name} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CONVERTER} ${name} --help failed")
  endif()
  string(REPLACE ";" "@SEMICOLON@" help "${help}")
  string(REPLACE "[" "@OPEN@" help "${help}")
  string(REPLACE "]" "@CLOSE@" help "${help}")
  # The machine that builds the page is not the reader's: the job counts it
  # finds there are left out.
  string(REGEX REPLACE ",[ \n]+here [0-9]+" "" help "${help}")
  string(REGEX REPLACE "\n+$" "" help "${help}")
  string(REPLACE "\n\n" ";" paragraphs "${help}")
  string(APPEND page ".SS ${name}\n")
  foreach(paragraph ${paragraphs})
    if(paragraph MATCHES "^Usage: ")
      string(REGEX REPLACE "^Usage: " "" paragraph "${paragraph}")
      roff_text(paragraph "${paragraph}")
      string(APPEND page ".PP\n${paragraph}\n")
    elseif(paragraph MATCHES "^Options:\n")
      # Qt lays out "  -o, --output <PATH>  Text" with the text's further
      # lines indented under it.
      string(REGEX REPLACE "^Options:\n" "" paragraph "${paragraph}")
      string(REGEX REPLACE "\n +([^- ])" " \\1" paragraph "${paragraph}")
      string(REPLACE "\n" ";" entries "${paragraph}")
      foreach(entry ${entries})
        string(REGEX MATCH "^ +([^<]*[^ <])( <([^>]*)>)?  +(.*)$" matched "${entry}")
        if(NOT matched)
          message(FATAL_ERROR "whirlan-convert ${name} --help: an option line Qt did not lay out: ${entry}")
        endif()
        set(names "${CMAKE_MATCH_1}")
        set(value "${CMAKE_MATCH_3}")
        set(text "${CMAKE_MATCH_4}")
        roff_text(names "${names}")
        roff_text(value "${value}")
        roff_text(text "${text}")
        if(NOT value STREQUAL "")
          string(APPEND page ".TP\n\\fB${names}\\fR \\fI${value}\\fR\n${text}\n")
        else()
          string(APPEND page ".TP\n\\fB${names}\\fR\n${text}\n")
        endif()
      endforeach()
    else()
      roff_text(paragraph "${paragraph}")
      string(APPEND page ".PP\n${paragraph}\n")
    endif()
  endforeach()
endforeach()

string(REPLACE "@SEMICOLON@" ";" page "${page}")
string(REPLACE "@OPEN@" "[" page "${page}")
string(REPLACE "@CLOSE@" "]" page "${page}")
file(READ ${INCLUDE_IN} hand_written)
file(WRITE ${INCLUDE_OUT} "${hand_written}${page}")
