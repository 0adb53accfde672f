#pragma once
// Included before every source of the browser build (src/platform/web/WebBuild.cmake): what its C++
// library (libc++ 14) lacks of what the game uses. std::to_chars of a float, the shortest text that
// reads back as the same float, is written here with printf's %g at growing precision;
// std::bit_cast is the compiler's own builtin. GCC's two-vector shuffle (the desktop's CPU compose
// path, which a GPU never takes) is spelled out element by element.
#include <bit>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace std {

inline to_chars_result to_chars(char* first, char* last, float value) {
    char text[32];
    int length = 0;
    for (int precision = 1; precision <= 9; ++precision) {
        length = std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    if (length < 0 || length > last - first) return {last, errc::value_too_large};
    std::memcpy(first, text, static_cast<size_t>(length));
    return {first + length, errc{}};
}

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

}  // namespace std

template <class Vector>
inline Vector __builtin_shuffle(Vector a, Vector b, Vector mask) {
    constexpr int lanes = static_cast<int>(sizeof(Vector) / sizeof(a[0]));
    Vector out{};
    for (int i = 0; i < lanes; ++i) {
        const int pick = static_cast<int>(mask[i]) % (2 * lanes);
        out[i] = pick < lanes ? a[pick] : b[pick - lanes];
    }
    return out;
}
