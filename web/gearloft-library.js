// Part of gearloft.js (emcc --js-library): the library functions of Emscripten that SDL2's browser
// audio calls by name, which the linker cannot see are needed.
mergeInto(LibraryManager.library, {
  gearloft_sdl_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
  gearloft_sdl_needs: function () {},
});
