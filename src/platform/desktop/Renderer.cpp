#include "platform/desktop/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "platform/desktop/FrameCompose.h"
#include "platform/desktop/RendererParts.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"

namespace platform::desktop {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

// An interface change that fills more pixels than this (PixelsToFill) is drawn over several
// frames: a software rasteriser fills some 300 a microsecond, most of a frame's time.
constexpr long kMostFillAFrame = 2'000'000;
// The drawing time that fill stands for.
constexpr double kDrawingMsAFrame = 6;
// However large, a change of the interface is drawn within this many frames.
constexpr int kMostSpreadFrames = 4;

Vector2 Apply(const engine::Matrix4x4& m, Vector2 p) {
    Vector3 w = m.MultiplyPoint({p.x, p.y, 0});
    return {w.x, w.y};
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// What an item's graphic colour becomes once the widget tint and the canvas groups apply.
Color FinalColor(Color color, const engine::UIDrawItem& item) {
    color.a = std::clamp(color.a, 0.0f, 1.0f);
    Color c = Multiply(color, item.tint);
    c.a *= std::clamp(item.alpha, 0.0f, 1.0f);
    return c;
}

// A frame buffer drawing into a texture (with a depth buffer when asked).
struct Layer {
    GLuint framebuffer = 0, color = 0, depth = 0;
    int width = 0, height = 0;

    // (Re)makes the buffers for `w` x `h`; true when it did (the contents are then undefined).
    bool Resize(int w, int h, bool withDepth, GLenum filter) {
        if (w == width && h == height && framebuffer) return false;
        const GlApi& g = gl();
        if (!framebuffer) {
            g.GenFramebuffers(1, &framebuffer);
            g.GenTextures(1, &color);
            if (withDepth) g.GenRenderbuffers(1, &depth);
        }
        g.BindTexture(GL_TEXTURE_2D, color);
        g.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        g.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(filter));
        g.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(filter));
        g.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        g.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        g.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        g.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        if (withDepth) {
            g.BindRenderbuffer(GL_RENDERBUFFER, depth);
            g.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
            g.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        }
        if (g.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("a frame buffer of the renderer cannot be made complete");
        width = w;
        height = h;
        return true;
    }
    void Destroy() {
        const GlApi& g = gl();
        if (framebuffer) g.DeleteFramebuffers(1, &framebuffer);
        if (color) g.DeleteTextures(1, &color);
        if (depth) g.DeleteRenderbuffers(1, &depth);
        framebuffer = color = depth = 0;
        width = height = 0;
    }
};

// The frame from its two layers in one pass (a software rasteriser pays per pass over the pixels):
// the world scaled up with filtering, the interface (premultiplied alpha) over it. One triangle
// covers the whole target; the scissor rectangle picks the part.
const char* kComposeVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) << 1), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kComposeFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uWorld;
uniform sampler2D uInterface;
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec4 ui = texture(uInterface, vUv);
    fragColor = vec4(ui.rgb + texture(uWorld, vUv).rgb * (1.0 - ui.a), 1.0);
}
)";

}  // namespace

struct Renderer::Impl {
    explicit Impl(FontSet& f) : fonts(f), textures(f) {}
    FontSet& fonts;
    TextureCache textures;
    UiBatch batch;
    WorldPass world;
    // The world at its own resolution, the interface over a transparent ground, and the frame
    // made of the two: each is drawn again only where it changed.
    Layer worldLayer, interfaceLayer, frameLayer;
    GLuint composeProgram = 0, composeVao = 0;
    std::vector<PieceSummary> interfacePieces;
    std::vector<PixelRect> interfaceCovers;  // what each of those pieces covers wholly (UiBatch::hiddenPixels)
    float worldResolution = 1;
    bool redrawEverything = false;
    bool redrawNextFrame = false;  // once, as after a resize
    // The frame is made in memory from copies of the layers (see FrameCompose.h).
    bool composeOnCpu = false;
    PixelPlane worldPixels, interfacePixels, framePixels;
    std::vector<PixelRect> frameLayerBehind;  // parts of the frame made in memory, not yet in its layer
    std::vector<PixelRect> interfaceChanged;  // parts of the interface layer drawn again in this frame
    bool windowKeepsAlpha = true;  // the window's buffer has an alpha channel (a compositor may use it)
    int width = 0, height = 0;
    long frame = 0;
    double pictureBudgetMs = 0;
    int heldFrames = 0;  // in a row
    // Parts of the layers drawn again in held frames, still to go into the frame.
    std::vector<PixelRect> heldChanged;
    bool freshPending = false;   // layers made anew in a held frame: the next one draws them whole
    bool anyFrameDrawn = false;  // some frame's picture is in the frame layer
    // Programs meet the rasteriser ahead of their first real use, on targets of 1 x 1 pixel.
    Layer warmUpFlat, warmUpDeep;
    bool interfaceWarm = false;
    bool composeNext = false;  // the layers are drawn; the next frame only makes the frame of them
    int worldWarmUps = 0;  // of WorldPass::kWarmUps, one a frame while frames are short
    // The bottom of the interface while only what lies over it changes (a veil fading in over a
    // screen, a wheel turning on its stand): the first `underCount` pieces drawn into a layer of
    // their own, copied into the interface layer where it changed, and the rest drawn over it.
    Layer underLayer;
    std::size_t underCount = 0;
    // The top it had before it rose, while the pieces from there up are still to go over some of
    // its tiles: those up to date hold the pieces below this, those also in `underGrown` all of them.
    std::size_t underGrowFrom = 0;
    UpToDateTiles underUpToDate, underGrown;
    std::size_t lastSamePieces = 0;  // how many pieces the last frame that changed began with as before
    // A change of the interface over more pixels than a frame fills in time is drawn over two
    // frames (the last picture stands meanwhile): the parts still to draw.
    std::vector<PixelRect> interfaceLater;
    bool interfaceSpread = false;  // the last frame drew part of the interface and was held
    int spreadFrames = 0;          // frames in a row that did

