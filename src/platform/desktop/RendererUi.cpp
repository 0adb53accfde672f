// Textures of sprites and strings, and the batcher that draws the interface.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/desktop/RendererParts.h"

namespace platform::desktop {
namespace {

constexpr size_t kMaxPages = 4;  // beyond this many pages, everything goes and comes back as drawn
// Emptied pages kept for the pictures made after a fresh start; a page of 2048 x 2048 texels is 16 MiB.
constexpr size_t kPagesKept = 2;
// Below this share of the full pages' texels still drawn, starting afresh beats another page.
constexpr double kLiveShareToKeep = 0.5;
constexpr int kGutter = 2;       // transparent texels around each picture in a page
constexpr int kLargestInPage = 1024;

const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uCanvasSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uCanvasSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Masks clip with the scissor rectangle, so the fragment does no more than sample and tint.
const char* kUiFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

namespace {

// A texture of `width` x `height` RGBA texels, filled from `pixels` (or left for the caller to fill).
GLuint CreateTexture(int width, int height, const void* pixels) {
    const GlApi& g = gl();
    GLuint texture = 0;
    g.GenTextures(1, &texture);
    g.BindTexture(GL_TEXTURE_2D, texture);
    g.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    g.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    g.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    g.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    g.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    g.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Rows of a page cleared at once: a page is cleared through a band of this height rather than
// from a whole page of zeros in memory (16 MiB at the peak for nothing).
constexpr int kClearRows = 64;

}  // namespace

GLuint UploadTexture(const Bitmap& bitmap) {
    return CreateTexture(bitmap.width, bitmap.height, bitmap.rgba.data());
}

// ---------------------------------------------------------------- AtlasPage

AtlasPage::AtlasPage() {
    texture_ = CreateTexture(kSide, kSide, nullptr);
    Clear();
}

void AtlasPage::Clear() {
    packer_ = AtlasPacker(kSide);
    // Transparent white, so filtering at a picture's edge never darkens it.
    std::vector<std::uint8_t> band(static_cast<size_t>(kSide) * kClearRows * 4, 0);
    for (size_t i = 0; i < band.size(); i += 4) band[i] = band[i + 1] = band[i + 2] = 255;
    const GlApi& g = gl();
    g.BindTexture(GL_TEXTURE_2D, texture_);
    g.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int y = 0; y < kSide; y += kClearRows)
        g.TexSubImage2D(GL_TEXTURE_2D, 0, 0, y, kSide, std::min(kClearRows, kSide - y), GL_RGBA,
                        GL_UNSIGNED_BYTE, band.data());
}

AtlasPage::~AtlasPage() {
    if (texture_ && gl().DeleteTextures) gl().DeleteTextures(1, &texture_);
}

namespace {

// The picture with its edge texels repeated one texel out all round: filtering just outside its
// edge then finds the edge itself, as it would at the edge of a texture of its own.
Bitmap WithEdgesRepeated(const Bitmap& picture) {
    Bitmap out;
    out.width = picture.width + 2;
    out.height = picture.height + 2;
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y) {
        const int from = std::clamp(y - 1, 0, picture.height - 1);
        const std::uint8_t* row = &picture.rgba[static_cast<size_t>(from) * picture.width * 4];
        std::uint8_t* to = &out.rgba[static_cast<size_t>(y) * out.width * 4];
        std::copy(row, row + 4, to);
        std::copy(row, row + static_cast<size_t>(picture.width) * 4, to + 4);
        std::copy(row + static_cast<size_t>(picture.width - 1) * 4, row + static_cast<size_t>(picture.width) * 4,
                  to + static_cast<size_t>(out.width - 1) * 4);
    }
    return out;
}

}  // namespace

bool AtlasPage::Add(const Bitmap& picture, Region& out) {
    static_assert(kGutter >= 2, "the repeated edge and one transparent texel fit in the gutter");
    const std::optional<AtlasPacker::Place> place =
        packer_.Add(picture.width + 2 * kGutter, picture.height + 2 * kGutter);
    if (!place) return false;
    int x = place->x + kGutter, y = place->y + kGutter;
    const Bitmap padded = WithEdgesRepeated(picture);
    const GlApi& g = gl();
    g.BindTexture(GL_TEXTURE_2D, texture_);
    g.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    g.TexSubImage2D(GL_TEXTURE_2D, 0, x - 1, y - 1, padded.width, padded.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.rgba.data());
    // The picture's own edges: drawn at its size, each pixel samples one texel whole; stretched, its
    // outermost pixels sample its edge and the repeat of it.
    const float side = static_cast<float>(kSide);
    out.texture = texture_;
    out.u0 = static_cast<float>(x) / side;
    out.v0 = static_cast<float>(y) / side;
    out.u1 = static_cast<float>(x + picture.width) / side;
    out.v1 = static_cast<float>(y + picture.height) / side;
    return true;
}

// ---------------------------------------------------------------- TextureCache

// Pictures start at one texel a canvas unit, the reference canvas's own density.
void TextureCache::Init() {
    generator_.SetTexelsPerUnit(kFewestTexelsPerUnit);
    PlaceBasics();
}

// At the finest density the game's first screen fills more than one page with its strings and icons
// at once; the second page is made here, before the first picture, rather than in the middle of the
// frame that first shows them (a page takes a frame's whole budget to make on a software rasteriser).
bool TextureCache::SetTexelsPerUnit(float texelsPerUnit) {
    if (texelsPerUnit == generator_.texelsPerUnit()) return false;
    generator_.SetTexelsPerUnit(texelsPerUnit);
    StartAfresh();
    if (texelsPerUnit >= kMostTexelsPerUnit && pages_.size() + spares_.size() < 2)
        spares_.push_back(std::make_unique<AtlasPage>());
    return true;
}

void TextureCache::PlaceBasics() {
    Bitmap white;
    white.width = white.height = 4;
    white.rgba.assign(64, 255);
    long texels = 0;
    Place(white, white_, texels);
    Place(generator_.Generate(*engine::Sprite::Create("circle", {32, 32})), particle_, texels);
}

TextureCache::~TextureCache() {
    const GlApi& g = gl();
    if (!g.DeleteTextures) return;
    for (GLuint t : own_) g.DeleteTextures(1, &t);
}

long TextureCache::LiveTexels() const {
    long live = 0;
    for (const auto& [key, s] : sprites_)
        if (s.lastUsed >= frame_ - 1) live += s.texels;
    for (const auto& [key, t] : text_)
        if (t.lastUsed >= frame_ - 1) live += t.texels;
    return live;
}

bool FullyOpaque(const Bitmap& picture) {
    if (picture.rgba.empty()) return false;
    for (size_t i = 3; i < picture.rgba.size(); i += 4)
        if (picture.rgba[i] != 255) return false;
    return true;
}

float ContentReach(const Bitmap& picture) {
    return CirclesOf(picture).reach;
}

Circles CirclesOf(const Bitmap& picture) {
    if (picture.width < 8 || picture.height < 8) return {1.0f, 0.0f};
    const float sx = 1.0f / static_cast<float>(picture.width - 1), sy = 1.0f / static_cast<float>(picture.height - 1);
    float furthest = 0, nearestSeeThrough = 1.0f;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t alpha = picture.alphaAt(x, y);
            if (alpha == 255 && furthest >= 0.5f) continue;
            const float du = static_cast<float>(x) * sx - 0.5f, dv = static_cast<float>(y) * sy - 0.5f;
            const float d = du * du + dv * dv;
            if (alpha != 0) furthest = std::max(furthest, d);
            if (alpha != 255) nearestSeeThrough = std::min(nearestSeeThrough, d);
        }
    const float texels = 2.0f * std::max(sx, sy);
    return {std::sqrt(furthest) + texels, std::max(0.0f, std::sqrt(nearestSeeThrough) - texels)};
}

