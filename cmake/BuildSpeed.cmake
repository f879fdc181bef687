# How fast the tree builds, apart from what it builds: included from the top
# while LUMAVEK_BUILD_SPEED is on (the default). Without it the build makes
# the same programs, only slower, so the folders' own files show the
# structure alone.

# Line tables are all a backtrace needs: the full debug information of
# RelWithDebInfo made the compiler spend a third of its time on variable
# locations nobody reads, and the packaged programs are stripped anyway.
add_compile_options("$<$<CONFIG:RelWithDebInfo>:-g1>")

# GCC collects its garbage each time its heap has grown by a third past a
# small minimum, sized for the machines of long ago: on the largest sources
# (the test programs, the sanitizer build) that was a tenth of the compile
# time. It now waits until the heap holds a gigabyte; only the compiler's
# memory use changes, not the code it writes.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(--param=ggc-min-expand=100 --param=ggc-min-heapsize=1048576)
endif()

# GNU gold links the same programs as the default linker in a fifth of the
# time; with thirty programs (most of them tests) that is a fair part of a
# build. Where it is missing the default linker stays.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=gold LUMAVEK_LINKER_GOLD)
if(LUMAVEK_LINKER_GOLD AND NOT LUMAVEK_FUZZ)
  add_link_options(-fuse-ld=gold)
endif()

# The rest concerns targets, so it runs once every folder has made its own.
function(lumavek_tune_build)
  set(release_config "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
  # Code that only runs at build time (the picture tool) is compiled with
  # light optimisation and no debug information: it spends its time in the
  # libraries it calls, which keep their own flags and line tables, and
  # compiles in half the time.
  if(EXISTS "${PROJECT_SOURCE_DIR}/tools/pictures" AND NOT LUMAVEK_CALC_ONLY)
    lumavek_compiled_targets_below("${PROJECT_SOURCE_DIR}/tools/pictures" targets)
    foreach(t IN LISTS targets)
      target_compile_options(${t} PRIVATE "$<${release_config}:-O1>" "$<${release_config}:-g0>")
    endforeach()
  endif()
  # The test programs' own code is not optimised at all: optimising their
  # assertion macros was most of their compile time, and their run time is
  # spent in the libraries they test. Fortified functions need optimisation;
  # the tests ship nowhere, so they go without.
  lumavek_compiled_targets_below("${PROJECT_SOURCE_DIR}/tests" targets)
  foreach(t IN LISTS targets)
    target_compile_options(${t} PRIVATE "$<${release_config}:-O0>" "$<${release_config}:-g0>"
                                        "$<${release_config}:-U_FORTIFY_SOURCE>")
  endforeach()

  # Unity builds: each of these compiles as one source (or a few), so that
  # the Qt, QtTest and GoogleTest headers are read and their templates
  # instantiated once instead of once per file: the libraries of windows
  # and the test programs that hold many classes ("one program of one
  # source" in their folders). The sources that need moc include its output
  # at their ends. The build has enough other work to keep a second core
  # busy meanwhile.
  foreach(t common forms lumavek_ui hangarix_ui window_tests launcher_tests calc_tests command_line_tests chart_tests)
    if(TARGET ${t})
      set_target_properties(${t} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
    endif()
  endforeach()
  if(TARGET lumavek_pictures)
    set_target_properties(lumavek_pictures PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 5)
  endif()
endfunction()
cmake_language(DEFER CALL lumavek_tune_build)
