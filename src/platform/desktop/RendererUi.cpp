// Textures of sprites and strings, and the batcher that draws the interface.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/desktop/RendererParts.h"

namespace platform::desktop {
namespace {

constexpr size_t kMaxTextTextures = 1500;  // beyond this, strings unused for a while go
constexpr long kTextUnusedFrames = 120;
constexpr float kNoClip = 1e7f;

const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aClip;
layout(location = 4) in float aSlot;
uniform vec2 uCanvasSize;
out vec2 vUv;
out vec4 vColor;
out vec4 vClip;
out vec2 vPosition;
flat out int vSlot;
void main() {
    vUv = aUv;
    vColor = aColor;
    vClip = aClip;
    vPosition = aPosition;
    vSlot = int(aSlot + 0.5);
    gl_Position = vec4(aPosition / uCanvasSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kUiFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture[8];
in vec2 vUv;
in vec4 vColor;
in vec4 vClip;
in vec2 vPosition;
flat in int vSlot;
out vec4 fragColor;
void main() {
    if (vPosition.x < vClip.x || vPosition.y < vClip.y || vPosition.x > vClip.z || vPosition.y > vClip.w) discard;
    vec4 t;
    // Sampler arrays take constant indices only in ES 3.0.
    if (vSlot == 0) t = texture(uTexture[0], vUv);
    else if (vSlot == 1) t = texture(uTexture[1], vUv);
    else if (vSlot == 2) t = texture(uTexture[2], vUv);
    else if (vSlot == 3) t = texture(uTexture[3], vUv);
    else if (vSlot == 4) t = texture(uTexture[4], vUv);
    else if (vSlot == 5) t = texture(uTexture[5], vUv);
    else if (vSlot == 6) t = texture(uTexture[6], vUv);
    else t = texture(uTexture[7], vUv);
    fragColor = t * vColor;
    if (fragColor.a <= 0.002) discard;
}
)";

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

GLuint UploadTexture(const Bitmap& bitmap) {
    const GlApi& g = gl();
    GLuint texture = 0;
    g.GenTextures(1, &texture);
    g.BindTexture(GL_TEXTURE_2D, texture);
    g.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    g.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.rgba.data());
    g.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    g.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    g.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    g.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// ---------------------------------------------------------------- TextureCache

void TextureCache::Init() {
    Bitmap white;
    white.width = white.height = 2;
    white.rgba.assign(16, 255);
    white_ = UploadTexture(white);
    particle_ = UploadTexture(generator_.Generate(*engine::Sprite::Create("circle", {32, 32})));
}

TextureCache::~TextureCache() {
    const GlApi& g = gl();
    if (!g.DeleteTextures) return;
    for (auto& [key, t] : sprites_) g.DeleteTextures(1, &t);
    for (auto& [key, t] : text_) g.DeleteTextures(1, &t.texture);
    if (white_) g.DeleteTextures(1, &white_);
    if (particle_) g.DeleteTextures(1, &particle_);
}

GLuint TextureCache::Sprite(const engine::Sprite& sprite) {
    int w = 0, h = 0;
    SpriteGenerator::TextureSize(sprite.size, w, h);
    std::string key = sprite.name;
    key += '@';
    key += std::to_string(w);
    key += 'x';
    key += std::to_string(h);
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
    GLuint texture = UploadTexture(generator_.Generate(sprite));
    sprites_.emplace(std::move(key), texture);
    return texture;
}

const TextTexture& TextureCache::Text(Face face, const std::string& text, int pixelSize, bool bold, bool italic) {
    std::string key;
    key.reserve(text.size() + 16);
    key += static_cast<char>('A' + static_cast<int>(face));
    key += static_cast<char>('0' + (bold ? 1 : 0) + (italic ? 2 : 0));
    key += std::to_string(pixelSize);
    key += '\x1f';
    key += text;
    auto it = text_.find(key);
    if (it == text_.end()) {
        TextTexture t;
        t.advancePerUnit = fonts_.Width(face, text, 1.0f, bold, italic);
        Bitmap b = fonts_.Render(face, text, pixelSize, bold, italic);
        if (b.width > 0 && b.height > 0) {
            t.texture = UploadTexture(b);
            t.width = b.width;
            t.height = b.height;
        }
        it = text_.emplace(std::move(key), t).first;
    }
    it->second.lastUsed = frame_;
    return it->second;
}

void TextureCache::EndFrame(long frame) {
    frame_ = frame + 1;
    if (text_.size() <= kMaxTextTextures) return;
    const GlApi& g = gl();
    for (auto it = text_.begin(); it != text_.end();) {
        if (frame - it->second.lastUsed > kTextUnusedFrames) {
            if (it->second.texture) g.DeleteTextures(1, &it->second.texture);
            it = text_.erase(it);
        } else {
            ++it;
        }
    }
}

// ---------------------------------------------------------------- UiBatch

void UiBatch::Init() {
    const GlApi& g = gl();
    program_ = BuildProgram(kUiVertex, kUiFragment, "interface");
    g.UseProgram(program_);
    GLint units[kSlots];
    for (int i = 0; i < kSlots; ++i) units[i] = i;
    g.Uniform1iv(g.GetUniformLocation(program_, "uTexture"), kSlots, units);
    canvasSizeLocation_ = g.GetUniformLocation(program_, "uCanvasSize");
    g.GenVertexArrays(1, &vao_);
    g.GenBuffers(1, &vbo_);
    g.BindVertexArray(vao_);
    g.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    auto attribute = [&](GLuint index, GLint size, GLenum type, GLboolean normalized, size_t offset) {
        g.EnableVertexAttribArray(index);
        g.VertexAttribPointer(index, size, type, normalized, sizeof(UiVertex), reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, x));
    attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, u));
    attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UiVertex, r));
    attribute(3, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, clipX0));
    attribute(4, 1, GL_FLOAT, GL_FALSE, offsetof(UiVertex, slot));
    g.BindVertexArray(0);
}

