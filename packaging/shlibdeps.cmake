# Run by cpack (as its project configuration file) before it builds the
# package: appends the shared libraries the programs need, as dpkg-shlibdeps
# finds them, to the package's Depends. The programs are read where the
# build made them; the package holds the same files, stripped.
#   HANGARIX_SHLIBDEPS_PROGRAMS  the programs
#   HANGARIX_SHLIBDEPS_DIR       a folder to work in
if(NOT CPACK_GENERATOR STREQUAL "DEB" OR HANGARIX_SHLIBDEPS_DONE)
  return()
endif()
set(HANGARIX_SHLIBDEPS_DONE TRUE)

find_program(DPKG_SHLIBDEPS dpkg-shlibdeps REQUIRED)
# dpkg-shlibdeps reads the package's name from a debian/control.
file(MAKE_DIRECTORY "${HANGARIX_SHLIBDEPS_DIR}/debian")
file(WRITE "${HANGARIX_SHLIBDEPS_DIR}/debian/control"
     "Source: ${CPACK_PACKAGE_NAME}\n\nPackage: ${CPACK_PACKAGE_NAME}\nArchitecture: any\n")
execute_process(
  COMMAND "${DPKG_SHLIBDEPS}" -O ${HANGARIX_SHLIBDEPS_PROGRAMS}
  WORKING_DIRECTORY "${HANGARIX_SHLIBDEPS_DIR}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0 OR NOT output MATCHES "^shlibs:Depends=(.+)$")
  message(FATAL_ERROR "dpkg-shlibdeps found no dependencies (${status}):\n${output}\n${errors}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${CMAKE_MATCH_1}")
