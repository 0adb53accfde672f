// Part of gearloft.js (emcc --js-library): the library functions of Emscripten that SDL2's browser
// audio calls by name, which the linker cannot see are needed; and the pixel ratio the game draws
// at.
mergeInto(LibraryManager.library, {
  gearloft_sdl_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
  gearloft_sdl_needs: function () {},
  // SDL sizes the canvas's pixels by this ratio (the window is made with high-DPI allowed). The
  // screen's own ratio, up to the page's cap (Module.gearloftPixelRatioCap, set by the page): a
  // phone at 3 would cost 2.25 times the pixels of 2 for a difference the eye hardly sees.
  emscripten_get_device_pixel_ratio__sig: 'd',
  emscripten_get_device_pixel_ratio: function () {
    const screen = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1;
    const cap = Module.gearloftPixelRatioCap > 0 ? Module.gearloftPixelRatioCap : screen;
    return Math.min(screen, cap);
  },
});
