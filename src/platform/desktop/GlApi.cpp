/*
 * Fills one table of OpenGL ES function pointers, shared by the whole program, and builds shader
 * programs through it. LoadGl has to succeed with a context current before anything is called
 * through gl(), BuildProgram included, because the pointers are null until then.
 */
#include "platform/desktop/GlApi.h"

#include <SDL2/SDL.h>

#include <stdexcept>
#include <vector>

namespace platform::desktop {
namespace {

GlApi& Table() {
    static GlApi api;
    return api;
}

GLuint CompileShader(GLenum kind, const char* source, const char* name) {
    const GlApi& g = gl();
    GLuint shader = g.CreateShader(kind);
    g.ShaderSource(shader, 1, &source, nullptr);
    g.CompileShader(shader);
    GLint ok = 0;
    g.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        g.GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed byte, so that the log is a terminated string even when the driver
        // reports a length of 0.
        std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
        g.GetShaderInfoLog(shader, length, nullptr, log.data());
        g.DeleteShader(shader);
        throw std::runtime_error(std::string("shader ") + name +
                                 (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                                 " does not compile: " + log.data());
    }
    return shader;
}

}  // namespace

bool LoadGl(std::string& missing) {
    GlApi& api = Table();
#define GEARLOFT_GL_LOAD(type, name)                                      \
    api.name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name)); \
    if (!api.name) {                                                      \
        missing = "gl" #name;                                             \
        return false;                                                     \
    }
    // Expands to one lookup and one check per listed function. The first failure returns at once,
    // with the entries before it filled and those after it untouched.
    GEARLOFT_GL_FUNCTIONS(GEARLOFT_GL_LOAD)
#undef GEARLOFT_GL_LOAD
    return true;
}

const GlApi& gl() {
    return Table();
}

GLuint BuildProgram(const char* vertexSource, const char* fragmentSource, const char* name) {
    const GlApi& g = gl();
    GLuint vs = CompileShader(GL_VERTEX_SHADER, vertexSource, name);
    GLuint fs = CompileShader(GL_FRAGMENT_SHADER, fragmentSource, name);
    GLuint program = g.CreateProgram();
    g.AttachShader(program, vs);
    g.AttachShader(program, fs);
    g.LinkProgram(program);
    // Deleting an attached shader only marks it: GL keeps it until the program goes, so
    // DeleteProgram below releases the shaders too.
    g.DeleteShader(vs);
    g.DeleteShader(fs);
    GLint ok = 0;
    g.GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        g.GetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
        g.GetProgramInfoLog(program, length, nullptr, log.data());
        g.DeleteProgram(program);
        throw std::runtime_error(std::string("shader ") + name + " does not link: " + log.data());
    }
    return program;
}

}  // namespace platform::desktop