void UiBatch::Destroy() {
    const GlApi& g = gl();
    if (vbo_) g.DeleteBuffers(1, &vbo_);
    if (vao_) g.DeleteVertexArrays(1, &vao_);
    if (program_) g.DeleteProgram(program_);
    vbo_ = vao_ = program_ = 0;
}

void UiBatch::Begin(engine::Rect) {
    vertices_.clear();
    calls_.clear();
    SetClip(nullptr);
}

void UiBatch::SetClip(const engine::Rect* clip) {
    if (clip) {
        clip_[0] = clip->xMin();
        clip_[1] = clip->yMin();
        clip_[2] = clip->xMax();
        clip_[3] = clip->yMax();
    } else {
        clip_[0] = clip_[1] = -kNoClip;
        clip_[2] = clip_[3] = kNoClip;
    }
}

float UiBatch::SlotFor(GLuint texture) {
    if (calls_.empty()) calls_.push_back({vertices_.size(), 0, {}, 0});
    Call* call = &calls_.back();
    for (int i = 0; i < call->used; ++i)
        if (call->textures[i] == texture) return static_cast<float>(i);
    if (call->used == kSlots) {
        calls_.push_back({vertices_.size(), 0, {}, 0});
        call = &calls_.back();
    }
    call->textures[call->used] = texture;
    return static_cast<float>(call->used++);
}

void UiBatch::Fan(GLuint texture, const engine::Vector2* points, const engine::Vector2* uvs, int count,
                  engine::Color color) {
    if (count < 3 || color.a <= 0) return;
    float slot = SlotFor(texture);
    UiVertex base{};
    base.r = ToByte(color.r);
    base.g = ToByte(color.g);
    base.b = ToByte(color.b);
    base.a = ToByte(color.a);
    base.clipX0 = clip_[0];
    base.clipY0 = clip_[1];
    base.clipX1 = clip_[2];
    base.clipY1 = clip_[3];
    base.slot = slot;
    auto put = [&](int i) {
        UiVertex v = base;
        v.x = points[i].x;
        v.y = points[i].y;
        v.u = uvs[i].x;
        v.v = uvs[i].y;
        vertices_.push_back(v);
    };
    for (int i = 1; i + 1 < count; ++i) {
        put(0);
        put(i);
        put(i + 1);
    }
    calls_.back().count = vertices_.size() - calls_.back().first;
}

void UiBatch::Quad(GLuint texture, engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                   engine::Rect uv, engine::Color color) {
    // p0 lower-left, p1 upper-left, p2 upper-right, p3 lower-right; uv y runs down the texture.
    engine::Vector2 points[4] = {p0, p1, p2, p3};
    engine::Vector2 uvs[4] = {{uv.xMin(), uv.yMax()}, {uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()},
                              {uv.xMax(), uv.yMax()}};
    Fan(texture, points, uvs, 4, color);
}

int UiBatch::Flush(engine::Vector2 canvasSize) {
    if (vertices_.empty()) return 0;
    const GlApi& g = gl();
    g.UseProgram(program_);
    g.Uniform2f(canvasSizeLocation_, canvasSize.x, canvasSize.y);
    g.BindVertexArray(vao_);
    g.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    size_t bytes = vertices_.size() * sizeof(UiVertex);
    if (bytes > capacity_) {
        capacity_ = std::max(bytes, capacity_ * 2);
        g.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    g.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
    int draws = 0;
    for (const Call& call : calls_) {
        if (call.count == 0) continue;
        for (int i = 0; i < call.used; ++i) {
            g.ActiveTexture(GL_TEXTURE0 + i);
            g.BindTexture(GL_TEXTURE_2D, call.textures[i]);
        }
        g.DrawArrays(GL_TRIANGLES, static_cast<GLint>(call.first), static_cast<GLsizei>(call.count));
        ++draws;
    }
    g.ActiveTexture(GL_TEXTURE0);
    g.BindVertexArray(0);
    vertices_.clear();
    calls_.clear();
    return draws;
}

}  // namespace platform::desktop
