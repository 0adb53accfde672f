# The browser build (Emscripten): the same game and platform libraries as the desktop, the desktop's
# SDL2 window, OpenGL ES 3 renderer (WebGL 2 here), SDL2_ttf text, SDL2_mixer sound and SQLite store,
# and the browser's own services from src/platform/web. The third-party libraries come prebuilt from
# scripts/web/third-party (GEARLOFT_WEB_PREFIX). The page (index.html, gearloft.js, gearloft.wasm,
# gearloft.data with the assets and fonts) is written to GEARLOFT_WEB_OUTPUT.
set(GEARLOFT_WEB_PREFIX "$ENV{HOME}/.cache/gearloft/web/prefix" CACHE PATH "The web third-party libraries")
set(GEARLOFT_WEB_OUTPUT "${GEARLOFT_ROOT}/build/web" CACHE PATH "Where the page is written")
if(NOT EXISTS "${GEARLOFT_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "The web libraries are not built in ${GEARLOFT_WEB_PREFIX}: run scripts/web/build")
endif()
list(PREPEND CMAKE_PREFIX_PATH "${GEARLOFT_WEB_PREFIX}")
list(PREPEND CMAKE_FIND_ROOT_PATH "${GEARLOFT_WEB_PREFIX}")

include(${GEARLOFT_ROOT}/cmake/Sources.cmake)

# What the browser build's C++ library lacks: <coroutine> under its own name, float to_chars.
include_directories(BEFORE SYSTEM ${GEARLOFT_ROOT}/src/platform/web/compat)
add_compile_options("SHELL:-include ${GEARLOFT_ROOT}/src/platform/web/compat/LibraryGaps.h")
# C++ exceptions are part of the game's error handling: on in every object and at the link. Routines
# hand control from an inner one to the one awaiting it by a tail call: WebAssembly's tail calls. Only
# those: clang 14 turns other calls into tail calls too and then frees the caller's stack before the
# callee reads an argument kept there (a Coin's text came out "0").
add_compile_options(-fexceptions -mtail-call -fno-optimize-sibling-calls)
add_link_options(-fexceptions -mtail-call)
# clang finds a few things g++ does not warn about in code shared with the desktop; they stay
# visible as warnings but do not stop the browser build.
target_compile_options(gearloft_warnings INTERFACE -Wno-error=unused-private-field
  -Wno-error=unused-lambda-capture -Wno-deprecated-experimental-coroutine)

# Header-only forms of the libraries the desktop takes from the system.
add_library(gearloft_web_fmt INTERFACE)
target_include_directories(gearloft_web_fmt SYSTEM INTERFACE ${GEARLOFT_WEB_PREFIX}/include)
target_compile_definitions(gearloft_web_fmt INTERFACE FMT_HEADER_ONLY)
add_library(fmt::fmt ALIAS gearloft_web_fmt)
add_library(gearloft_web_json INTERFACE)
target_include_directories(gearloft_web_json SYSTEM INTERFACE ${GEARLOFT_WEB_PREFIX}/include)
add_library(nlohmann_json::nlohmann_json ALIAS gearloft_web_json)
add_library(gearloft_web_stb INTERFACE)
target_include_directories(gearloft_web_stb SYSTEM INTERFACE ${GEARLOFT_WEB_PREFIX}/include/stb)
add_library(gearloft_web_sqlite STATIC IMPORTED)
set_target_properties(gearloft_web_sqlite PROPERTIES IMPORTED_LOCATION ${GEARLOFT_WEB_PREFIX}/lib/libsqlite3.a
  INTERFACE_INCLUDE_DIRECTORIES ${GEARLOFT_WEB_PREFIX}/include)
add_library(gearloft_web_zlib STATIC IMPORTED)
set_target_properties(gearloft_web_zlib PROPERTIES IMPORTED_LOCATION ${GEARLOFT_WEB_PREFIX}/lib/libz.a
  INTERFACE_INCLUDE_DIRECTORIES ${GEARLOFT_WEB_PREFIX}/include)
add_library(gearloft_web_media INTERFACE)
target_include_directories(gearloft_web_media SYSTEM INTERFACE ${GEARLOFT_WEB_PREFIX}/include
  ${GEARLOFT_WEB_PREFIX}/include/SDL2)
target_link_libraries(gearloft_web_media INTERFACE ${GEARLOFT_WEB_PREFIX}/lib/libSDL2_ttf.a
  ${GEARLOFT_WEB_PREFIX}/lib/libharfbuzz.a ${GEARLOFT_WEB_PREFIX}/lib/libfreetype.a
  ${GEARLOFT_WEB_PREFIX}/lib/libSDL2_mixer.a ${GEARLOFT_WEB_PREFIX}/lib/libSDL2.a
  ${GEARLOFT_WEB_PREFIX}/lib/libz.a)

# --- the same engine, platform interfaces and game as the desktop ---
gearloft_sources(PLATFORM_SOURCES
  src/platform/engine src/platform/ui src/platform/world src/platform/tween
  src/platform/storage src/platform/json src/platform/clock src/platform/sdk src/platform/headless
  src/platform/harness)
add_library(gearloft_platform STATIC ${PLATFORM_SOURCES})
target_include_directories(gearloft_platform PUBLIC ${GEARLOFT_ROOT}/src)
target_link_libraries(gearloft_platform PUBLIC fmt::fmt PRIVATE nlohmann_json::nlohmann_json gearloft_web_zlib
  gearloft_warnings)

gearloft_sources(GAME_SOURCES
  src/core src/app src/gameplay src/boosts src/store src/localization src/services
  src/camera src/analytics src/debug src/content)
add_library(gearloft_game STATIC ${GAME_SOURCES})
target_link_libraries(gearloft_game PUBLIC gearloft_platform PRIVATE nlohmann_json::nlohmann_json gearloft_warnings)
target_compile_definitions(gearloft_game PUBLIC GEARLOFT_VERSION="${PROJECT_VERSION}")

# --- the desktop implementations that serve the browser as they are ---
set(WEB_DESKTOP_PARTS AtlasPacker DesktopWindow Fonts FrameChanges FrameCompose FrameTimes GlApi HouseVideoOverlay
  JsonLinesAnalytics MemoryUse Renderer RendererUi RendererWorld SdlAudio SpriteGenerator SqliteBackups SqliteKeyValueStore
  VehicleIcons WindowFrontEnd WindowScreenCapture)
set(WEB_DESKTOP_SOURCES)
foreach(part IN LISTS WEB_DESKTOP_PARTS)
  list(APPEND WEB_DESKTOP_SOURCES ${GEARLOFT_ROOT}/src/platform/desktop/${part}.cpp)
endforeach()
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${GEARLOFT_ROOT}/src/platform/web/*.cpp)
add_executable(gearloft ${WEB_DESKTOP_SOURCES} ${WEB_SOURCES})
target_link_libraries(gearloft PRIVATE gearloft_game gearloft_web_media gearloft_web_sqlite gearloft_web_stb
  nlohmann_json::nlohmann_json gearloft_warnings)
target_compile_definitions(gearloft PRIVATE GEARLOFT_ASSETS_DIR="/assets")

# --- the page's files: fonts cut to the game's characters, the assets packed, our own page ---
set(WEB_FONTS ${CMAKE_CURRENT_BINARY_DIR}/fonts)
set(WEB_FONT_FILES ${WEB_FONTS}/NotoSans-Regular.ttf ${WEB_FONTS}/NotoSans-Bold.ttf
  ${WEB_FONTS}/NotoSansCJK-ja.otf ${WEB_FONTS}/NotoSansCJK-ko.otf ${WEB_FONTS}/NotoSansCJK-zh-Hans.otf
  ${WEB_FONTS}/NotoSansCJK-zh-Hant.otf ${WEB_FONTS}/FontAwesome.ttf ${WEB_FONTS}/Symbola.ttf)
file(GLOB_RECURSE WEB_TEXT_SOURCES CONFIGURE_DEPENDS ${GEARLOFT_ROOT}/src/*.cpp ${GEARLOFT_ROOT}/src/*.h
  ${GEARLOFT_ROOT}/assets/*)
add_custom_command(OUTPUT ${WEB_FONT_FILES}
  COMMAND ${GEARLOFT_ROOT}/scripts/web/fonts ${WEB_FONTS} ${GEARLOFT_ROOT}
  DEPENDS ${GEARLOFT_ROOT}/scripts/web/fonts ${WEB_TEXT_SOURCES}
  COMMENT "Cutting the fonts down to the game's characters")
add_custom_target(gearloft_web_fonts DEPENDS ${WEB_FONT_FILES})
add_dependencies(gearloft gearloft_web_fonts)

file(GLOB_RECURSE WEB_ASSETS CONFIGURE_DEPENDS ${GEARLOFT_ROOT}/assets/*)
set_property(TARGET gearloft APPEND PROPERTY LINK_DEPENDS ${WEB_ASSETS} ${WEB_FONT_FILES}
  ${GEARLOFT_ROOT}/web/gearloft-pre.js ${GEARLOFT_ROOT}/web/gearloft-library.js)
target_link_options(gearloft PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sFETCH=1 -sENVIRONMENT=web -sEXIT_RUNTIME=0
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=gearloft_sdl_needs
  "SHELL:--js-library ${GEARLOFT_ROOT}/web/gearloft-library.js"
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_free"
  "-sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString,FS,ENV"
  "SHELL:--pre-js ${GEARLOFT_ROOT}/web/gearloft-pre.js"
  "SHELL:--preload-file ${GEARLOFT_ROOT}/assets@/assets"
  "SHELL:--preload-file ${WEB_FONTS}@/assets/fonts")
set_target_properties(gearloft PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${GEARLOFT_WEB_OUTPUT})

# Our own page, its script and its manifest (full screen, portrait, once added to a home screen),
# copied whenever they change.
set(WEB_PAGE_FILES ${GEARLOFT_ROOT}/web/index.html ${GEARLOFT_ROOT}/web/gearloft-page.js
  ${GEARLOFT_ROOT}/web/manifest.webmanifest)
add_custom_target(gearloft_web_page ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${WEB_PAGE_FILES} ${GEARLOFT_WEB_OUTPUT}/
  DEPENDS ${WEB_PAGE_FILES})
