# lumavek_targets_below(DIR OUT): every target made in DIR and the folders
# below it. lumavek_compiled_targets_below(DIR OUT): those that compile
# sources (no custom or interface targets).
function(lumavek_targets_below dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    lumavek_targets_below("${sub}" more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} "${targets}" PARENT_SCOPE)
endfunction()

function(lumavek_compiled_targets_below dir out)
  lumavek_targets_below("${dir}" targets)
  set(compiled "")
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      list(APPEND compiled ${t})
    endif()
  endforeach()
  set(${out} "${compiled}" PARENT_SCOPE)
endfunction()
