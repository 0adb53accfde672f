#pragma once
// The pieces the renderer is made of (private to the renderer's .cpp files): textures for sprites
// and strings, the interface batcher, the mesh cache and the world pass.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/desktop/AtlasPacker.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/FrameChanges.h"
#include "platform/desktop/GlApi.h"
#include "platform/desktop/Renderer.h"
#include "platform/desktop/SpriteGenerator.h"
#include "platform/engine/Math.h"
#include "platform/world/Mesh.h"

namespace engine {
class Mesh;
class Material;
class MeshRenderer;
}  // namespace engine

namespace platform::desktop {

GLuint UploadTexture(const Bitmap& bitmap);
// Every texel has full alpha.
bool FullyOpaque(const Bitmap& picture);
// The furthest a texel that is not fully clear lies from the picture's middle, in units of its
// width and height (texel centres at 0..1), plus two texels for filtering.
float ContentReach(const Bitmap& picture);
// That reach, and how far from the middle every texel has full alpha (less two texels).
struct Circles {
    float reach = 1.0f, solid = 0.0f;
};
Circles CirclesOf(const Bitmap& picture);

// A picture's place in a texture: the texture and the texture coordinates of its corners
// (u0, v0 the top-left; rows run down the texture).
struct Region {
    GLuint texture = 0;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    // Every texel of the picture has full alpha: a quad drawn from it at full alpha hides what lies below.
    bool opaque = false;
    // How far from the picture's middle (0..1 across it) a sample can be other than fully clear:
    // a turned disc reaches no corner of its square (0.5), a full picture its corners (0.71).
    float reach = 1.0f;
    // Within this of the middle every texel has full alpha (0 when that tells nothing).
    float solid = 0.0f;
    // Texture coordinates of a point given 0..1 across the picture.
    engine::Vector2 Map(engine::Vector2 uv) const { return {u0 + (u1 - u0) * uv.x, v0 + (v1 - v0) * uv.y}; }
};

// One texture page filled shelf by shelf (AtlasPacker); pictures keep a transparent gutter so
// filtering never reaches a neighbour.
class AtlasPage {
public:
    static constexpr int kSide = 2048;
    AtlasPage();
    ~AtlasPage();
    AtlasPage(const AtlasPage&) = delete;
    AtlasPage& operator=(const AtlasPage&) = delete;
    // Copies the picture in; false when it does not fit any more.
    bool Add(const Bitmap& picture, Region& out);
    // Empty and transparent again, for pictures to be placed anew.
    void Clear();
    GLuint texture() const { return texture_; }

private:
    GLuint texture_ = 0;
    AtlasPacker packer_{kSide};
};

struct TextTexture {
    Region region;
    int width = 0, height = 0;  // pixels
    float advancePerUnit = 0;   // shaped advance width in canvas units at size 1
    long lastUsed = 0;
    long texels = 0;  // taken in a page, gutter included (0 when in no page)
};

struct SpriteTexture {
    Region region;
    long lastUsed = 0;
    long texels = 0;
};

// Generated sprites and rasterised strings share atlas pages, so most of the interface draws from
// one texture in one call. Pages are kept few: when the pages are full and most of what they hold
// is no longer drawn (strings come and go), the frame is held and everything is let go at its end,
// to be made again as it is drawn; when most of it is still drawn, another page is made, and past
// kMaxPages everything goes anyway. At one texel a canvas unit one page holds what play shows.
class TextureCache {
public:
    explicit TextureCache(FontSet& fonts) : fonts_(fonts), generator_(fonts) {}
    ~TextureCache();
    void Init();
    // Sprites are made at `texelsPerUnit` from now on; when that changes, everything made so far is
    // let go at once (to be made again as it is drawn). Never during a frame. True when it changed.
    bool SetTexelsPerUnit(float texelsPerUnit);

    const Region& white() const { return white_; }
    const Region& particle() const { return particle_; }
    const Region& Sprite(const engine::Sprite& sprite);
    const TextTexture& Text(Face face, const std::string& text, int pixelSize, bool bold, bool italic);
    // Pictures not there yet are made when first wanted. With a deadline, they are made until
    // then (at least one per frame); after that they stand in blank and the frame is short.
    using Clock = std::chrono::steady_clock;
    void BeginFrame(std::optional<Clock::time_point> deadline);
    // Some picture of this frame was not made for want of time, or making them took long enough
    // that drawing them too would make a long frame: the frame is not to be drawn (the next
    // ones make the rest and draw).
    bool shortOfTime() const { return shortOfTime_ || (deadline_ && making_ > kMakingWorthAFrame); }
    // Lets strings go once their pages are over the limit (never during a frame).
    void EndFrame(long frame);

