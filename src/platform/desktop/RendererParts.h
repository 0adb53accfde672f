#pragma once
// The pieces the renderer is made of (private to the renderer's .cpp files): textures for sprites
// and strings, the interface batcher, the mesh cache and the world pass.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/desktop/Fonts.h"
#include "platform/desktop/GlApi.h"
#include "platform/desktop/Renderer.h"
#include "platform/desktop/SpriteGenerator.h"
#include "platform/engine/Math.h"

namespace engine {
class Mesh;
class Material;
class MeshRenderer;
}  // namespace engine

namespace platform::desktop {

GLuint UploadTexture(const Bitmap& bitmap);

struct TextTexture {
    GLuint texture = 0;
    int width = 0, height = 0;  // pixels
    float advancePerUnit = 0;   // shaped advance width in canvas units at size 1
    long lastUsed = 0;
};

// Generated sprites and rasterised strings, kept while they are used.
class TextureCache {
public:
    TextureCache(FontSet& fonts) : fonts_(fonts), generator_(fonts) {}
    ~TextureCache();
    void Init();

    GLuint white() const { return white_; }
    GLuint particle() const { return particle_; }
    GLuint Sprite(const engine::Sprite& sprite);
    const TextTexture& Text(Face face, const std::string& text, int pixelSize, bool bold, bool italic);
    // Drops strings not drawn for a while once there are many.
    void EndFrame(long frame);

    int textCount() const { return static_cast<int>(text_.size()); }
    int spriteCount() const { return static_cast<int>(sprites_.size()); }

private:
    FontSet& fonts_;
    SpriteGenerator generator_;
    GLuint white_ = 0, particle_ = 0;
    std::unordered_map<std::string, GLuint> sprites_;
    std::unordered_map<std::string, TextTexture> text_;
    long frame_ = 0;
};

// One interface vertex: canvas position, texture coordinate, colour, clip rectangle, texture slot.
struct UiVertex {
    float x, y, u, v;
    std::uint8_t r, g, b, a;
    float clipX0, clipY0, clipX1, clipY1;
    float slot;
};

// Triangles of the interface in drawing order, in as few draw calls as the texture slots allow.
class UiBatch {
public:
    static constexpr int kSlots = 8;
    void Init();
    void Destroy();
    void Begin(engine::Rect clip);
    void SetClip(const engine::Rect* clip);
    // A triangle fan (convex polygon) with one texture and colour.
    void Fan(GLuint texture, const engine::Vector2* points, const engine::Vector2* uvs, int count, engine::Color color);
    void Quad(GLuint texture, engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
              engine::Rect uv, engine::Color color);
    // Draws what was added; `canvasSize` maps canvas units to the frame.
    int Flush(engine::Vector2 canvasSize);
    size_t vertexCount() const { return vertices_.size(); }

private:
    struct Call {
        size_t first = 0, count = 0;
        GLuint textures[kSlots] = {};
        int used = 0;
    };
    float SlotFor(GLuint texture);
    std::vector<UiVertex> vertices_;
    std::vector<Call> calls_;
    float clip_[4] = {};
    GLuint program_ = 0, vao_ = 0, vbo_ = 0;
    GLint canvasSizeLocation_ = -1;
    size_t capacity_ = 0;
};

// Meshes uploaded once and kept while their owner lives.
class MeshCache {
public:
    struct Entry {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
        std::weak_ptr<engine::Mesh> owner;
        const void* verticesData = nullptr;
        size_t vertexCount = 0, indexTotal = 0;
        float noiseScale = 1;
        long lastUsed = 0;
    };
    ~MeshCache();
    const Entry* Get(const std::shared_ptr<engine::Mesh>& mesh, long frame);
    void EndFrame(long frame);

private:
    void Upload(const engine::Mesh& mesh, Entry& e);
    std::unordered_map<const engine::Mesh*, Entry> entries_;
};

// The 3D pass: every camera's view of the meshes, then world particles as flat sprites.
class WorldPass {
public:
    void Init();
    void Destroy();
    // Draws all cameras into the frame (`width` x `height` pixels). Adds to `stats`.
    void Draw(int width, int height, long frame, RenderStats& stats);
    // Particles of effects outside canvases, seen by the main camera, as interface triangles.
    void AddWorldParticles(UiBatch& batch, GLuint texture, RenderStats& stats);
    void EndFrame(long frame) { meshes_.EndFrame(frame); }

private:
    GLuint program_ = 0;
    MeshCache meshes_;
    struct Uniforms {
        GLint model, viewProj, normalMatrix, mode, color, cutoff, heightRange, noiseScale, lightDir, lightColor,
            lightCount, ambient, cameraPos;
    } u_{};
};

// Particles of one effect at its current time, as discs in the effect's own plane.
struct ParticleSprite {
    engine::Vector2 offset;  // from the effect's origin, in its units
    float size;
    engine::Color color;
};
std::vector<ParticleSprite> ParticlesOf(const engine::ParticleSystem& system);

}  // namespace platform::desktop
