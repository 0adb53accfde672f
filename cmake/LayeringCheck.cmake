# The game code and the engine runtime must build without SDL, OpenGL, SQLite or HTTP headers.
# Two checks keep it so: no such include in their sources, and no such library among their
# link dependencies (which would put the headers on their include path).
function(gearloft_check_layering)
  set(forbidden_includes "SDL|GL/|GLES|EGL/|sqlite3|curl/|httplib")
  foreach(dir core app gameplay boosts store localization services camera analytics debug content
              platform/engine platform/ui platform/world platform/tween platform/storage
              platform/json platform/clock platform/sdk platform/headless platform/harness)
    file(GLOB_RECURSE files ${GEARLOFT_ROOT}/src/${dir}/*.h ${GEARLOFT_ROOT}/src/${dir}/*.cpp)
    foreach(f IN LISTS files)
      file(STRINGS ${f} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](${forbidden_includes})")
      if(hits)
        message(FATAL_ERROR "Layering: ${f} includes a platform library header (${hits}). "
                            "Only src/platform/desktop may do that.")
      endif()
    endforeach()
  endforeach()
  foreach(target IN LISTS ARGN)
    get_target_property(libs ${target} LINK_LIBRARIES)
    foreach(lib IN LISTS libs)
      if(lib MATCHES "SDL|OpenGL|GL::|EGL|SQLite|CURL|httplib|HTTPLIB")
        message(FATAL_ERROR "Layering: ${target} links ${lib}; only gearloft::desktop may.")
      endif()
    endforeach()
  endforeach()
endfunction()