    int textCount() const { return static_cast<int>(text_.size()); }
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // Goes up each time everything is let go (texture names and places may then be reused).
    long generation() const { return generation_; }

private:
    // False when the picture is not to be placed now (the pages are to start afresh first).
    bool Place(const Bitmap& picture, Region& out, long& texels);
    // Texels of the pictures drawn in this frame or the last.
    long LiveTexels() const;
    void PlaceBasics();
    // Everything goes, to be made again as it is drawn; emptied pages are kept as spares.
    void StartAfresh();
    // False when the frame's time for making pictures is over (the picture is to stand in blank).
    bool MayMake();
    void Made();
    FontSet& fonts_;
    SpriteGenerator generator_;
    Region white_, particle_;
    std::vector<std::unique_ptr<AtlasPage>> pages_;
    // Pages made ahead or emptied by a fresh start, taken when the pages in use are full. Emptied
    // pages are kept rather than deleted: the GL may free a deleted texture only after its next
    // draw, so a fresh start would hold the old pages and the new ones at once.
    std::vector<std::unique_ptr<AtlasPage>> spares_;
    std::vector<GLuint> own_;  // pictures too large for a page
    std::unordered_map<std::string, SpriteTexture> sprites_;
    std::unordered_map<std::string, TextTexture> text_;
    long frame_ = 0;
    long generation_ = 0;
    // Drawing a screen of new pictures takes most of a frame on a software rasteriser.
    static constexpr Clock::duration kMakingWorthAFrame = std::chrono::milliseconds(1);
    std::optional<Clock::time_point> deadline_;
    Clock::time_point makingSince_;
    Clock::duration making_{};  // spent making pictures in this frame (timed with a deadline)
    bool madeThisFrame_ = false, shortOfTime_ = false;
    bool startAfresh_ = false;  // at the end of this frame, everything goes
    TextTexture blankText_;
};

// One interface vertex: canvas position, texture coordinate, colour.
struct UiVertex {
    float x, y, u, v;
    std::uint8_t r, g, b, a;
};

// Triangles of the interface in drawing order, kept as pieces: a piece is a run of one item's
// triangles with one texture and one clip rectangle, with the pixels it can touch and a fingerprint
// of what it draws. The interface is drawn into a layer of its own, and only where this frame's
// pieces differ from the last drawn ones.
class UiBatch {
public:
    void Init();
    void Destroy();
    // `canvasSize` (canvas units) covers the layer of `pixelWidth` x `pixelHeight`; `generation`
    // changes whenever texture contents may have moved (a piece drawing from there is new).
    void Begin(engine::Vector2 canvasSize, int pixelWidth, int pixelHeight, long generation);
    // The next triangles belong to another item.
    void BeginItem() { newItem_ = true; }
    void SetClip(const engine::Rect* clip);
    // A triangle fan (convex polygon); `uvs` are 0..1 across the picture of `region`.
    void Fan(const Region& region, const engine::Vector2* points, const engine::Vector2* uvs, int count,
             engine::Color color);
    // p0 lower-left, p1 upper-left, p2 upper-right, p3 lower-right; `uv` a part of the picture
    // (y down, as the picture's rows run).
    void Quad(const Region& region, engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2,
              engine::Vector2 p3, engine::Rect uv, engine::Color color);
    // Fingerprints the pieces added since Begin.
    const std::vector<PieceSummary>& End();
    // After End: which of pieces [first, last) are wholly hidden inside `area` by an opaque piece
    // of that range drawn later.
    std::vector<bool> HiddenIn(const PixelRect& area, std::size_t first = 0, std::size_t last = kAll) const;
    // Redraws the layer (bound, premultiplied alpha) inside `areas`: cleared (unless `clear` is
    // false: what is there is drawn over), then every piece of [first, last) that reaches in and is
    // not hidden there by a later one of them. Returns the draw calls made.
    static constexpr std::size_t kAll = static_cast<std::size_t>(-1);
    int Draw(const std::vector<PixelRect>& areas, std::size_t first = 0, std::size_t last = kAll, bool clear = true);
    // About how many pixels Draw(areas, first, last) fills: each piece that would be drawn, over
    // its share of the areas (what llvmpipe's time goes with).
    long Fill(const std::vector<PixelRect>& areas, std::size_t first = 0, std::size_t last = kAll) const;
    bool empty() const { return pieces_.empty(); }
    std::size_t pieceCount() const { return pieces_.size(); }
    // After End: the pixels each piece covers wholly with full alpha (empty when none).
    const std::vector<PixelRect>& hiddenPixels() const { return hidden_; }

private:
    struct Piece {
        std::size_t first = 0, count = 0;
        GLuint texture = 0;
        bool clipped = false;
        engine::Rect clip;
        float minX = 0, minY = 0, maxX = 0, maxY = 0;  // canvas units
        // Every triangle draws full alpha from a picture with no see-through texel: drawn without
        // blending, it gives the same pixels for less.
        bool opaque = false;
        // The largest upright quad of the piece that hides what lies below it (canvas units).
        bool hides = false;
        float hideX0 = 0, hideY0 = 0, hideX1 = 0, hideY1 = 0;
    };
    // The pixels a piece covers wholly with full alpha (empty when none).
    PixelRect HiddenPixels(const Piece& piece) const;
    void SplitAtCover(const PixelRect& area, std::vector<PixelRect>& parts, int depth, std::size_t first,
                      std::size_t last) const;
    void Upload();
    void NoteHiding(Piece& piece, const Region& region, const engine::Vector2* points, const engine::Vector2* uvs,
                    int count, std::uint8_t alpha) const;
    PixelRect ToPixels(float x0, float y0, float x1, float y1) const;
    PixelRect ClipPixels(const Piece& piece) const;
    std::vector<UiVertex> vertices_;
    std::vector<Piece> pieces_;
    std::vector<PieceSummary> summaries_;
    std::vector<PixelRect> hidden_;  // HiddenPixels of each piece, worked out in End
    bool clipped_ = false, newItem_ = true;
    engine::Rect clip_;
    engine::Vector2 canvasSize_{1, 1};
    int pixelWidth_ = 1, pixelHeight_ = 1;
    long generation_ = 0;
    GLuint program_ = 0, vao_ = 0, vbo_ = 0;
    GLint canvasSizeLocation_ = -1;
    std::size_t capacity_ = 0;
    bool uploaded_ = false;  // this frame's vertices are in the buffer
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
        bool noisePerVertex = false;  // triangles small beside the dissolve pattern's cells
        // The mesh's own box and the sphere around its vertices, for its place on screen.
        engine::Bounds localBounds;
        engine::Vector3 sphereCentre;
        float sphereRadius = 0;
        long lastUsed = 0;
        std::uint64_t upload = 0;  // which upload made the buffers (never the same twice)
        // With the reveal's pattern per vertex: each triangle's latest point in the reveal order
        // (the largest of its corners'), and the triangles still to be drawn at one cut-off.
        std::vector<float> triangleReveal;
        struct Shown {
            GLuint ibo = 0;
            GLsizei indexCount = 0;
            float cutoff = 0;
            bool made = false;
        };
        mutable Shown shown;
    };
    ~MeshCache();
    const Entry* Get(const std::shared_ptr<engine::Mesh>& mesh, long frame);
    void EndFrame(long frame);
    // The index buffer and count of the triangles a reveal at `cutoff` does not wholly cut away
    // (a mesh with the pattern per vertex): a triangle whose corners all lie below the cut-off
    // is discarded at every pixel, as its pattern is interpolated between them.
    std::pair<GLuint, GLsizei> RevealedTriangles(const Entry& e, float cutoff) const;

private:
    void Upload(const engine::Mesh& mesh, Entry& e);
    static void Release(Entry& e);
    std::unordered_map<const engine::Mesh*, Entry> entries_;
    std::uint64_t uploads_ = 0;
};

