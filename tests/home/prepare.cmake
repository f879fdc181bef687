# The tests' home, empty at the start of each run; the runtime folder is
# the user's alone, as Qt requires of it.
file(REMOVE_RECURSE "${HOME_FOLDER}")
foreach(folder home config data cache state runtime)
  file(MAKE_DIRECTORY "${HOME_FOLDER}/${folder}")
endforeach()
file(CHMOD "${HOME_FOLDER}/runtime" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
