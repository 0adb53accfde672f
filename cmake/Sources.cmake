# Collects the .cpp files below the given folders (relative to the project root) into VAR.
# New files are picked up at the next build without editing any CMakeLists.
function(gearloft_sources VAR)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${GEARLOFT_ROOT}/${dir}/*.cpp)
    list(APPEND result ${found})
  endforeach()
  list(SORT result)
  if(NOT result)
    # A library whose folders hold no sources yet still builds (as an empty archive).
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/empty_${VAR}.cpp)
    if(NOT EXISTS ${stub})
      file(WRITE ${stub} "// no sources yet\n")
    endif()
    set(result ${stub})
  endif()
  set(${VAR} ${result} PARENT_SCOPE)
endfunction()