// One mesh renderer as this frame draws it.
struct WorldItem {
    const MeshCache::Entry* mesh = nullptr;
    const engine::Material* material = nullptr;
    engine::Matrix4x4 model;
    engine::Bounds worldBounds;
    int layer = 0;
};

// The 3D pass: every camera's view of the meshes, then world particles as flat sprites. Gather
// first: each view's pieces with their place on screen and a fingerprint of how they are drawn,
// compared with the last frame's, give the areas whose picture changed; only those are drawn again.
class WorldPass {
public:
    void Init();
    void Destroy();
    // Collects the cameras, lights and meshes for a target of `width` x `height` pixels and returns
    // the areas of the target to draw again (all of every view when `everything`).
    std::vector<PixelRect> Gather(int width, int height, long frame, bool everything);
    // Draws what Gather collected inside `areas` of the bound target (black where no camera
    // draws), as drawing all of it would. With `keepOutside` false the target's pixels outside
    // `areas` are not wanted any more (a copy in memory holds them), which allows a whole-target
    // clear, far cheaper on a software rasteriser than a scissored one. Adds to `stats`.
    void Draw(const std::vector<PixelRect>& areas, bool keepOutside, RenderStats& stats);
    // Where the cameras draw in the target, from the last Gather.
    std::vector<PixelRect> viewRects() const;
    // Particles of effects outside canvases, seen by the main camera, as interface triangles.
    void AddWorldParticles(UiBatch& batch, const Region& texture, RenderStats& stats);
    void EndFrame(long frame) { meshes_.EndFrame(frame); }
    // The programs WarmUp makes ready ahead of use: every mode for one and two lights (the stage's
    // key and fill light); programs for more lights are made when first wanted.
    static constexpr int kWarmUpLights = 2;
    static constexpr int kWarmUps = 6 * kWarmUpLights;
    // Builds program `which` (0 .. kWarmUps-1) if not built yet and draws one triangle with it, opaque
    // and then blended as the world's pieces are drawn, into the bound 1 x 1 target (colour and
    // depth): a rasteriser that compiles its code at the first draw in a state does it now. Returns
    // the program's name ("lit, 2 lights").
    std::string WarmUp(int which);

private:
    // lit, reveal, progress, unlit, the reveal with its pattern worked out per vertex, and ghost
    static constexpr int kModes = 6;
    static constexpr int kRevealPerVertex = 4;
    static constexpr int kMaxLights = 4;
    static_assert(kWarmUps == kModes * kWarmUpLights && kWarmUpLights <= kMaxLights);
    struct Uniforms {
        GLint model, viewProj, normalMatrix, color, cutoff, heightRange, noiseScale, lightDir, lightColor,
            ambient, cameraPos;
    };
    // A shader made for one mode and one number of lights (built when first wanted).
    struct Program {
        GLuint id = 0;
        Uniforms u{};
    };
    const Program& ProgramFor(int mode);
    // A piece as one view draws it, in drawing order.
    struct ViewPiece {
        const WorldItem* item;
        int mode;
        bool transparent;
        PieceSummary summary;  // bounds in target pixels
    };
    struct View {
        const engine::Camera* camera;
        PixelRect rect;
        engine::Matrix4x4 worldToCamera, projection, viewProj;
        engine::Vector3 eye;
        std::uint64_t fingerprint;  // of the camera and the lights
        std::vector<ViewPiece> pieces;
        std::vector<PieceSummary> summaries;
    };
    void GatherLights();
    void GatherView(engine::Camera& camera, View& view);
    // `cleared`: the view's clear was made already, for the whole target.
    void DrawView(const View& view, const PixelRect& area, bool cleared, RenderStats& stats);
    // The one view whose own clear covers every one of `areas`, if there is one.
    const View* SoleClearingView(const std::vector<PixelRect>& areas) const;
    bool ClearedByAView(const PixelRect& area) const;
    Program programs_[kModes][kMaxLights] = {};  // by mode and number of lights less one
    MeshCache meshes_;
    int width_ = 1, height_ = 1;
    std::vector<WorldItem> items_;
    std::vector<View> views_, lastViews_;
    // Whole-model progress: the height range of every piece sharing one progress material.
    std::unordered_map<const engine::Material*, engine::Bounds> modelBounds_;
    float lightDir_[kMaxLights * 3] = {}, lightColor_[kMaxLights * 3] = {};
    int lightCount_ = 0;
    GLuint warmUpVao_ = 0, warmUpVbo_ = 0, warmUpIbo_ = 0;  // one triangle in the meshes' layout
};

// Particles of one effect at its current time, as discs in the effect's own plane.
struct ParticleSprite {
    engine::Vector2 offset;  // from the effect's origin, in its units
    float size;
    engine::Color color;
};
std::vector<ParticleSprite> ParticlesOf(const engine::ParticleSystem& system);

}  // namespace platform::desktop
