# The commands in bin/ start their program for every way the folders may be
# given: relative to the prefix or absolute, and with names full of what the
# shell would otherwise interpret.
#   cmake -DPACKAGING=<packaging folder> -DSCRATCH=<empty folder> -P command_test.cmake
include("${PACKAGING}/command.cmake")
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}/elsewhere")

set_property(GLOBAL PROPERTY failures 0)
function(fail text)
  message(SEND_ERROR "FAIL: ${text}")
  get_property(failures GLOBAL PROPERTY failures)
  math(EXPR failures "${failures} + 1")
  set_property(GLOBAL PROPERTY failures ${failures})
endfunction()

# check(NAME INDEX BINDIR PROGRAM): each folder relative to the case's prefix
# or absolute (@ABS@ stands for a folder outside the prefix).
function(check name index bindir program)
  set(root "${SCRATCH}/${index}")
  string(REPLACE "@ABS@" "${root}/abs" bindir "${bindir}")
  string(REPLACE "@ABS@" "${root}/abs" program "${program}")
  set(CMAKE_INSTALL_PREFIX "${root}/prefix")

  # The program: a stand-in that tells where it is and what it was given.
  hangarix_full_path(program_file "${program}" "${CMAKE_INSTALL_PREFIX}")
  get_filename_component(program_dir "${program_file}" DIRECTORY)
  file(MAKE_DIRECTORY "${program_dir}")
  file(WRITE "${program_file}" "#!/bin/sh\nreadlink -f \"$0\"\nprintf '%s\\n' \"$#\" \"$@\"\n")
  file(CHMOD "${program_file}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

  set(CMAKE_INSTALL_MANIFEST_FILES "")
  hangarix_install_command("${PACKAGING}/command.in" "${root}/work" probe Probe "${bindir}" "${program}")
  hangarix_full_path(command "${bindir}/probe" "${CMAKE_INSTALL_PREFIX}")
  if(NOT EXISTS "${command}")
    fail("${name}: no command ${command}")
    return()
  endif()
  # install_manifest.txt lists it, so that an installation can be undone.
  if(NOT CMAKE_INSTALL_MANIFEST_FILES STREQUAL command)
    fail("${name}: the install manifest holds \"${CMAKE_INSTALL_MANIFEST_FILES}\", not ${command}")
  endif()
  execute_process(COMMAND "${command}" "a b" "'" "$(x)"
                  WORKING_DIRECTORY "${SCRATCH}/elsewhere"
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  file(REAL_PATH "${program_file}" real_program)
  set(want "${real_program}\n3\na b\n'\n$(x)\n")
  if(NOT status EQUAL 0 OR NOT out STREQUAL want)
    fail("${name}: the command gave ${status}\n${out}${err}\ninstead of\n${want}")
  endif()
endfunction()

# (No backslash or semicolon: CMake itself takes them for a separator.)
set(hostile [=[lib/$(touch ../PWNED)/`touch ../PWNED`/it's "$HOME" * ? & x > y]=])
check("relative" 1 "bin" "lib/hangarix/4/Lumavek")
check("absolute libdir" 2 "bin" "@ABS@/opt/lib/hangarix/4/Lumavek")
check("absolute bindir" 3 "@ABS@/opt/bin" "lib/hangarix/Hangarix")
check("both absolute" 4 "@ABS@/opt/bin" "@ABS@/opt/lib/hangarix/Hangarix")
check("deeper bindir" 5 "usr/local/bin" "lib/hangarix/Hangarix")
check("hostile libdir" 6 "bin" "${hostile}/hangarix/4/Lumavek")
check("hostile absolute bindir" 7 "@ABS@/${hostile}/bin" "lib/hangarix/Hangarix")

# The commands ran from elsewhere/: what a name might run lands beside it.
if(EXISTS "${SCRATCH}/PWNED")
  fail("a folder name ran as a command")
endif()
get_property(failures GLOBAL PROPERTY failures)
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} command(s) wrong")
endif()
message(STATUS "Every command starts its program.")