bool TextureCache::Place(const Bitmap& picture, Region& r, long& texels) {
    texels = 0;
    r.opaque = FullyOpaque(picture);
    if (!r.opaque) {
        const Circles circles = CirclesOf(picture);
        r.reach = circles.reach;
        r.solid = circles.solid;
    }
    if (picture.width > kLargestInPage || picture.height > kLargestInPage) {
        r.texture = UploadTexture(picture);
        own_.push_back(r.texture);
        return true;
    }
    texels = static_cast<long>(picture.width + 2 * kGutter) * (picture.height + 2 * kGutter);
    if (startAfresh_) return false;
    if (!pages_.empty() && pages_.back()->Add(picture, r)) return true;
    // A frame that may be held is held rather than grow the pages for pictures mostly not drawn.
    const double pageTexels = static_cast<double>(AtlasPage::kSide) * AtlasPage::kSide;
    if (deadline_ &&
        static_cast<double>(LiveTexels()) < kLiveShareToKeep * pageTexels * static_cast<double>(pages_.size())) {
        startAfresh_ = shortOfTime_ = true;
        return false;
    }
    if (spares_.empty()) {
        pages_.push_back(std::make_unique<AtlasPage>());
    } else {
        pages_.push_back(std::move(spares_.back()));
        spares_.pop_back();
    }
    pages_.back()->Add(picture, r);
    return true;
}