    void Init();
    void Destroy();
    void WarmUpInterface();
    std::string WarmUpNextWorldProgram();
    const char* PrepareBeforeFirstPicture(int w, int h);
    bool Resize(int w, int h);
    bool ResizePlanes();
    void DrawWorld(std::vector<PixelRect>& changed, bool fresh, RenderStats& stats);
    enum class Drawn { Whole, Partly, Not };
    Drawn DrawInterfaceLayer(std::vector<PixelRect>& changed, bool fresh, RenderStats& stats);
    void FollowUnchangedBottom(const std::vector<PieceSummary>& before, const std::vector<PieceSummary>& after,
                               const std::vector<PixelRect>& areas, bool fresh, bool mayTakeAnew);
    long PixelsToFill(const std::vector<PixelRect>& areas) const;
    // What the under layer wants drawn before `areas` can be copied from it: the tiles out of
    // date there, and while it grows, the tiles there not grown yet.
    struct UnderWork {
        std::vector<PixelRect> missing, growing;
    };
    UnderWork UnderWorkFor(const std::vector<PixelRect>& areas) const;
    void FinishGrowing();
    int DrawOverUnchangedBottom(const std::vector<PixelRect>& areas);
    void Compose(const std::vector<PixelRect>& areas, RenderStats& stats);
    void ComposeInMemory(const std::vector<PixelRect>& areas);
    void CatchUpFrameLayer();
    PixelRect FramePixels(const PixelRect& part) const;
    void DrawInterface(RenderStats& stats);
    void DrawItem(const engine::UIDrawItem& item, RenderStats& stats);
    void DrawImage(const engine::Image& image, const engine::UIDrawItem& item);
    void DrawSliced(const Region& texture, const engine::Sprite& sprite, const Rect& r,
                    const engine::UIDrawItem& item, Color c, Vector2 shift);
    void DrawText(const engine::Text& text, const engine::UIDrawItem& item);
    void DrawParticles(const engine::ParticleSystem& system, const engine::UIDrawItem& item,
                       RenderStats& stats);
    // `shift`: canvas units added to every corner once placed.
    void LocalQuad(const Region& texture, const engine::UIDrawItem& item, const Rect& r, const Rect& uv,
                   Color c, Vector2 shift = {0, 0}) {
        const auto& m = item.localToWorld;
        batch.Quad(texture, Apply(m, {r.xMin(), r.yMin()}) + shift, Apply(m, {r.xMin(), r.yMax()}) + shift,
                   Apply(m, {r.xMax(), r.yMax()}) + shift, Apply(m, {r.xMax(), r.yMin()}) + shift, uv, c);
    }
    Vector2 WholePixelShift(const engine::UIDrawItem& item, const Rect& r) const;
    float pixelsPerUnit() const { return static_cast<float>(height) / engine::Canvas::referenceHeight(); }
};

void Renderer::Impl::Init() {
    textures.Init();
    batch.Init();
    world.Init();
    const GlApi& g = gl();
    composeProgram = BuildProgram(kComposeVertex, kComposeFragment, "compose");
    g.UseProgram(composeProgram);
    g.Uniform1i(g.GetUniformLocation(composeProgram, "uInterface"), 0);
    g.Uniform1i(g.GetUniformLocation(composeProgram, "uWorld"), 1);
    g.GenVertexArrays(1, &composeVao);
    GLint alphaBits = 8;
    g.BindFramebuffer(GL_FRAMEBUFFER, 0);
    g.GetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                                          &alphaBits);
    if (g.GetError() == GL_NO_ERROR) windowKeepsAlpha = alphaBits > 0;
}

void Renderer::Impl::Destroy() {
    const GlApi& g = gl();
    batch.Destroy();
    world.Destroy();
    for (Layer* layer : {&worldLayer, &interfaceLayer, &frameLayer, &warmUpFlat, &warmUpDeep, &underLayer})
        layer->Destroy();
    if (composeVao) g.DeleteVertexArrays(1, &composeVao);
    if (composeProgram) g.DeleteProgram(composeProgram);
    composeVao = composeProgram = 0;
}

// A software rasteriser (llvmpipe) turns a program into machine code at its first draw in each
// state it meets: tens of milliseconds on the frame that does it. The interface's program is drawn
// once, as the interface draws (blended, from an atlas page), before the first picture; the world's
// programs one a frame while frames are short (the loading screen), opaque and blended.
void Renderer::Impl::WarmUpInterface() {
    const GlApi& g = gl();
    warmUpFlat.Resize(1, 1, false, GL_NEAREST);
    g.BindFramebuffer(GL_FRAMEBUFFER, warmUpFlat.framebuffer);
    g.Viewport(0, 0, 1, 1);
    g.Enable(GL_BLEND);
    g.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    batch.Begin({1, 1}, 1, 1, textures.generation());
    batch.BeginItem();
    batch.SetClip(nullptr);
    // Once opaque (drawn without blending) and once see-through (blended).
    batch.Quad(textures.white(), {0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0, 1, 1}, Color{1, 1, 1, 1});
    batch.BeginItem();
    batch.Quad(textures.white(), {0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0, 1, 1}, Color{1, 1, 1, 0.5f});
    batch.End();
    batch.Draw({{0, 0, 1, 1}});
    g.Disable(GL_BLEND);
    interfaceWarm = true;
}

std::string Renderer::Impl::WarmUpNextWorldProgram() {
    const GlApi& g = gl();
    warmUpDeep.Resize(1, 1, true, GL_LINEAR);
    g.BindFramebuffer(GL_FRAMEBUFFER, warmUpDeep.framebuffer);
    g.Viewport(0, 0, 1, 1);
    g.Enable(GL_SCISSOR_TEST);
    g.Scissor(0, 0, 1, 1);
    std::string name = world.WarmUp(worldWarmUps++);
    g.Disable(GL_SCISSOR_TEST);
    return name;
}

// Before the first picture the window's first frames each do one of the costly first things (the
// layers' memory, the copies in memory, the interface program's code), so none of them is long.
// Returns what it did, or nothing when all is ready.
const char* Renderer::Impl::PrepareBeforeFirstPicture(int w, int h) {
    if (Resize(w, h)) return "the layers made";
    if (ResizePlanes()) return "the copies of the layers in memory made";
    if (textures.SetTexelsPerUnit(TexelsPerUnitFor(pixelsPerUnit()))) return "the pictures' pages made";
    if (!interfaceWarm) {
        WarmUpInterface();
        return "first draw of the interface program";
    }
    return nullptr;
}

