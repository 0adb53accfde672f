# Collects the .cpp files below the given folders (relative to the project root) into VAR.
# New files are picked up at the next build without editing any CMakeLists.
function(gearloft_sources VAR)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${GEARLOFT_ROOT}/${dir}/*.cpp)
    list(APPEND result ${found})
  endforeach()
  list(SORT result)
  set(${VAR} ${result} PARENT_SCOPE)
endfunction()