const Region& TextureCache::Sprite(const engine::Sprite& sprite) {
    int w = 0, h = 0;
    generator_.TextureSize(sprite.size, w, h);
    std::string key = sprite.name;
    key += '@';
    key += std::to_string(w);
    key += 'x';
    key += std::to_string(h);
    auto it = sprites_.find(key);
    if (it == sprites_.end()) {
        if (!MayMake()) return white_;
        SpriteTexture t;
        const bool placed = Place(generator_.Generate(sprite), t.region, t.texels);
        Made();
        if (!placed) return white_;
        it = sprites_.emplace(std::move(key), t).first;
    }
    it->second.lastUsed = frame_;
    return it->second.region;
}

const TextTexture& TextureCache::Text(Face face, const std::string& text, int pixelSize, bool bold,
                                      bool italic) {
    std::string key;
    key.reserve(text.size() + 16);
    key += static_cast<char>('A' + static_cast<int>(face));
    key += static_cast<char>('0' + (bold ? 1 : 0) + (italic ? 2 : 0));
    key += std::to_string(pixelSize);
    key += '\x1f';
    key += text;
    auto it = text_.find(key);
    if (it == text_.end()) {
        if (!MayMake()) return blankText_;
        TextTexture t;
        t.advancePerUnit = fonts_.Width(face, text, 1.0f, bold, italic);
        Bitmap b = fonts_.Render(face, text, pixelSize, bold, italic);
        bool placed = true;
        if (b.width > 0 && b.height > 0) {
            placed = Place(b, t.region, t.texels);
            t.width = b.width;
            t.height = b.height;
        }
        Made();
        if (!placed) return blankText_;
        it = text_.emplace(std::move(key), t).first;
    }
    it->second.lastUsed = frame_;
    return it->second;
}

void TextureCache::BeginFrame(std::optional<Clock::time_point> deadline) {
    deadline_ = deadline;
    making_ = {};
    madeThisFrame_ = shortOfTime_ = false;
}

// The clock is only read when a picture is wanted that is not there yet.
bool TextureCache::MayMake() {
    if (shortOfTime_) return false;
    if (!deadline_) return true;
    makingSince_ = Clock::now();
    if (!madeThisFrame_ || makingSince_ < *deadline_) return true;
    shortOfTime_ = true;
    return false;
}