Renderer::Renderer(FontSet& fonts) : impl_(std::make_unique<Impl>(fonts)) {
    impl_->Init();
}

Renderer::~Renderer() {
    impl_->Destroy();
}

float Renderer::DefaultWorldResolution(const std::string& glRenderer) {
    return IsSoftwareRasteriser(glRenderer) ? kSoftwareWorldResolution : 1;
}

void Renderer::SetWorldResolution(float scale) {
    impl_->worldResolution = std::clamp(scale, kLowestWorldResolution, 1.0f);
}

float Renderer::worldResolution() const {
    return impl_->worldResolution;
}

void Renderer::SetRedrawEverything(bool everything) {
    impl_->redrawEverything = everything;
}

bool Renderer::IsSoftwareRasteriser(const std::string& glRenderer) {
    for (const char* software : {"llvmpipe", "softpipe", "SwiftShader", "swrast"})
        if (glRenderer.find(software) != std::string::npos) return true;
    return false;
}

void Renderer::SetComposeOnCpu(bool onCpu) {
    Impl& d = *impl_;
    if (!onCpu) d.CatchUpFrameLayer();
    // Made in memory, the world layer holds only what was drawn last; the GL pass needs all of it.
    if (d.composeOnCpu && !onCpu) d.redrawNextFrame = true;
    d.composeOnCpu = onCpu;
    // Copies not kept up to date are dropped, so that they are made anew when wanted again.
    if (!onCpu)
        for (PixelPlane* plane : {&d.worldPixels, &d.interfacePixels, &d.framePixels}) *plane = {};
}

void Renderer::SetPictureTimeBudget(double milliseconds) {
    impl_->pictureBudgetMs = std::max(milliseconds, 0.0);
}

bool Renderer::composeOnCpu() const {
    return impl_->composeOnCpu;
}

// True when any layer was made anew (everything is drawn again).
bool Renderer::Impl::Resize(int w, int h) {
    int ww = std::max(1, static_cast<int>(std::lround(w * worldResolution)));
    int wh = std::max(1, static_cast<int>(std::lround(h * worldResolution)));
    // The world is scaled up with filtering; the interface and the frame map texel to pixel.
    bool fresh = worldLayer.Resize(ww, wh, true, GL_LINEAR);
    fresh |= interfaceLayer.Resize(w, h, false, GL_NEAREST);
    width = w;
    height = h;
    // Made in memory, the frame needs its layer only for a screenshot or a GL presentation: the
    // layer is made then (CatchUpFrameLayer), and one of another size is let go meanwhile.
    if (!composeOnCpu) {
        fresh |= frameLayer.Resize(w, h, false, GL_NEAREST);
    } else if (frameLayer.framebuffer && (frameLayer.width != w || frameLayer.height != h)) {
        frameLayer.Destroy();
    }
    return fresh;
}

// The copies in memory follow the layers' sizes; true when they were made anew (all unknown).
bool Renderer::Impl::ResizePlanes() {
    if (!composeOnCpu) return false;
    bool fresh = false;
    for (auto [plane, w, h] : {std::tuple{&worldPixels, worldLayer.width, worldLayer.height},
                               std::tuple{&interfacePixels, interfaceLayer.width, interfaceLayer.height},
                               std::tuple{&framePixels, width, height}}) {
        if (plane->width == w && plane->height == h) continue;
        plane->Resize(w, h);
        fresh = true;
    }
    return fresh;
}

namespace {

// Copies `areas` of a layer into its copy in memory (a plain copy, cheap on any rasteriser).
void ReadBack(const Layer& layer, PixelPlane& plane, const std::vector<PixelRect>& areas) {
    const GlApi& g = gl();
    g.BindFramebuffer(GL_READ_FRAMEBUFFER, layer.framebuffer);
    g.PixelStorei(GL_PACK_ALIGNMENT, 4);
    g.PixelStorei(GL_PACK_ROW_LENGTH, plane.width);
    for (const PixelRect& area : areas) {
        PixelRect a = area.Intersect({0, 0, plane.width, plane.height});
        if (a.empty()) continue;
        g.ReadPixels(a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0, GL_RGBA, GL_UNSIGNED_BYTE, plane.Row(a.y0) + a.x0);
    }
    g.PixelStorei(GL_PACK_ROW_LENGTH, 0);
}

}  // namespace

// The frame pixels that show a part of the world layer, with a margin for the filtering.
PixelRect Renderer::Impl::FramePixels(const PixelRect& part) const {
    const float sx = static_cast<float>(width) / worldLayer.width,
                sy = static_cast<float>(height) / worldLayer.height;
    const int mx = static_cast<int>(std::ceil(sx)) + 1, my = static_cast<int>(std::ceil(sy)) + 1;
    PixelRect r{
        static_cast<int>(std::floor(part.x0 * sx)) - mx, static_cast<int>(std::floor(part.y0 * sy)) - my,
        static_cast<int>(std::ceil(part.x1 * sx)) + mx, static_cast<int>(std::ceil(part.y1 * sy)) + my};
    return r.Intersect({0, 0, width, height});
}

void Renderer::Impl::DrawWorld(std::vector<PixelRect>& changed, bool fresh, RenderStats& stats) {
    std::vector<PixelRect> areas = world.Gather(worldLayer.width, worldLayer.height, frame, fresh);
    if (areas.empty()) return;
    gl().BindFramebuffer(GL_FRAMEBUFFER, worldLayer.framebuffer);
    // In memory the world layer's copy keeps what is not drawn again; the layer need not.
    world.Draw(areas, !composeOnCpu, stats);
    stats.worldDrawn = true;
    if (composeOnCpu) ReadBack(worldLayer, worldPixels, areas);
    for (const PixelRect& area : areas) AddArea(changed, FramePixels(area));
}

