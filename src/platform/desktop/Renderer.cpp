#include "platform/desktop/Renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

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

}  // namespace

struct Renderer::Impl {
    explicit Impl(FontSet& f) : fonts(f), textures(f) {}
    FontSet& fonts;
    TextureCache textures;
    UiBatch batch;
    WorldPass world;
    GLuint framebuffer = 0, colorBuffer = 0, depthBuffer = 0;
    int width = 0, height = 0;
    long frame = 0;

    void Resize(int w, int h);
    void DrawInterface(RenderStats& stats);
    void DrawItem(const engine::UIDrawItem& item, RenderStats& stats);
    void DrawImage(const engine::Image& image, const engine::UIDrawItem& item);
    void DrawSliced(const Region& texture, const engine::Sprite& sprite, const Rect& r,
                    const engine::UIDrawItem& item, Color c);
    void DrawText(const engine::Text& text, const engine::UIDrawItem& item);
    void DrawParticles(const engine::ParticleSystem& system, const engine::UIDrawItem& item,
                       RenderStats& stats);
    void LocalQuad(const Region& texture, const engine::UIDrawItem& item, const Rect& r, const Rect& uv,
                   Color c) {
        const auto& m = item.localToWorld;
        batch.Quad(texture, Apply(m, {r.xMin(), r.yMin()}), Apply(m, {r.xMin(), r.yMax()}),
                   Apply(m, {r.xMax(), r.yMax()}), Apply(m, {r.xMax(), r.yMin()}), uv, c);
    }
    float pixelsPerUnit() const { return static_cast<float>(height) / engine::Canvas::kReferenceHeight; }
};

Renderer::Renderer(FontSet& fonts) : impl_(std::make_unique<Impl>(fonts)) {
    impl_->textures.Init();
    impl_->batch.Init();
    impl_->world.Init();
}

Renderer::~Renderer() {
    const GlApi& g = gl();
    impl_->batch.Destroy();
    impl_->world.Destroy();
    if (impl_->framebuffer) g.DeleteFramebuffers(1, &impl_->framebuffer);
    if (impl_->colorBuffer) g.DeleteRenderbuffers(1, &impl_->colorBuffer);
    if (impl_->depthBuffer) g.DeleteRenderbuffers(1, &impl_->depthBuffer);
}

void Renderer::Impl::Resize(int w, int h) {
    if (w == width && h == height && framebuffer) return;
    const GlApi& g = gl();
    if (!framebuffer) {
        g.GenFramebuffers(1, &framebuffer);
        g.GenRenderbuffers(1, &colorBuffer);
        g.GenRenderbuffers(1, &depthBuffer);
    }
    g.BindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    g.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    g.BindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    g.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    g.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    g.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    g.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    if (g.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the frame buffer for the canvas cannot be made complete");
    width = w;
    height = h;
}

void Renderer::RenderFrame(int width, int height) {
    Impl& d = *impl_;
    const GlApi& g = gl();
    stats_ = {};
    width = std::max(width, 1);
    height = std::max(height, 1);
    d.Resize(width, height);
    width_ = width;
    height_ = height;
    g.BindFramebuffer(GL_FRAMEBUFFER, d.framebuffer);
    g.Viewport(0, 0, width, height);
    g.Disable(GL_SCISSOR_TEST);
    g.DepthMask(GL_TRUE);
    g.ClearColor(0, 0, 0, 1);
    g.ClearDepthf(1);
    g.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    g.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    d.world.Draw(width, height, d.frame, stats_);

    g.Disable(GL_DEPTH_TEST);
    g.Enable(GL_BLEND);
    d.batch.Begin();
    d.world.AddWorldParticles(d.batch, d.textures.particle(), stats_);
    d.DrawInterface(stats_);
    stats_.drawCalls +=
        d.batch.Flush({engine::Canvas::kReferenceWidth, engine::Canvas::kReferenceHeight}, width, height);
    stats_.textTextures = d.textures.textCount();
    stats_.spriteTextures = d.textures.spriteCount();
    d.textures.EndFrame(d.frame);
    d.world.EndFrame(d.frame);
    ++d.frame;
}

void Renderer::Present(int drawableWidth, int drawableHeight) {
    Impl& d = *impl_;
    const GlApi& g = gl();
    engine::CanvasViewport fit =
        engine::CanvasViewport::Fit(static_cast<float>(drawableWidth), static_cast<float>(drawableHeight));
    GLint x0 = static_cast<GLint>(std::lround(fit.offset.x)),
          y0 = static_cast<GLint>(std::lround(fit.offset.y));
    g.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    g.BindFramebuffer(GL_READ_FRAMEBUFFER, d.framebuffer);
    g.Viewport(0, 0, drawableWidth, drawableHeight);
    g.ClearColor(0, 0, 0, 1);
    g.Clear(GL_COLOR_BUFFER_BIT);
    g.BlitFramebuffer(0, 0, d.width, d.height, x0, y0, x0 + d.width, y0 + d.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    g.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap Renderer::ReadFrame() {
    Impl& d = *impl_;
    const GlApi& g = gl();
    Bitmap b;
    b.width = d.width;
    b.height = d.height;
    std::vector<std::uint8_t> raw(static_cast<size_t>(d.width) * d.height * 4);
    g.BindFramebuffer(GL_READ_FRAMEBUFFER, d.framebuffer);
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
    if (image.type == engine::ImageType::Sliced && image.sprite &&
        image.sprite->border != engine::SpriteBorder{}) {
        DrawSliced(texture, *image.sprite, r, item, c);
        return;
    }
    LocalQuad(texture, item, r, {0, 0, 1, 1}, c);
}

// Nine pieces: the corners keep their size, the edges stretch one way, the middle both ways.
void Renderer::Impl::DrawSliced(const Region& texture, const engine::Sprite& sprite, const Rect& r,
                                const engine::UIDrawItem& item, Color c) {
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
            LocalQuad(texture, item, piece, uv, c);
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
            auto segments = SplitByFace(piece.run.text, text.font, fonts.hanLanguage);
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
            for (const TextSegment& seg : SplitByFace(piece.run.text, text.font, fonts.hanLanguage)) {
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