void TextureCache::Made() {
    madeThisFrame_ = true;
    if (deadline_) making_ += Clock::now() - makingSince_;
}

void TextureCache::EndFrame(long frame) {
    frame_ = frame + 1;
    // Too many strings came and went: start afresh; what is still shown is made again next frame.
    if (startAfresh_ || pages_.size() > kMaxPages) StartAfresh();
}

void TextureCache::StartAfresh() {
    startAfresh_ = false;
    const GlApi& g = gl();
    for (GLuint t : own_) g.DeleteTextures(1, &t);
    own_.clear();
    text_.clear();
    sprites_.clear();
    // The kept pages are emptied for the fresh start; pages over them go.
    for (auto& page : pages_) {
        if (spares_.size() >= kPagesKept) break;
        page->Clear();
        spares_.push_back(std::move(page));
    }
    pages_.clear();
    ++generation_;
    PlaceBasics();
}

// ---------------------------------------------------------------- UiBatch

void UiBatch::Init() {
    const GlApi& g = gl();
    program_ = BuildProgram(kUiVertex, kUiFragment, "interface");
    g.UseProgram(program_);
    g.Uniform1i(g.GetUniformLocation(program_, "uTexture"), 0);
    canvasSizeLocation_ = g.GetUniformLocation(program_, "uCanvasSize");
    g.GenVertexArrays(1, &vao_);
    g.GenBuffers(1, &vbo_);
    g.BindVertexArray(vao_);
    g.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    auto attribute = [&](GLuint index, GLint size, GLenum type, GLboolean normalized, size_t offset) {
        g.EnableVertexAttribArray(index);
        g.VertexAttribPointer(index, size, type, normalized, sizeof(UiVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, x));
    attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, u));
    attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UiVertex, r));
    g.BindVertexArray(0);
}

void UiBatch::Destroy() {
    const GlApi& g = gl();
    if (vbo_) g.DeleteBuffers(1, &vbo_);
    if (vao_) g.DeleteVertexArrays(1, &vao_);
    if (program_) g.DeleteProgram(program_);
    vbo_ = vao_ = program_ = 0;
}

void UiBatch::Begin(engine::Vector2 canvasSize, int pixelWidth, int pixelHeight, long generation) {
    vertices_.clear();
    pieces_.clear();
    canvasSize_ = canvasSize;
    pixelWidth_ = std::max(pixelWidth, 1);
    pixelHeight_ = std::max(pixelHeight, 1);
    generation_ = generation;
    newItem_ = true;
    uploaded_ = false;
    SetClip(nullptr);
}