// Not, with the layer as it was, when some picture could not be made in this frame's time;
// Partly when the change was too large for one frame and the rest is left for the next.
Renderer::Impl::Drawn Renderer::Impl::DrawInterfaceLayer(std::vector<PixelRect>& changed, bool fresh,
                                                         RenderStats& stats) {
    const GlApi& g = gl();
    batch.Begin({engine::Canvas::kReferenceWidth, engine::Canvas::referenceHeight()}, width, height,
                textures.generation());
    world.AddWorldParticles(batch, textures.particle(), stats);
    DrawInterface(stats);
    if (textures.shortOfTime()) return Drawn::Not;
    const std::vector<PieceSummary>& pieces = batch.End();
    const PixelRect screen{0, 0, width, height};
    std::vector<PixelRect> areas =
        fresh ? std::vector<PixelRect>{screen} : ChangedAreas(interfacePieces, pieces, screen);
    // A change spread over frames goes on only while little else changes (a new screen standing
    // all but still): what moves on over much of it has the rest drawn whole in this frame, so
    // that the picture is never held long. The bottom layer is taken anew only in a frame that
    // is no such rest.
    const bool rest = !interfaceLater.empty();
    long changing = 0, left = 0;
    for (const PixelRect& a : areas) changing += a.area();
    for (const PixelRect& a : interfaceLater) left += a.area();
    const bool stillSinceLast = rest && changing * 4 <= left;
    FollowUnchangedBottom(interfacePieces, pieces, areas, fresh, !rest);
    interfacePieces = pieces;
    interfaceCovers = batch.hiddenPixels();
    // What is left comes first, so that a spread change is done within its frames.
    std::vector<PixelRect> pending = std::exchange(interfaceLater, {});
    for (const PixelRect& area : areas)
        for (const PixelRect& part : Subtract(area, pending)) pending.push_back(part);
    areas = std::move(pending);
    // A screen held anyway (before the first picture) or one whose last picture may stand a frame
    // longer is spread when its change fills more than a frame fills in the time the world left:
    // on a software rasteriser (the frame made in memory), where every pixel filled costs.
    const bool mayHold = composeOnCpu && pictureBudgetMs > 0 && (anyFrameDrawn ? !fresh : true) &&
                         (!rest || stillSinceLast);
    // Worked out where it decides something: on a GPU filling costs next to nothing.
    if (composeOnCpu && !areas.empty()) stats.interfaceFill = PixelsToFill(areas);
    const double share = std::max(0.25, 1.0 - stats.worldMs / kDrawingMsAFrame);
    const long budget = static_cast<long>(kMostFillAFrame * share);
    const long parts =
        std::min<long>(kMostSpreadFrames - spreadFrames, (stats.interfaceFill + budget - 1) / budget);
    if (mayHold && parts > 1) {
        long pixels = 0;
        for (const PixelRect& a : areas) pixels += a.area();
        SplitAtPixels(areas, pixels / parts, interfaceLater);
        stats.interfaceFill = PixelsToFill(areas);
    }
    spreadFrames = interfaceLater.empty() ? 0 : spreadFrames + 1;
    if (areas.empty()) return Drawn::Whole;
    g.Viewport(0, 0, width, height);
    g.Enable(GL_BLEND);
    // Colour over colour as usual; the layer's alpha is how much it covers what lies below.
    g.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (underCount > 0) {
        stats.drawCalls += DrawOverUnchangedBottom(areas);
    } else {
        g.BindFramebuffer(GL_FRAMEBUFFER, interfaceLayer.framebuffer);
        stats.drawCalls += batch.Draw(areas);
    }
    if (composeOnCpu) ReadBack(interfaceLayer, interfacePixels, areas);
    for (const PixelRect& a : areas) {
        stats.interfacePixelsDrawn += a.area();
        AddArea(changed, a);
        interfaceChanged.push_back(a);
    }
    return interfaceLater.empty() ? Drawn::Whole : Drawn::Partly;
}

// Which bottom pieces the under layer holds, from how this frame's pieces compare with the last
// ones: a bottom that stayed the same for two changing frames in a row is taken; the layer forgets
// where any piece it holds changed, so it is drawn again there when next wanted.
void Renderer::Impl::FollowUnchangedBottom(const std::vector<PieceSummary>& before,
                                           const std::vector<PieceSummary>& after,
                                           const std::vector<PixelRect>& areas, bool fresh, bool mayTakeAnew) {
    if (!fresh && before == after) return;
    const PixelRect screen{0, 0, width, height};
    long forgotten = 0;
    if (fresh) {
        underCount = underGrowFrom = 0;
    } else if (underCount > 0) {
        // Pieces that came or went below the layer's top move it, and it forgets where they are.
        // While it grows, what it holds goes to the old top, which is followed the same way.
        const std::size_t held = underGrowFrom > 0 ? underGrowFrom : underCount;
        std::size_t paired = 0;
        for (const PixelRect& area : ChangedAreasOfPrefix(before, after, screen, held, paired)) {
            underUpToDate.Forget(area);
            underGrown.Forget(area);
            forgotten += area.area();
        }
        std::size_t top = paired;
        if (underGrowFrom > 0)
            for (const PixelRect& area : ChangedAreasOfPrefix(before, after, screen, underCount, top)) {
                underUpToDate.Forget(area);  // a grown tile that changed holds nothing whole
                underGrown.Forget(area);
            }
        underGrowFrom = top > paired && paired > 0 ? paired : 0;
        underCount = paired > 0 ? std::max(top, paired) : 0;
    }
    // A piece that changed where a later one hides it changes nothing to see (the counters of a
    // screen under another): the bottom that stays the same reaches past it.
    const std::size_t same = fresh ? 0 : FirstVisibleChange(before, after, interfaceCovers, batch.hiddenPixels());
    // A bottom that changes where much of the frame changes is given up at once; one that
    // changes a little (a counter under a veil) is drawn again there and kept.
    const bool steady = same == lastSamePieces;
    lastSamePieces = same;
    long changing = 0;
    for (const PixelRect& area : areas) changing += area.area();
    const bool spoilt = same < underCount && forgotten * 4 > changing;
    // A bottom with nothing changing over it is not worth a layer.
    const bool worth = same > 0 && same < after.size();
    const bool raise = worth && same > underCount;
    if (!mayTakeAnew || same == underCount || !(raise || (underCount > 0 && (steady || spoilt)))) return;
    // Rising, the layer keeps what it has and takes the pieces between the old top and the new
    // over it where it is up to date (DrawOverUnchangedBottom), rather than all of them again.
    if (raise && underCount > 0) {
        // Rising again before it grew everywhere: it grows to the last top all over first.
        if (underGrowFrom > 0) FinishGrowing();
        underGrowFrom = underCount;
        underGrown.Reset(width, height);
        underCount = same;
        return;
    }
    underGrowFrom = 0;
    underCount = worth ? same : 0;
    if (underCount == 0) return;
    underLayer.Resize(width, height, false, GL_NEAREST);
    underUpToDate.Reset(width, height);
    underGrown.Reset(width, height);
}

