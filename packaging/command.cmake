# Install-time helpers. The commands in bin/: a shell script that starts a program by its path
# relative to the script's own folder, so that a staged or moved tree still
# works. Used at install time (the prefix is known only then) and by the
# tests.

# hangarix_shell_quote(OUT TEXT): TEXT as one single-quoted word of the
# shell, in which no character is interpreted.
function(hangarix_shell_quote out text)
  string(REPLACE "'" "'\\''" text "${text}")
  set(${out} "'${text}'" PARENT_SCOPE)
endfunction()

# hangarix_full_path(OUT PATH PREFIX): PATH as it is when absolute, below
# PREFIX otherwise (how install destinations are read).
function(hangarix_full_path out path prefix)
  if(NOT IS_ABSOLUTE "${path}")
    set(path "${prefix}/${path}")
  endif()
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

# hangarix_relative_path(OUT FROM_DIR TO PREFIX): the path from the folder
# FROM_DIR to TO; each may be absolute or relative to PREFIX.
function(hangarix_relative_path out from to prefix)
  hangarix_full_path(from "${from}" "${prefix}")
  hangarix_full_path(to "${to}" "${prefix}")
  file(RELATIVE_PATH relative "${from}" "${to}")
  set(${out} "${relative}" PARENT_SCOPE)
endfunction()

# hangarix_install_command(TEMPLATE WORK_DIR NAME PROGRAM BINDIR TARGET):
# installs the command NAME into BINDIR that starts the executable TARGET
# (each absolute or relative to CMAKE_INSTALL_PREFIX); PROGRAM names it in
# the script's comment. WORK_DIR holds the written script until it is
# installed.
function(hangarix_install_command template work_dir name program bindir target)
  hangarix_relative_path(relative "${bindir}" "${target}" "${CMAKE_INSTALL_PREFIX}")
  hangarix_shell_quote(PROGRAM_FROM_BINDIR "${relative}")
  set(PROGRAM "${program}")
  # One folder per destination: installs into several places may run at once.
  string(MD5 place "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}|${bindir}")
  set(script "${work_dir}/${place}/${name}")
  configure_file("${template}" "${script}" @ONLY)
  hangarix_full_path(destination "${bindir}" "${CMAKE_INSTALL_PREFIX}")
  file(INSTALL DESTINATION "${destination}" TYPE PROGRAM FILES "${script}")
  # file(INSTALL) notes the file in this function's scope only: hand it on,
  # so that install_manifest.txt lists the command and an installation can
  # be undone from it.
  set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()

# hangarix_make_folders(FOLDER...): makes each folder (absolute or relative
# to CMAKE_INSTALL_PREFIX, below DESTDIR) and every missing folder above it
# with mode 0755 whatever the umask. Folders already there are left alone,
# except below a DESTDIR: a staged tree is all the package's (CPack makes its
# prefix folder itself, with the umask), so there every folder on the way is
# set.
function(hangarix_make_folders)
  set(staging "$ENV{DESTDIR}")
  string(REGEX REPLACE "/+$" "" staging "${staging}")
  foreach(folder IN LISTS ARGN)
    hangarix_full_path(folder "${folder}" "${CMAKE_INSTALL_PREFIX}")
    set(folder "${staging}${folder}")
    set(to_set "")
    while(NOT folder STREQUAL "/" AND NOT folder STREQUAL "")
      if(staging AND folder STREQUAL staging)
        break()
      endif()
      if(IS_DIRECTORY "${folder}" AND NOT staging)
        break()
      endif()
      list(PREPEND to_set "${folder}")
      get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
    foreach(made IN LISTS to_set)
      file(MAKE_DIRECTORY "${made}")
      file(CHMOD "${made}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                                       GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endforeach()
  endforeach()
endfunction()