void UiBatch::SetClip(const engine::Rect* clip) {
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

namespace {

// Where a fan cut from a picture can change pixels: the picture is clear beyond `reach` of its
// middle, and the fan's corners are the picture's points carried by one affine map (moved,
// turned, scaled), which carries that round area to an ellipse; its box is returned as
// x0, y0, x1, y1. A turned disc then reaches its circle's box, not its turned square's.
bool ContentBox(float reach, const engine::Vector2* points, const engine::Vector2* uvs, int count, float* box) {
    if (reach > 0.75f || count < 3) return false;
    // The map from picture to canvas, from the first corner and two others that span the picture.
    const engine::Vector2 o = points[0], t = uvs[0];
    for (int k = 2; k < count; ++k) {
        const float du1 = uvs[1].x - t.x, dv1 = uvs[1].y - t.y, du2 = uvs[k].x - t.x, dv2 = uvs[k].y - t.y;
        const float det = du1 * dv2 - du2 * dv1;
        if (std::fabs(det) < 1e-4f) continue;
        const float px1 = points[1].x - o.x, py1 = points[1].y - o.y, px2 = points[k].x - o.x,
                    py2 = points[k].y - o.y;
        // Columns: how far a step across (u) and a step down (v) the picture goes on the canvas.
        const float axU = (px1 * dv2 - px2 * dv1) / det, ayU = (py1 * dv2 - py2 * dv1) / det;
        const float axV = (px2 * du1 - px1 * du2) / det, ayV = (py2 * du1 - py1 * du2) / det;
        auto map = [&](float u, float v) {
            return engine::Vector2{o.x + axU * (u - t.x) + axV * (v - t.y), o.y + ayU * (u - t.x) + ayV * (v - t.y)};
        };
        for (int i = 0; i < count; ++i) {
            const engine::Vector2 m = map(uvs[i].x, uvs[i].y);
            if (std::fabs(m.x - points[i].x) > 0.01f || std::fabs(m.y - points[i].y) > 0.01f) return false;
        }
        const engine::Vector2 middle = map(0.5f, 0.5f);
        const float halfX = reach * std::sqrt(axU * axU + axV * axV), halfY = reach * std::sqrt(ayU * ayU + ayV * ayV);
        box[0] = middle.x - halfX, box[1] = middle.y - halfY, box[2] = middle.x + halfX, box[3] = middle.y + halfY;
        return true;
    }
    return false;
}

}  // namespace

void UiBatch::Fan(const Region& region, const engine::Vector2* points, const engine::Vector2* uvs, int count,
                  engine::Color color) {
    if (count < 3 || color.a <= 0 || !region.texture) return;
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (int i = 1; i < count; ++i) {
        minX = std::min(minX, points[i].x);
        maxX = std::max(maxX, points[i].x);
        minY = std::min(minY, points[i].y);
        maxY = std::max(maxY, points[i].y);
    }
    if (float box[4]; ContentBox(region.reach, points, uvs, count, box)) {
        minX = std::max(minX, box[0]);
        minY = std::max(minY, box[1]);
        maxX = std::min(maxX, box[2]);
        maxY = std::min(maxY, box[3]);
    }
    // Nothing of it would reach the screen or get through its mask.
    if (maxX <= 0 || maxY <= 0 || minX >= canvasSize_.x || minY >= canvasSize_.y) return;
    if (clipped_ &&
        (maxX <= clip_.xMin() || minX >= clip_.xMax() || maxY <= clip_.yMin() || minY >= clip_.yMax()))
        return;
    if (newItem_ || pieces_.empty() || pieces_.back().texture != region.texture ||
        pieces_.back().clipped != clipped_ || (clipped_ && !(pieces_.back().clip == clip_))) {
        Piece piece;
        piece.first = vertices_.size();
        piece.texture = region.texture;
        piece.clipped = clipped_;
        piece.clip = clip_;
        piece.minX = minX, piece.maxX = maxX, piece.minY = minY, piece.maxY = maxY;
        piece.opaque = true;
        pieces_.push_back(piece);
        newItem_ = false;
    }
    Piece& piece = pieces_.back();
    piece.opaque = piece.opaque && region.opaque && color.a >= 1.0f;
    piece.minX = std::min(piece.minX, minX);
    piece.maxX = std::max(piece.maxX, maxX);
    piece.minY = std::min(piece.minY, minY);
    piece.maxY = std::max(piece.maxY, maxY);
    UiVertex base{};
    base.r = ToByte(color.r);
    base.g = ToByte(color.g);
    base.b = ToByte(color.b);
    base.a = ToByte(color.a);
    auto put = [&](int i) {
        UiVertex v = base;
        v.x = points[i].x;
        v.y = points[i].y;
        engine::Vector2 t = region.Map(uvs[i]);
        v.u = t.x;
        v.v = t.y;
        vertices_.push_back(v);
    };
    for (int i = 1; i + 1 < count; ++i) {
        put(0);
        put(i);
        put(i + 1);
    }
    piece.count = vertices_.size() - piece.first;
    NoteHiding(piece, region, points, uvs, count, base.a);
}

// An upright quad at full alpha from a picture with no see-through texel: every pixel wholly
// inside it ends up exactly its own colour (blending gives source times one plus nothing), so
// whatever was drawn there before it need not be.
// A whole disc picture, solid to `solid` of its middle, drawn as a square at any turn hides the
// upright square inside that circle the same way.
void UiBatch::NoteHiding(Piece& piece, const Region& region, const engine::Vector2* p, const engine::Vector2* uvs,
                         int count, std::uint8_t alpha) const {
    if (count != 4 || alpha != 255) return;
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (region.opaque) {
        const bool upright = (p[0].x == p[1].x && p[2].x == p[3].x && p[0].y == p[3].y && p[1].y == p[2].y) ||
                             (p[0].y == p[1].y && p[2].y == p[3].y && p[0].x == p[3].x && p[1].x == p[2].x);
        if (!upright) return;
        x0 = std::min(p[0].x, p[2].x), x1 = std::max(p[0].x, p[2].x);
        y0 = std::min(p[0].y, p[2].y), y1 = std::max(p[0].y, p[2].y);
    } else {
        if (region.solid <= 0) return;
        // The whole picture, on a square (two equal sides at a right angle).
        for (int i = 0; i < 4; ++i)
            if ((uvs[i].x != 0 && uvs[i].x != 1) || (uvs[i].y != 0 && uvs[i].y != 1)) return;
        if (uvs[0].x == uvs[2].x || uvs[0].y == uvs[2].y) return;
        const engine::Vector2 a = p[1] - p[0], b = p[3] - p[0];
        const float la = std::sqrt(a.x * a.x + a.y * a.y), lb = std::sqrt(b.x * b.x + b.y * b.y);
        if (la <= 0 || std::fabs(la - lb) > 1e-3f * la || std::fabs(a.x * b.x + a.y * b.y) > 1e-3f * la * lb) return;
        const float half = region.solid * la / std::sqrt(2.0f);
        const float mx = (p[0].x + p[2].x) / 2, my = (p[0].y + p[2].y) / 2;
        x0 = mx - half, x1 = mx + half, y0 = my - half, y1 = my + half;
    }
    if (piece.hides && (x1 - x0) * (y1 - y0) <= (piece.hideX1 - piece.hideX0) * (piece.hideY1 - piece.hideY0))
        return;
    piece.hides = true;
    piece.hideX0 = x0, piece.hideY0 = y0, piece.hideX1 = x1, piece.hideY1 = y1;
}

// Pixels wholly inside the hiding quad, a pixel in from each side to stay clear of its edges.
PixelRect UiBatch::HiddenPixels(const Piece& piece) const {
    if (!piece.hides) return {};
    const float sx = pixelWidth_ / canvasSize_.x, sy = pixelHeight_ / canvasSize_.y;
    PixelRect inside{static_cast<int>(std::ceil(piece.hideX0 * sx)) + 1,
                     static_cast<int>(std::ceil(piece.hideY0 * sy)) + 1,
                     static_cast<int>(std::floor(piece.hideX1 * sx)) - 1,
                     static_cast<int>(std::floor(piece.hideY1 * sy)) - 1};
    inside = inside.Intersect(ClipPixels(piece));
    return inside.empty() ? PixelRect{} : inside;
}

void UiBatch::Quad(const Region& region, engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2,
                   engine::Vector2 p3, engine::Rect uv, engine::Color color) {
    engine::Vector2 points[4] = {p0, p1, p2, p3};
    engine::Vector2 uvs[4] = {
        {uv.xMin(), uv.yMax()}, {uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()}};
    Fan(region, points, uvs, 4, color);
}

// Canvas units to the pixels they can touch, a pixel wider all round (filtering and rounding).
PixelRect UiBatch::ToPixels(float x0, float y0, float x1, float y1) const {
    const float sx = pixelWidth_ / canvasSize_.x, sy = pixelHeight_ / canvasSize_.y;
    return {static_cast<int>(std::floor(x0 * sx)) - 1, static_cast<int>(std::floor(y0 * sy)) - 1,
            static_cast<int>(std::ceil(x1 * sx)) + 1, static_cast<int>(std::ceil(y1 * sy)) + 1};
}

// The scissor rectangle of a clipped piece (the whole layer for the others).
PixelRect UiBatch::ClipPixels(const Piece& piece) const {
    PixelRect layer{0, 0, pixelWidth_, pixelHeight_};
    if (!piece.clipped) return layer;
    const float sx = pixelWidth_ / canvasSize_.x, sy = pixelHeight_ / canvasSize_.y;
    return PixelRect{static_cast<int>(std::floor(piece.clip.xMin() * sx)),
                     static_cast<int>(std::floor(piece.clip.yMin() * sy)),
                     static_cast<int>(std::ceil(piece.clip.xMax() * sx)),
                     static_cast<int>(std::ceil(piece.clip.yMax() * sy))}
        .Intersect(layer);
}

const std::vector<PieceSummary>& UiBatch::End() {
    uploaded_ = false;
    summaries_.clear();
    hidden_.clear();
    for (const Piece& piece : pieces_) {
        hidden_.push_back(HiddenPixels(piece));
        Fingerprint print;
        print.Add(generation_);
        print.Add(piece.texture);
        print.Add(piece.clipped);
        if (piece.clipped) print.Add(piece.clip);
        print.Add(vertices_.data() + piece.first, piece.count * sizeof(UiVertex));
        PixelRect bounds =
            ToPixels(piece.minX, piece.minY, piece.maxX, piece.maxY).Intersect(ClipPixels(piece));
        summaries_.push_back({print.value(), bounds});
    }
    return summaries_;
}

// Pieces whose part in `area` a later piece hides: they need not be drawn there.
std::vector<bool> UiBatch::HiddenIn(const PixelRect& area, std::size_t first, std::size_t last) const {
    std::vector<bool> hidden(pieces_.size(), false);
    std::vector<PixelRect> hiders;  // what the pieces after the one looked at hide inside the area
    for (std::size_t i = std::min(last, pieces_.size()); i-- > first;) {
        const PixelRect reach = summaries_[i].bounds.Intersect(area);
        if (reach.empty()) continue;
        hidden[i] = std::any_of(hiders.begin(), hiders.end(),
                                [&](const PixelRect& h) { return h.Intersect(reach) == reach; });
        if (hidden[i]) continue;
        const PixelRect hides = hidden_[i].Intersect(area);
        if (!hides.empty()) hiders.push_back(hides);
    }
    return hidden;
}

// The area as parts: where the last piece hiding a good share of it covers it, and the bands
// round that, so that inside the cover nothing below it is drawn (`depth` more times in the bands).
void UiBatch::SplitAtCover(const PixelRect& area, std::vector<PixelRect>& parts, int depth, std::size_t first,
                           std::size_t last) const {
    for (std::size_t i = std::min(last, pieces_.size()); depth > 0 && i-- > first;) {
        const PixelRect inner = hidden_[i].Intersect(area);
        if (inner.empty() || inner.area() * 8 < area.area()) continue;
        parts.push_back(inner);
        if (inner == area) return;
        for (const PixelRect& band : Subtract(area, {inner})) SplitAtCover(band, parts, depth - 1, first, last);
        return;
    }
    parts.push_back(area);
}

long UiBatch::Fill(const std::vector<PixelRect>& areas, std::size_t first, std::size_t last) const {
    last = std::min(last, pieces_.size());
    std::vector<PixelRect> parts;
    for (const PixelRect& area : areas) SplitAtCover(area, parts, 2, first, last);
    long fill = 0;
    for (const PixelRect& part : parts) {
        const std::vector<bool> hiddenHere = HiddenIn(part, first, last);
        for (std::size_t i = first; i < last; ++i)
            if (!hiddenHere[i]) fill += summaries_[i].bounds.Intersect(ClipPixels(pieces_[i])).Intersect(part).area();
    }
    return fill;
}

// The frame's vertices go to the buffer once, however many times the layer is drawn from them.
void UiBatch::Upload() {
    if (uploaded_) return;
    const GlApi& g = gl();
    std::size_t bytes = vertices_.size() * sizeof(UiVertex);
    if (bytes > capacity_) capacity_ = std::max(bytes, capacity_ * 2);
    // A fresh store each time, so the driver never waits for the previous frame's draws.
    g.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    g.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
    uploaded_ = true;
}

int UiBatch::Draw(const std::vector<PixelRect>& areas, std::size_t first, std::size_t last, bool clear) {
    if (areas.empty()) return 0;
    last = std::min(last, pieces_.size());
    const GlApi& g = gl();
    g.Enable(GL_SCISSOR_TEST);
    std::vector<PixelRect> parts;
    for (const PixelRect& area : areas) SplitAtCover(area, parts, 2, first, last);
    if (clear) {
        // A part an opaque piece covers wholly ends up that piece's colour whatever lay there.
        auto covered = [&](const PixelRect& part) {
            for (std::size_t i = first; i < last && i < hidden_.size(); ++i)
                if (hidden_[i].Intersect(part) == part) return true;
            return false;
        };
        g.ClearColor(0, 0, 0, 0);
        for (const PixelRect& a : parts) {
            if (covered(a)) continue;
            g.Scissor(a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0);
            g.Clear(GL_COLOR_BUFFER_BIT);
        }
    }
    if (vertices_.empty() || first >= last) {
        g.Disable(GL_SCISSOR_TEST);
        return 0;
    }
    g.UseProgram(program_);
    g.Uniform2f(canvasSizeLocation_, canvasSize_.x, canvasSize_.y);
    g.BindVertexArray(vao_);
    g.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    Upload();
    g.ActiveTexture(GL_TEXTURE0);
    int draws = 0;
    GLuint bound = 0;
    bool blending = true;
    for (const PixelRect& area : parts) {
        const std::vector<bool> hiddenHere = HiddenIn(area, first, last);
        // Runs of neighbouring pieces with one texture and one scissor go in one call.
        std::size_t runFirst = 0, runCount = 0;
        GLuint runTexture = 0;
        PixelRect runScissor;
        bool runOpaque = false;
        auto flush = [&] {
            if (runCount == 0) return;
            if (runScissor.empty()) return;
            g.Scissor(runScissor.x0, runScissor.y0, runScissor.x1 - runScissor.x0,
                      runScissor.y1 - runScissor.y0);
            if (runTexture != bound) g.BindTexture(GL_TEXTURE_2D, bound = runTexture);
            if (blending == runOpaque) {
                blending = !runOpaque;
                blending ? g.Enable(GL_BLEND) : g.Disable(GL_BLEND);
            }
            g.DrawArrays(GL_TRIANGLES, static_cast<GLint>(runFirst), static_cast<GLsizei>(runCount));
            ++draws;
        };
        for (std::size_t i = first; i < last; ++i) {
            const Piece& piece = pieces_[i];
            if (!summaries_[i].bounds.Overlaps(area) || hiddenHere[i]) continue;
            PixelRect scissor = ClipPixels(piece).Intersect(area);
            if (runCount > 0 && piece.texture == runTexture && scissor == runScissor &&
                piece.first == runFirst + runCount && piece.opaque == runOpaque) {
                runCount += piece.count;
                continue;
            }
            flush();
            runFirst = piece.first;
            runCount = piece.count;
            runTexture = piece.texture;
            runScissor = scissor;
            runOpaque = piece.opaque;
        }
        flush();
    }
    if (!blending) g.Enable(GL_BLEND);
    g.Disable(GL_SCISSOR_TEST);
    g.BindVertexArray(0);
    return draws;
}

}  // namespace platform::desktop