// About how many pixels drawing `areas` fills (UiBatch::Fill), each of them once more for what
// every pixel costs (its clear or copy, its way into the frame): with the under layer, its
// pieces where it is out of date and the pieces over it.
long Renderer::Impl::PixelsToFill(const std::vector<PixelRect>& areas) const {
    long pixels = 0;
    for (const PixelRect& area : areas) pixels += area.area();
    if (underCount == 0) return pixels + batch.Fill(areas);
    const UnderWork work = UnderWorkFor(areas);
    const long growing = work.growing.empty() ? 0 : batch.Fill(work.growing, underGrowFrom, underCount);
    return pixels + growing + batch.Fill(work.missing, 0, underCount) + batch.Fill(areas, underCount);
}

Renderer::Impl::UnderWork Renderer::Impl::UnderWorkFor(const std::vector<PixelRect>& areas) const {
    UnderWork work;
    for (const PixelRect& area : areas) {
        for (const PixelRect& part : underUpToDate.Missing(area)) AddArea(work.missing, part, 16);
        if (underGrowFrom > 0)
            for (const PixelRect& part : underUpToDate.KnownNotIn(area, underGrown)) AddArea(work.growing, part, 16);
    }
    return work;
}

// The pieces between the old top and the present one over every tile not grown yet.
void Renderer::Impl::FinishGrowing() {
    const std::vector<PixelRect> rest = underUpToDate.KnownNotIn({0, 0, width, height}, underGrown);
    const std::size_t from = std::exchange(underGrowFrom, 0);
    if (rest.empty()) return;
    const GlApi& g = gl();
    g.BindFramebuffer(GL_FRAMEBUFFER, underLayer.framebuffer);
    g.Viewport(0, 0, width, height);
    g.Enable(GL_BLEND);
    g.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    batch.Draw(rest, from, underCount, false);
}

