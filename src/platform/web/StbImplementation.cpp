// The PNG reader and writer of stb, compiled once for the browser build (the desktop links Debian's
// compiled libstb instead).
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#include <stb_image_write.h>
