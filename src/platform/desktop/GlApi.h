/*
 * Keeps the wanted GL functions in one macro list and makes from it a struct of function pointers,
 * which the loader fills by walking the same list. Callers reach that struct through gl(), which
 * hands it out read-only. The order of use is to make a context current, call LoadGl, go on only
 * if it returns true, and then call through gl() or build programs. BuildProgram goes through the
 * same table, so it needs a loaded one too. There is one table for the program, not one per
 * context.
 */
#pragma once
// The OpenGL ES 3.0 functions the renderer uses, looked up through SDL_GL_GetProcAddress once a
// context exists (no link-time dependency on a GL library, so the same binary runs on GLX and EGL).
// Call as gl().DrawArrays(...).
#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>

#include <string>

namespace platform::desktop {

// One X(type, name) entry per function: the type is the pointer typedef from the GLES3 header, the
// name is the GL name without its prefix. LoadGl puts the prefix back, so X(PFNGLCLEARPROC, Clear)
// becomes the member Clear and a lookup of "glClear". Adding a function takes one line here, with
// a backslash at its end unless it is the last. Type and name have to match, since the address
// found is cast to the type without a check. Each entry is also a requirement: LoadGl fails where
// the lookup finds nothing, even if the function is not called.
#define GEARLOFT_GL_FUNCTIONS(X)                                                         \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                             \
    X(PFNGLATTACHSHADERPROC, AttachShader)                                               \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                                                   \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                                         \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                                       \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                                                 \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                                         \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)                                     \
    X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)                                         \
    X(PFNGLBUFFERDATAPROC, BufferData)                                                   \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                                             \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)                           \
    X(PFNGLCLEARPROC, Clear)                                                             \
    X(PFNGLCOLORMASKPROC, ColorMask)                                                     \
    X(PFNGLCLEARCOLORPROC, ClearColor)                                                   \
    X(PFNGLCLEARDEPTHFPROC, ClearDepthf)                                                 \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                                             \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                             \
    X(PFNGLCREATESHADERPROC, CreateShader)                                               \
    X(PFNGLCULLFACEPROC, CullFace)                                                       \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                             \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                                   \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                             \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)                                 \
    X(PFNGLDELETESHADERPROC, DeleteShader)                                               \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                                           \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                                   \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                                                     \
    X(PFNGLDEPTHMASKPROC, DepthMask)                                                     \
    X(PFNGLDISABLEPROC, Disable)                                                         \
    X(PFNGLDRAWARRAYSPROC, DrawArrays)                                                   \
    X(PFNGLDRAWELEMENTSPROC, DrawElements)                                               \
    X(PFNGLENABLEPROC, Enable)                                                           \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                         \
    X(PFNGLFINISHPROC, Finish)                                                           \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)                         \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)                               \
    X(PFNGLFRONTFACEPROC, FrontFace)                                                     \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                                                   \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                                         \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                                       \
    X(PFNGLGENTEXTURESPROC, GenTextures)                                                 \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                                         \
    X(PFNGLGETERRORPROC, GetError)                                                       \
    X(PFNGLGETFRAMEBUFFERATTACHMENTPARAMETERIVPROC, GetFramebufferAttachmentParameteriv) \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                                     \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                               \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                                       \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                                                 \
    X(PFNGLGETSTRINGPROC, GetString)                                                     \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                                   \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                                                 \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                                                 \
    X(PFNGLREADBUFFERPROC, ReadBuffer)                                                   \
    X(PFNGLREADPIXELSPROC, ReadPixels)                                                   \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)                                 \
    X(PFNGLSCISSORPROC, Scissor)                                                         \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                                               \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                                   \
    X(PFNGLTEXIMAGE3DPROC, TexImage3D)                                                   \
    X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                                             \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                                             \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                                                     \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                                                     \
    X(PFNGLUNIFORM1IVPROC, Uniform1iv)                                                   \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                                                     \
    X(PFNGLUNIFORM3FVPROC, Uniform3fv)                                                   \
    X(PFNGLUNIFORM4FVPROC, Uniform4fv)                                                   \
    X(PFNGLUNIFORMMATRIX3FVPROC, UniformMatrix3fv)                                       \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                                       \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                                                   \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                                 \
    X(PFNGLVIEWPORTPROC, Viewport)

// One pointer per list entry, so a call such as gl().Clear(mask) reads like the GL function
// itself. They all start as null, and LoadGl can stop halfway, so the table may be used only after
// it has returned true; a call through an entry that was not filled would jump to a null address.
struct GlApi {
// For the entry Clear this gives `PFNGLCLEARPROC Clear = nullptr;`. The null start matters only
// until loading, but it makes an unfilled entry recognisable.
#define GEARLOFT_GL_MEMBER(type, name) type name = nullptr;
    // The list puts nothing between its expansions, so a macro handed to it has to be complete in
    // itself: this one ends in a semicolon, the loader's in the closing brace of its check.
    GEARLOFT_GL_FUNCTIONS(GEARLOFT_GL_MEMBER)
#undef GEARLOFT_GL_MEMBER
};

// Looks every function up in the current context. Returns false and names the first missing
// one in `missing` when the driver lacks any.
bool LoadGl(std::string& missing);
// Gives the same table on every call and neither loads nor checks anything. The table is a static
// inside the source file, so the reference may be held across calls, as BuildProgram does; one
// taken before LoadGl sees the pointers once they are filled in.
const GlApi& gl();

// Compiles and links a program from ES 3.0 sources; throws std::runtime_error with the
// compiler's log when either fails.
GLuint BuildProgram(const char* vertexSource, const char* fragmentSource, const char* name);

}  // namespace platform::desktop