// The interface layer inside `areas`: the under layer drawn where it is out of date there, copied
// in, and the pieces over it drawn on top. Pixel for pixel what drawing every piece gives, as
// blending goes piece after piece. Returns the draw calls made.
int Renderer::Impl::DrawOverUnchangedBottom(const std::vector<PixelRect>& areas) {
    const GlApi& g = gl();
    const UnderWork work = UnderWorkFor(areas);
    int draws = 0;
    // The pieces between the old top and the new go over what the layer has, where it is wanted.
    if (!work.growing.empty()) {
        g.BindFramebuffer(GL_FRAMEBUFFER, underLayer.framebuffer);
        draws += batch.Draw(work.growing, underGrowFrom, underCount, false);
        for (const PixelRect& part : work.growing) underGrown.Learn(part);
    }
    if (!work.missing.empty()) {
        g.BindFramebuffer(GL_FRAMEBUFFER, underLayer.framebuffer);
        draws += batch.Draw(work.missing, 0, underCount);
        for (const PixelRect& part : work.missing) {
            underUpToDate.Learn(part);
            underGrown.Learn(part);
        }
    }
    // Grown everywhere it is up to date: it holds the pieces below its top all over again.
    if (underGrowFrom > 0 && underUpToDate.KnownNotIn({0, 0, width, height}, underGrown).empty()) underGrowFrom = 0;
    // No scissor: a blit of equal sizes and formats without one is a copy of memory.
    g.Disable(GL_SCISSOR_TEST);
    g.BindFramebuffer(GL_READ_FRAMEBUFFER, underLayer.framebuffer);
    g.BindFramebuffer(GL_DRAW_FRAMEBUFFER, interfaceLayer.framebuffer);
    for (const PixelRect& a : areas)
        g.BlitFramebuffer(a.x0, a.y0, a.x1, a.y1, a.x0, a.y0, a.x1, a.y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    g.BindFramebuffer(GL_FRAMEBUFFER, interfaceLayer.framebuffer);
    return draws + batch.Draw(areas, underCount, UiBatch::kAll, false);
}

// The frame inside `areas`: the world scaled up, the interface layer over it. Where no camera
// draws, the world is black and the frame is the interface layer as it is: a plain copy, which
// costs next to nothing (then an opaque alpha, if the window would show the layer's).
void Renderer::Impl::Compose(const std::vector<PixelRect>& areas, RenderStats& stats) {
    const GlApi& g = gl();
    std::vector<PixelRect> cameras;
    for (const PixelRect& view : world.viewRects()) AddArea(cameras, FramePixels(view));
    std::vector<PixelRect> blended, copied;
    for (const PixelRect& area : areas) {
        // In memory the whole frame is made there, so that it is all in memory to show.
        if (composeOnCpu) {
            AddArea(blended, area);
            continue;
        }
        for (const PixelRect& camera : cameras) AddArea(blended, area.Intersect(camera));
        for (const PixelRect& part : Subtract(area, cameras)) copied.push_back(part);
    }
    g.Viewport(0, 0, width, height);
    if (!copied.empty()) {
        // No scissor: a blit of equal sizes and formats without one is a copy of memory.
        g.Disable(GL_SCISSOR_TEST);
        g.BindFramebuffer(GL_READ_FRAMEBUFFER, interfaceLayer.framebuffer);
        g.BindFramebuffer(GL_DRAW_FRAMEBUFFER, frameLayer.framebuffer);
        for (const PixelRect& a : copied)
            g.BlitFramebuffer(a.x0, a.y0, a.x1, a.y1, a.x0, a.y0, a.x1, a.y1, GL_COLOR_BUFFER_BIT,
                              GL_NEAREST);
        g.BindFramebuffer(GL_FRAMEBUFFER, frameLayer.framebuffer);
        for (const PixelRect& a : copied) stats.framePixelsCopied += a.area();
        if (windowKeepsAlpha) {
            g.Enable(GL_SCISSOR_TEST);
            g.ColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
            g.ClearColor(0, 0, 0, 1);
            for (const PixelRect& a : copied) {
                g.Scissor(a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0);
                g.Clear(GL_COLOR_BUFFER_BIT);
            }
            g.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        }
    }
    if (!blended.empty() && composeOnCpu) {
        ComposeInMemory(blended);
        for (const PixelRect& a : blended) stats.framePixelsComposed += a.area();
    } else if (!blended.empty()) {
        g.BindFramebuffer(GL_FRAMEBUFFER, frameLayer.framebuffer);
        g.Disable(GL_BLEND);
        g.UseProgram(composeProgram);
        g.BindVertexArray(composeVao);
        g.ActiveTexture(GL_TEXTURE1);
        g.BindTexture(GL_TEXTURE_2D, worldLayer.color);
        g.ActiveTexture(GL_TEXTURE0);
        g.BindTexture(GL_TEXTURE_2D, interfaceLayer.color);
        g.Enable(GL_SCISSOR_TEST);
        for (const PixelRect& a : blended) {
            g.Scissor(a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0);
            g.DrawArrays(GL_TRIANGLES, 0, 3);
            ++stats.drawCalls;
            stats.framePixelsComposed += a.area();
        }
        g.BindVertexArray(0);
    }
    g.Disable(GL_SCISSOR_TEST);
}

// The frame's `areas` made in memory from the layers' copies and handed to the frame layer.
void Renderer::Impl::ComposeInMemory(const std::vector<PixelRect>& areas) {
    for (const PixelRect& a : areas) {
        // Where only the world changed, the frame under opaque interface pixels stays as it is.
        const bool interfaceAsBefore = std::none_of(interfaceChanged.begin(), interfaceChanged.end(),
                                                    [&](const PixelRect& part) { return part.Overlaps(a); });
        ComposeOver(worldPixels, interfacePixels, a, framePixels, interfaceAsBefore);
        AddArea(frameLayerBehind, a);
    }
}

// The frame layer takes the parts made in memory since it was last wanted: a window that shows
// frames from memory never needs it, a screenshot or a GL presentation does.
void Renderer::Impl::CatchUpFrameLayer() {
    if (composeOnCpu && framePixels.width == width && framePixels.height == height &&
        frameLayer.Resize(width, height, false, GL_NEAREST))
        frameLayerBehind = {{0, 0, width, height}};  // a layer just made takes the whole frame
    if (frameLayerBehind.empty()) return;
    const GlApi& g = gl();
    g.ActiveTexture(GL_TEXTURE0);
    g.BindTexture(GL_TEXTURE_2D, frameLayer.color);
    g.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    g.PixelStorei(GL_UNPACK_ROW_LENGTH, framePixels.width);
    for (const PixelRect& part : frameLayerBehind) {
        const PixelRect a = part.Intersect({0, 0, framePixels.width, framePixels.height});
        if (a.empty()) continue;
        g.TexSubImage2D(GL_TEXTURE_2D, 0, a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0, GL_RGBA, GL_UNSIGNED_BYTE,
                        framePixels.Row(a.y0) + a.x0);
    }
    g.PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    frameLayerBehind.clear();
}

namespace {
// Strings new in every frame (a fast count-up) never hold the picture longer than this.
constexpr int kMostHeldFrames = 30;
// A frame whose drawing took less than this also makes one world program ready.
constexpr double kWarmUpRoomMs = 2;
// Layers that took longer than this to draw go into the frame in the next frame: making the frame
// and showing it cost up to 3-4 ms more for a whole screen on a software rasteriser.
constexpr double kLayersTakeTheFrameMs = 5;
}  // namespace

void Renderer::RenderFrame(int width, int height) {
    Impl& d = *impl_;
    stats_ = {};
    width = std::max(width, 1);
    height = std::max(height, 1);
    using Clock = TextureCache::Clock;
    auto msSince = [](Clock::time_point since) {
        return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
    };
    const Clock::time_point frameBegan = Clock::now();
    width_ = width;
    height_ = height;
    // A screenshot does not wait for these.
    if (d.pictureBudgetMs > 0 && !d.anyFrameDrawn) {
        if (const char* prepared = d.PrepareBeforeFirstPicture(width, height)) {
            stats_.firstUses = prepared;
            d.freshPending = true;
            HoldFrame({});
            return;
        }
    }
    bool fresh = d.Resize(width, height);
    fresh |= d.ResizePlanes();
    // Sprites follow the window's density as strings do.
    fresh |= d.textures.SetTexelsPerUnit(TexelsPerUnitFor(d.pixelsPerUnit()));
    fresh |= d.redrawEverything || std::exchange(d.redrawNextFrame, false);
    fresh |= std::exchange(d.freshPending, false);
    const GlApi& g = gl();
    g.Disable(GL_SCISSOR_TEST);
    g.Disable(GL_DEPTH_TEST);
    g.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // A frame after a resize has no last frame to hold: it makes all its pictures (unless no
    // picture was shown yet, when there is nothing to lose).
    std::optional<TextureCache::Clock::time_point> deadline;
    if (d.pictureBudgetMs > 0 && (!fresh || !d.anyFrameDrawn) && d.heldFrames < kMostHeldFrames)
        deadline = TextureCache::Clock::now() +
                   std::chrono::duration_cast<TextureCache::Clock::duration>(
                       std::chrono::duration<double, std::milli>(d.pictureBudgetMs));
    d.textures.BeginFrame(deadline);
    std::vector<PixelRect> changed = std::move(d.heldChanged);
    d.heldChanged.clear();
    // A screenshot wants this very frame: it draws its changes over the held ones.
    const bool layersWaiting = std::exchange(d.composeNext, false);
    if (layersWaiting && !fresh && d.pictureBudgetMs > 0) {
        ComposeHeldLayers(std::move(changed));
        return;
    }
    // The interface parts of layers drawn in the last frame and not yet in the frame stay with them.
    if (!layersWaiting && !std::exchange(d.interfaceSpread, false)) d.interfaceChanged.clear();
    Clock::time_point began = Clock::now();
    d.DrawWorld(changed, fresh, stats_);
    stats_.worldMs = msSince(began);
    began = Clock::now();
    const Impl::Drawn interfaceDrawn = d.DrawInterfaceLayer(changed, fresh, stats_);
    stats_.interfaceMs = msSince(began);
    if (interfaceDrawn == Impl::Drawn::Partly) {
        d.interfaceSpread = true;
        HoldFrame(std::move(changed));
    } else if (interfaceDrawn == Impl::Drawn::Whole) {
        if (fresh) changed = {{0, 0, width, height}};
        if (d.pictureBudgetMs > 0 && !changed.empty() && msSince(frameBegan) > kLayersTakeTheFrameMs) {
            d.composeNext = true;
            HoldFrame(std::move(changed));
            return;
        }
        began = Clock::now();
        if (!changed.empty()) d.Compose(changed, stats_);
        stats_.composeMs = msSince(began);
        stats_.frameChanged = !changed.empty();
        changed_ = std::move(changed);
        d.heldFrames = 0;
        d.anyFrameDrawn = true;
        if (d.worldWarmUps < WorldPass::kWarmUps && d.pictureBudgetMs > 0 && msSince(frameBegan) < kWarmUpRoomMs)
            stats_.firstUses = fmt::format("first draw of the '{}' program", d.WarmUpNextWorldProgram());
        EndFrame();
    } else {
        // The world layer may have been drawn again; the frame takes it with the interface.
        d.freshPending = fresh;
        HoldFrame(std::move(changed));
    }
}

// The frame of layers drawn in the last frame (a long one): only the making of the frame and its
// showing are left for this one. The picture is the one the last frame would have shown.
void Renderer::ComposeHeldLayers(std::vector<PixelRect> changed) {
    Impl& d = *impl_;
    using Clock = TextureCache::Clock;
    const Clock::time_point began = Clock::now();
    d.Compose(changed, stats_);
    stats_.composeMs = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
    stats_.frameChanged = true;
    changed_ = std::move(changed);
    d.heldFrames = 0;
    d.anyFrameDrawn = true;
    EndFrame();
}

// The last frame stands; `changed` parts of the layers go into the next frame that is drawn.
void Renderer::HoldFrame(std::vector<PixelRect> changed) {
    Impl& d = *impl_;
    ++d.heldFrames;
    d.heldChanged = std::move(changed);
    stats_.frameHeld = true;
    changed_.clear();
    EndFrame();
}

void Renderer::EndFrame() {
    Impl& d = *impl_;
    stats_.textTextures = d.textures.textCount();
    stats_.spriteTextures = d.textures.spriteCount();
    d.textures.EndFrame(d.frame);
    d.world.EndFrame(d.frame);
    ++d.frame;
}

bool Renderer::hasPicture() const {
    return impl_->anyFrameDrawn;
}

bool Renderer::warmingUp() const {
    return !impl_->anyFrameDrawn || impl_->worldWarmUps < WorldPass::kWarmUps;
}

const PixelPlane* Renderer::frameInMemory() const {
    const Impl& d = *impl_;
    return d.composeOnCpu && d.framePixels.width == d.width && d.framePixels.height == d.height
               ? &d.framePixels
               : nullptr;
}

void Renderer::Present(int drawableWidth, int drawableHeight) {
    Impl& d = *impl_;
    d.CatchUpFrameLayer();
    const GlApi& g = gl();
    engine::CanvasViewport fit =
        engine::CanvasViewport::Fit(static_cast<float>(drawableWidth), static_cast<float>(drawableHeight));
    GLint x0 = static_cast<GLint>(std::lround(fit.offset.x)),
          y0 = static_cast<GLint>(std::lround(fit.offset.y));
    g.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    g.BindFramebuffer(GL_READ_FRAMEBUFFER, d.frameLayer.framebuffer);
    g.Viewport(0, 0, drawableWidth, drawableHeight);
    g.ClearColor(0, 0, 0, 1);
    g.Clear(GL_COLOR_BUFFER_BIT);
    g.BlitFramebuffer(0, 0, d.width, d.height, x0, y0, x0 + d.width, y0 + d.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    g.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap Renderer::ReadFrame() {
    Impl& d = *impl_;
    d.CatchUpFrameLayer();
    const GlApi& g = gl();
    Bitmap b;
    b.width = d.width;
    b.height = d.height;
    std::vector<std::uint8_t> raw(static_cast<size_t>(d.width) * d.height * 4);
    g.BindFramebuffer(GL_READ_FRAMEBUFFER, d.frameLayer.framebuffer);
    g.PixelStorei(GL_PACK_ALIGNMENT, 1);
    g.ReadPixels(0, 0, d.width, d.height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    g.BindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL rows run bottom to top; the picture runs top to bottom, fully opaque.
    b.rgba.resize(raw.size());
    size_t row = static_cast<size_t>(d.width) * 4;
    for (int y = 0; y < d.height; ++y)
        std::copy_n(&raw[static_cast<size_t>(d.height - 1 - y) * row], row,
                    &b.rgba[static_cast<size_t>(y) * row]);
    for (size_t i = 3; i < b.rgba.size(); i += 4) b.rgba[i] = 255;
    return b;
}

void Renderer::Finish() {
    gl().Finish();
}

// ---------------------------------------------------------------- interface

void Renderer::Impl::DrawInterface(RenderStats& stats) {
    std::vector<engine::UIDrawItem> items = engine::BuildUIDrawList();
    stats.interfaceItems = static_cast<int>(items.size());
    for (const auto& item : items) DrawItem(item, stats);
}

void Renderer::Impl::DrawItem(const engine::UIDrawItem& item, RenderStats& stats) {
    if (!item.visible) return;
    batch.BeginItem();
    batch.SetClip(item.clipped ? &item.clipRect : nullptr);
    if (item.particles) {
        DrawParticles(*item.particles, item, stats);
    } else if (auto* image = dynamic_cast<const engine::Image*>(item.graphic)) {
        DrawImage(*image, item);
    } else if (auto* text = dynamic_cast<const engine::Text*>(item.graphic)) {
        DrawText(*text, item);
    } else if (item.graphic) {
        LocalQuad(textures.white(), item, item.rect, {0, 0, 1, 1}, FinalColor(item.graphic->color, item));
    }
}

void Renderer::Impl::DrawImage(const engine::Image& image, const engine::UIDrawItem& item) {
    Color c = FinalColor(image.color, item);
    if (c.a <= 0) return;
    Rect r = image.DrawRect(item.rect);
    if (r.width <= 0 || r.height <= 0) return;
    const Region& texture = image.sprite ? textures.Sprite(*image.sprite) : textures.white();
    if (image.type == engine::ImageType::Filled) {
        std::vector<Vector2> fan = engine::FilledArea(r, image.fillMethod, image.fillOrigin,
                                                      image.fillClockwise, image.fillAmount());
        if (fan.size() < 3) return;
        std::vector<Vector2> points, uvs;
        for (Vector2 p : fan) {
            points.push_back(Apply(item.localToWorld, p));
            uvs.push_back({(p.x - r.x) / r.width, 1 - (p.y - r.y) / r.height});
        }
        batch.Fan(texture, points.data(), uvs.data(), static_cast<int>(points.size()), c);
        return;
    }
    const Vector2 shift = image.sprite ? WholePixelShift(item, r) : Vector2{0, 0};
    if (image.type == engine::ImageType::Sliced && image.sprite &&
        image.sprite->border != engine::SpriteBorder{}) {
        DrawSliced(texture, *image.sprite, r, item, c, shift);
        return;
    }
    LocalQuad(texture, item, r, {0, 0, 1, 1}, c, shift);
}

// A picture is moved by under half a pixel so its corner falls on a pixel's: made at the window's
// density, it then maps texel to pixel rather than half-way between two (a blur of half a pixel).
// A turned picture has no grid to meet and stays where it is.
Vector2 Renderer::Impl::WholePixelShift(const engine::UIDrawItem& item, const Rect& r) const {
    const auto& m = item.localToWorld;
    if (m.at(0, 1) != 0 || m.at(1, 0) != 0) return {0, 0};
    const Vector2 corner = Apply(m, {r.xMin(), r.yMin()});
    const float perUnitX = static_cast<float>(width) / engine::Canvas::kReferenceWidth;
    const float perUnitY = static_cast<float>(height) / engine::Canvas::referenceHeight();
    return {(std::round(corner.x * perUnitX) - corner.x * perUnitX) / perUnitX,
            (std::round(corner.y * perUnitY) - corner.y * perUnitY) / perUnitY};
}

// Nine pieces: the corners keep their size, the edges stretch one way, the middle both ways.
void Renderer::Impl::DrawSliced(const Region& texture, const engine::Sprite& sprite, const Rect& r,
                                const engine::UIDrawItem& item, Color c, Vector2 shift) {
    engine::SpriteBorder b = sprite.border;
    float sw = std::max(sprite.size.x, 1.0f), sh = std::max(sprite.size.y, 1.0f);
    // A rectangle smaller than its borders shrinks them alike, so the corners stay round.
    float shrink = std::min(
        {1.0f, r.width / std::max(b.left + b.right, 1e-3f), r.height / std::max(b.bottom + b.top, 1e-3f)});
    float xs[4] = {r.xMin(), r.xMin() + b.left * shrink, r.xMax() - b.right * shrink, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + b.bottom * shrink, r.yMax() - b.top * shrink, r.yMax()};
    float us[4] = {0, b.left / sw, 1 - b.right / sw, 1};
    float vs[4] = {1, 1 - b.bottom / sh, b.top / sh, 0};  // texture rows run top to bottom
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            Rect piece{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            Rect uv{us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]};
            LocalQuad(texture, item, piece, uv, c, shift);
        }
}

void Renderer::Impl::DrawText(const engine::Text& text, const engine::UIDrawItem& item) {
    if (text.text.empty()) return;
    const engine::TextLayout& layout = text.Layout();
    const float scale = pixelsPerUnit();
    for (const engine::TextLine& line : layout.lines) {
        // Pieces of different sizes share the line's baseline.
        float lineAscent = 0;
        for (const engine::TextPiece& piece : line.pieces) {
            auto segments = SplitByFace(piece.run.text, text.font, fonts.HanLanguage());
            if (!segments.empty())
                lineAscent = std::max(
                    lineAscent, fonts.Ascent(segments.front().face, static_cast<float>(piece.run.size)));
        }
        for (const engine::TextPiece& piece : line.pieces) {
            Color c = FinalColor(piece.run.color, item);
            if (c.a <= 0) continue;
            float size = static_cast<float>(piece.run.size);
            int pixels = std::clamp(static_cast<int>(std::lround(size * scale)), 1, 512);
            float unitsPerPixel = size / static_cast<float>(pixels);
            float x = piece.position.x;
            for (const TextSegment& seg : SplitByFace(piece.run.text, text.font, fonts.HanLanguage())) {
                const TextTexture& t =
                    textures.Text(seg.face, seg.text, pixels, piece.run.bold, piece.run.italic);
                float advance = t.advancePerUnit * size;
                if (t.region.texture) {
                    float top = piece.position.y - (lineAscent - fonts.Ascent(seg.face, size));
                    Rect quad{x, top - t.height * unitsPerPixel, t.width * unitsPerPixel,
                              t.height * unitsPerPixel};
                    LocalQuad(t.region, item, quad, {0, 0, 1, 1}, c);
                }
                x += advance;
            }
        }
    }
}

void Renderer::Impl::DrawParticles(const engine::ParticleSystem& system, const engine::UIDrawItem& item,
                                   RenderStats& stats) {
    Rect r = item.rect;
    Vector2 centre = r.center();
    for (const ParticleSprite& p : ParticlesOf(system)) {
        Color c = FinalColor(p.color, item);
        float half = p.size / 2;
        Vector2 at = centre + p.offset;
        LocalQuad(textures.particle(), item, {at.x - half, at.y - half, p.size, p.size}, {0, 0, 1, 1}, c);
        ++stats.particles;
    }
}

}  // namespace platform::desktop
