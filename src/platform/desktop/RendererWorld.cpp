// The 3D pass: meshes seen by each camera with simple lighting, the reveal ("_Cutoff") and
// whole-model progress ("_CutOff") shaders, and particle bursts.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/desktop/RendererParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/world/Camera.h"
#include "platform/world/Light.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"

namespace platform::desktop {
namespace {

using engine::Color;
using engine::Matrix4x4;
using engine::Vector2;
using engine::Vector3;

constexpr long kMeshUnusedFrames = 600;

// Lighting is worked out per vertex (a software rasteriser pays per pixel for every
// instruction and every value handed to the fragment), so a fragment gets its lit colour ready;
// the progress cut, which shows both sides, gets the back's colour too. MODE is defined in front
// of the source, as for the fragment shader below.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
uniform vec3 uLightDir[4];
uniform vec3 uLightColor[4];
uniform int uLightCount;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
// The lit colour of the front (and, where the back can show, of the back) with its alpha.
out vec4 vFront;
#if MODE == 2
out vec4 vBack;
out float vHeight;
#endif
#if MODE == 1
out vec3 vLocal;
#endif

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec4 base = uColor * aColor;
#if MODE == 3
    vFront = base;
#else
    vec3 frontLight = uAmbient, backLight = uAmbient, frontShine = vec3(0.0), backShine = vec3(0.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec3 view = normalize(uCameraPos - world.xyz);
    for (int i = 0; i < 4; ++i) {
        if (i >= uLightCount) break;
        vec3 l = -uLightDir[i];
        float d = dot(n, l);
        // The 32nd power by squaring: five products instead of an exponential and a logarithm.
        float s = abs(dot(n, normalize(l + view)));
        s *= s;
        s *= s;
        s *= s;
        s *= s;
        s *= s;
        s *= 0.35;
        frontLight += max(d, 0.0) * uLightColor[i];
        frontShine += s * step(0.0001, d) * uLightColor[i];
        // The back of the surface (seen through a cut) is lit as the other side.
        backLight += max(-d, 0.0) * uLightColor[i];
        backShine += s * step(0.0001, -d) * uLightColor[i];
    }
    vFront = vec4(base.rgb * frontLight + frontShine, base.a);
#if MODE == 2
    vBack = vec4(base.rgb * backLight + backShine, base.a);
#endif
#endif
#if MODE == 2
    vHeight = world.y;
#endif
#if MODE == 1
    vLocal = aPosition;
#endif
    gl_Position = uViewProj * world;
}
)";

// One program per mode (MODE is defined in front of the source), since a software rasteriser
// runs every branch of a shader: 0 lit, 1 reveal (discard where the noise is below _Cutoff),
// 2 progress (discard above the _CutOff share of the model's height), 3 unlit.
const char* kMeshFragment = R"(
precision highp float;
uniform float uCutoff;
uniform vec2 uHeightRange;
uniform float uNoiseScale;
in vec4 vFront;
#if MODE == 2
in vec4 vBack;
in float vHeight;
#endif
#if MODE == 1
in vec3 vLocal;
// Value noise on a tiling 3D lattice of random values, kept in a 2D texture: red holds a layer's
// values and green the next layer's (the same values shifted by 37, 17), so one filtered 2D lookup
// gives both layers and a mix the third axis. A software rasteriser pays several times more for
// a 3D lookup.
uniform mediump sampler2D uNoise;
#endif
out vec4 fragColor;

void main() {
#if MODE == 2
    vec4 color = gl_FrontFacing ? vFront : vBack;
#else
    vec4 color = vFront;
#endif
#if MODE == 1
    vec3 lattice = vLocal * uNoiseScale * 4.0;
    float layer = floor(lattice.z);
    vec2 layers = texture(uNoise, (lattice.xy + vec2(37.0, 17.0) * layer + 0.5) / 64.0).rg;
    float n = clamp((mix(layers.r, layers.g, lattice.z - layer) - 0.2) / 0.6, 0.0, 1.0);
    if (n < uCutoff) discard;
    // The glowing rim only while the piece is on its way (at -0.01 it is whole and plain).
    float edge = (1.0 - smoothstep(0.0, 0.05, n - uCutoff)) * clamp(uCutoff * 20.0, 0.0, 1.0);
    color.rgb = mix(color.rgb, vec3(1.0, 0.72, 0.25), edge * 0.85);
#elif MODE == 2
    float h = clamp((vHeight - uHeightRange.x) / max(uHeightRange.y - uHeightRange.x, 1e-5), 0.0, 1.0);
    if (h > uCutoff) discard;
    // The glowing rim only while the model is being built (at 1.01 it is whole and plain).
    float edge = (1.0 - smoothstep(0.0, 0.025, uCutoff - h)) * clamp((1.0 - uCutoff) * 20.0, 0.0, 1.0);
    color.rgb = mix(color.rgb, vec3(1.0, 0.72, 0.25), edge * 0.85);
#endif
    fragColor = color;
}
)";

int ModeOf(const engine::Material& m) {
    if (m.shaderName == "Reveal") return 1;
    if (m.shaderName == "Progress") return 2;
    if (m.shaderName == "Unlit") return 3;
    return 0;
}

constexpr int kNothingToDraw = -1;

// The program that gives the material's picture at the least cost. The reveal's noise lies in
// 0..1: at a cut-off of 0 or less nothing is cut and there is no rim, which is plain lighting;
// above 1 everything is cut. The progress height lies in 0..1 too: below 0 everything is cut.
int DrawModeOf(const engine::Material& m) {
    int mode = ModeOf(m);
    if (mode == 1) {
        float cutoff = m.GetFloat("_Cutoff");
        if (cutoff > 1) return kNothingToDraw;
        if (cutoff <= 0) return 0;
    }
    if (mode == 2 && m.GetFloat("_CutOff") < 0) return kNothingToDraw;
    return mode;
}

// Every mesh renderer of the loaded scenes (interface trees hold none and are skipped).
void Collect(const engine::GameObject& o, MeshCache& cache, long frame, std::vector<WorldItem>& out) {
    if (!o.activeInHierarchy() || o.rectTransform()) return;
    if (auto* renderer = o.GetComponent<engine::MeshRenderer>(); renderer && renderer->enabled()) {
        auto* filter = o.GetComponent<engine::MeshFilter>();
        const engine::Material* material = renderer->sharedMaterial();
        if (filter && filter->sharedMesh && material) {
            if (const MeshCache::Entry* entry = cache.Get(filter->sharedMesh, frame)) {
                WorldItem item;
                item.mesh = entry;
                item.material = material;
                item.model = o.transform().localToWorldMatrix();
                item.worldBounds = filter->sharedMesh->bounds().Transformed(item.model);
                item.layer = o.layer;
                out.push_back(item);
            }
        }
    }
    for (const auto& child : o.children()) Collect(*child, cache, frame, out);
}

void CollectScene(MeshCache& cache, long frame, std::vector<WorldItem>& out) {
    out.clear();
    for (engine::Scene* s : {engine::SceneManager::GetActiveScene(), engine::SceneManager::persistentScene()})
        if (s)
            for (const auto& root : s->rootObjects()) Collect(*root, cache, frame, out);
}

// The inverse transpose of the upper 3 x 3 (normals stay perpendicular under scaling).
void NormalMatrix(const Matrix4x4& model, float out[9]) {
    Matrix4x4 inv = model.Inverse();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out[c * 3 + r] = inv.at(c, r);
}

engine::Rect CameraPixels(const engine::Camera& camera, int width, int height) {
    float x0 = std::clamp(camera.rect.xMin(), 0.0f, 1.0f), y0 = std::clamp(camera.rect.yMin(), 0.0f, 1.0f);
    float x1 = std::clamp(camera.rect.xMax(), 0.0f, 1.0f), y1 = std::clamp(camera.rect.yMax(), 0.0f, 1.0f);
    float px0 = std::round(x0 * width), py0 = std::round(y0 * height);
    return {px0, py0, std::round(x1 * width) - px0, std::round(y1 * height) - py0};
}

Matrix4x4 Projection(const engine::Camera& camera, float aspect) {
    return camera.orthographic ? engine::Camera::Orthographic(camera.orthographicSize, aspect,
                                                              camera.nearClipPlane, camera.farClipPlane)
                               : engine::Camera::Perspective(camera.fieldOfView, aspect, camera.nearClipPlane,
                                                             camera.farClipPlane);
}

// The reveal's dissolve pattern: random values on a 64 x 64 grid that tiles (red), and the same
// values shifted by (37, 17) (green), which the shader reads as the next layer of a 3D lattice.
GLuint MakeNoiseTexture() {
    constexpr int kSide = 64, kShiftX = 37, kShiftY = 17;
    std::vector<std::uint8_t> values(kSide * kSide);
    std::uint32_t state = 0x9E3779B9u;
    for (auto& v : values) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        v = static_cast<std::uint8_t>(state >> 24);
    }
    std::vector<std::uint8_t> texels(values.size() * 2);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            texels[(y * kSide + x) * 2] = values[y * kSide + x];
            texels[(y * kSide + x) * 2 + 1] = values[(y + kShiftY) % kSide * kSide + (x + kShiftX) % kSide];
        }
    const GlApi& g = gl();
    GLuint texture = 0;
    g.GenTextures(1, &texture);
    g.BindTexture(GL_TEXTURE_2D, texture);
    g.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    g.TexImage2D(GL_TEXTURE_2D, 0, GL_RG8, kSide, kSide, 0, GL_RG, GL_UNSIGNED_BYTE, texels.data());
    g.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    g.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        g.TexParameteri(GL_TEXTURE_2D, wrap, GL_REPEAT);
    return texture;
}

// 0..1 pseudo-random numbers from integers (particles look the same every run).
float Hash01(std::uint64_t a, std::uint64_t b, std::uint64_t c) {
    std::uint64_t x = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull) * 0xBF58476D1CE4E5B9ull ^
                      c * 0x94D049BB133111EBull;
    x ^= x >> 31;
    x *= 0xD6E8FEB86659FD93ull;
    x ^= x >> 29;
    return static_cast<float>(x >> 40) / static_cast<float>(1ull << 24);
}

}  // namespace

// ---------------------------------------------------------------- MeshCache

MeshCache::~MeshCache() {
    const GlApi& g = gl();
    if (!g.DeleteBuffers) return;
    for (auto& [key, e] : entries_) {
        g.DeleteBuffers(1, &e.vbo);
        g.DeleteBuffers(1, &e.ibo);
        g.DeleteVertexArrays(1, &e.vao);
    }
}

void MeshCache::Upload(const engine::Mesh& mesh, Entry& e) {
    const GlApi& g = gl();
    engine::Mesh withNormals;
    const engine::Mesh* source = &mesh;
    if (mesh.normals.size() != mesh.vertices.size()) {
        withNormals = mesh;
        withNormals.RecalculateNormals();
        source = &withNormals;
    }
    std::vector<float> data;
    data.reserve(source->vertices.size() * 10);
    for (size_t i = 0; i < source->vertices.size(); ++i) {
        const Vector3& p = source->vertices[i];
        const Vector3& n = source->normals[i];
        Color c = i < source->colors.size() ? source->colors[i] : Color::white();
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a});
    }
    std::vector<GLuint> indices(source->triangles.begin(), source->triangles.end());
    if (!e.vao) {
        g.GenVertexArrays(1, &e.vao);
        g.GenBuffers(1, &e.vbo);
        g.GenBuffers(1, &e.ibo);
    }
    g.BindVertexArray(e.vao);
    g.BindBuffer(GL_ARRAY_BUFFER, e.vbo);
    g.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    g.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
    g.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = 10 * sizeof(float);
    g.EnableVertexAttribArray(0);
    g.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
    g.EnableVertexAttribArray(1);
    g.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    g.EnableVertexAttribArray(2);
    g.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    g.BindVertexArray(0);
    e.indexCount = static_cast<GLsizei>(indices.size());
    e.verticesData = mesh.vertices.data();
    e.vertexCount = mesh.vertices.size();
    e.indexTotal = mesh.triangles.size();
    Vector3 size = mesh.bounds().size();
    float largest = std::max({size.x, size.y, size.z, 1e-4f});
    e.noiseScale = 3.5f / largest;
    e.upload = ++uploads_;
}

const MeshCache::Entry* MeshCache::Get(const std::shared_ptr<engine::Mesh>& mesh, long frame) {
    auto it = entries_.find(mesh.get());
    // A freed mesh whose address came back is a new mesh.
    if (it != entries_.end() && it->second.owner.lock() != mesh) {
        Entry& stale = it->second;
        stale.owner.reset();
        stale.verticesData = nullptr;
    }
    if (it == entries_.end()) {
        if (!mesh->IsValid() || mesh->triangles.empty()) return nullptr;
        it = entries_.emplace(mesh.get(), Entry{}).first;
    }
    Entry& e = it->second;
    bool changed = e.verticesData != mesh->vertices.data() || e.vertexCount != mesh->vertices.size() ||
                   e.indexTotal != mesh->triangles.size();
    if (changed) {
        if (!mesh->IsValid() || mesh->triangles.empty()) return nullptr;
        Upload(*mesh, e);
        e.owner = mesh;
    }
    e.lastUsed = frame;
    return &e;
}

void MeshCache::EndFrame(long frame) {
    const GlApi& g = gl();
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = it->second;
        if (e.owner.expired() || frame - e.lastUsed > kMeshUnusedFrames) {
            g.DeleteBuffers(1, &e.vbo);
            g.DeleteBuffers(1, &e.ibo);
            g.DeleteVertexArrays(1, &e.vao);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

// ---------------------------------------------------------------- WorldPass

void WorldPass::Init() {
    const GlApi& g = gl();
    noise_ = MakeNoiseTexture();
    static const char* kNames[kModes] = {"lit", "reveal", "progress", "unlit"};
    for (int mode = 0; mode < kModes; ++mode) {
        std::string prefix = "#version 300 es\n#define MODE " + std::to_string(mode) + "\n";
        std::string vertex = prefix + kMeshVertex, fragment = prefix + kMeshFragment;
        GLuint program = BuildProgram(vertex.c_str(), fragment.c_str(), kNames[mode]);
        auto at = [&](const char* name) { return g.GetUniformLocation(program, name); };
        programs_[mode] = program;
        g.UseProgram(program);
        g.Uniform1i(g.GetUniformLocation(program, "uNoise"), 1);
        u_[mode] = {at("uModel"),      at("uViewProj"),    at("uNormalMatrix"), at("uColor"),
                    at("uCutoff"),     at("uHeightRange"), at("uNoiseScale"),   at("uLightDir"),
                    at("uLightColor"), at("uLightCount"),  at("uAmbient"),      at("uCameraPos")};
    }
}

void WorldPass::Destroy() {
    if (noise_) gl().DeleteTextures(1, &noise_);
    noise_ = 0;
    for (GLuint& program : programs_) {
        if (program) gl().DeleteProgram(program);
        program = 0;
    }
}

void WorldPass::GatherLights() {
    std::fill(std::begin(lightDir_), std::end(lightDir_), 0.0f);
    std::fill(std::begin(lightColor_), std::end(lightColor_), 0.0f);
    lightCount_ = 0;
    for (const engine::Light* light : engine::Light::activeLights()) {
        if (lightCount_ == kMaxLights) break;
        Vector3 d = light->direction();
        float* dir = &lightDir_[lightCount_ * 3];
        float* color = &lightColor_[lightCount_ * 3];
        dir[0] = d.x, dir[1] = d.y, dir[2] = d.z;
        color[0] = light->color.r * light->intensity;
        color[1] = light->color.g * light->intensity;
        color[2] = light->color.b * light->intensity;
        ++lightCount_;
    }
    if (lightCount_ == 0) {  // an unlit scene still shows its shapes: a soft light from above the viewer
        Vector3 d = Vector3{-0.3f, -0.8f, 0.5f}.normalized();
        lightDir_[0] = d.x, lightDir_[1] = d.y, lightDir_[2] = d.z;
        lightColor_[0] = lightColor_[1] = lightColor_[2] = 0.8f;
        lightCount_ = 1;
    }
}

namespace {

// The target pixels a box can cover in a view (a pixel wider all round): empty when it lies beside
// the view, the whole view when it reaches behind the camera.
PixelRect ScreenBounds(const engine::Bounds& box, const Matrix4x4& viewProj, const PixelRect& view) {
    Vector3 lo = box.min(), hi = box.max();
    float x0 = 2, y0 = 2, x1 = -2, y1 = -2;
    for (int corner = 0; corner < 8; ++corner) {
        Vector3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
        float clip[4];
        for (int r = 0; r < 4; ++r)
            clip[r] = viewProj.at(r, 0) * p.x + viewProj.at(r, 1) * p.y + viewProj.at(r, 2) * p.z +
                      viewProj.at(r, 3);
        if (clip[3] <= 1e-5f) return view;
        float nx = std::clamp(clip[0] / clip[3], -1.5f, 1.5f),
              ny = std::clamp(clip[1] / clip[3], -1.5f, 1.5f);
        x0 = std::min(x0, nx), x1 = std::max(x1, nx);
        y0 = std::min(y0, ny), y1 = std::max(y1, ny);
    }
    if (x1 < -1 || x0 > 1 || y1 < -1 || y0 > 1) return {};
    const float w = static_cast<float>(view.x1 - view.x0), h = static_cast<float>(view.y1 - view.y0);
    PixelRect r{static_cast<int>(std::floor(view.x0 + (x0 + 1) * 0.5f * w)) - 1,
                static_cast<int>(std::floor(view.y0 + (y0 + 1) * 0.5f * h)) - 1,
                static_cast<int>(std::ceil(view.x0 + (x1 + 1) * 0.5f * w)) + 1,
                static_cast<int>(std::ceil(view.y0 + (y1 + 1) * 0.5f * h)) + 1};
    return r.Intersect(view);
}

constexpr std::size_t kMostWorldAreas = 3;  // each area draws its pieces again: keep them few

}  // namespace

void WorldPass::GatherView(engine::Camera& camera, View& view) {
    struct Ordered {
        ViewPiece piece;
        float distance;
    };
    std::vector<Ordered> ordered;
    for (const WorldItem& item : items_) {
        if (!(camera.cullingMask & (1 << (item.layer & 31)))) continue;
        const engine::Material& m = *item.material;
        int mode = DrawModeOf(m);
        if (mode == kNothingToDraw) continue;
        PixelRect bounds = ScreenBounds(item.worldBounds, view.viewProj, view.rect);
        if (bounds.empty()) continue;
        Fingerprint print;
        print.Add(item.mesh->upload);
        print.Add(item.model);
        print.Add(mode);
        print.Add(m.color);
        if (mode == 1) print.Add(m.GetFloat("_Cutoff"));
        if (mode == 2) {
            print.Add(m.GetFloat("_CutOff"));
            print.Add(modelBounds_[item.material]);
        }
        bool transparent = m.color.a < 0.999f;
        ordered.push_back({{&item, mode, transparent, {print.value(), bounds}},
                           (item.worldBounds.center - view.eye).magnitude()});
    }
    // Opaque pieces nearest first, so the depth test spares the shading of what lies behind;
    // see-through ones after them, farthest first, so they blend over what is behind them.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Ordered& a, const Ordered& b) {
        if (a.piece.transparent != b.piece.transparent) return !a.piece.transparent;
        return a.piece.transparent ? a.distance > b.distance : a.distance < b.distance;
    });
    for (const Ordered& o : ordered) {
        view.pieces.push_back(o.piece);
        view.summaries.push_back(o.piece.summary);
    }
}

std::vector<PixelRect> WorldPass::Gather(int width, int height, long frame, bool everything) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    lastViews_ = std::move(views_);
    views_.clear();
    std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
    items_.clear();
    if (!cameras.empty()) {
        CollectScene(meshes_, frame, items_);
        GatherLights();
    }
    modelBounds_.clear();
    for (const WorldItem& item : items_) {
        if (ModeOf(*item.material) != 2) continue;
        auto [it, fresh] = modelBounds_.emplace(item.material, item.worldBounds);
        if (!fresh) {
            it->second.Encapsulate(item.worldBounds.min());
            it->second.Encapsulate(item.worldBounds.max());
        }
    }
    for (engine::Camera* camera : cameras) {
        engine::Rect px = CameraPixels(*camera, width_, height_);
        if (px.width <= 0 || px.height <= 0) continue;
        View v;
        v.camera = camera;
        v.rect = {static_cast<int>(px.x), static_cast<int>(px.y), static_cast<int>(px.x + px.width),
                  static_cast<int>(px.y + px.height)};
        v.viewProj = Projection(*camera, px.width / px.height) * camera->worldToCameraMatrix();
        v.eye = camera->transform()->position();
        Fingerprint print;
        print.Add(v.rect);
        print.Add(v.viewProj);
        print.Add(v.eye);
        print.Add(camera->clearFlags);
        print.Add(camera->backgroundColor);
        print.Add(camera->cullingMask);
        print.Add(lightDir_);
        print.Add(lightColor_);
        print.Add(lightCount_);
        v.fingerprint = print.value();
        GatherView(*camera, v);
        views_.push_back(std::move(v));
    }

    std::vector<PixelRect> areas;
    if (everything) {
        areas.push_back({0, 0, width_, height_});
        return areas;
    }
    auto add = [&](const PixelRect& area) { AddArea(areas, area, kMostWorldAreas); };
    for (std::size_t i = 0; i < std::max(views_.size(), lastViews_.size()); ++i) {
        if (i >= views_.size()) {  // a view went: what it drew goes too
            add(lastViews_[i].rect);
        } else if (i >= lastViews_.size()) {
            add(views_[i].rect);
        } else if (views_[i].fingerprint != lastViews_[i].fingerprint) {
            add(lastViews_[i].rect);
            add(views_[i].rect);
        } else {
            for (const PixelRect& a :
                 ChangedAreas(lastViews_[i].summaries, views_[i].summaries, views_[i].rect))
                add(a);
        }
    }
    return areas;
}

std::vector<PixelRect> WorldPass::viewRects() const {
    std::vector<PixelRect> rects;
    for (const View& view : views_) rects.push_back(view.rect);
    return rects;
}

void WorldPass::Draw(const std::vector<PixelRect>& areas, RenderStats& stats) {
    const GlApi& g = gl();
    g.Viewport(0, 0, width_, height_);
    g.Enable(GL_SCISSOR_TEST);
    g.DepthMask(GL_TRUE);
    g.ClearDepthf(1);
    for (const PixelRect& area : areas) {
        g.Scissor(area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
        g.ClearColor(0, 0, 0, 1);
        g.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (const View& view : views_) {
            PixelRect part = area.Intersect(view.rect);
            if (!part.empty()) DrawView(view, part, stats);
        }
        stats.worldPixelsDrawn += area.area();
    }
    g.Disable(GL_SCISSOR_TEST);
    g.Viewport(0, 0, width_, height_);
}

void WorldPass::DrawView(const View& view, const PixelRect& area, RenderStats& stats) {
    const GlApi& g = gl();
    const engine::Camera& camera = *view.camera;
    const float ambient[3] = {0.32f, 0.34f, 0.40f};
    g.Viewport(view.rect.x0, view.rect.y0, view.rect.x1 - view.rect.x0, view.rect.y1 - view.rect.y0);
    g.Scissor(area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
    if (camera.clearFlags == engine::CameraClearFlags::SolidColor) {
        Color c = camera.backgroundColor;
        g.ClearColor(c.r, c.g, c.b, 1);
        g.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags == engine::CameraClearFlags::Depth) {
        g.Clear(GL_DEPTH_BUFFER_BIT);
    }
    const Vector3 eye = view.eye;
    g.ActiveTexture(GL_TEXTURE1);
    g.BindTexture(GL_TEXTURE_2D, noise_);
    g.ActiveTexture(GL_TEXTURE0);
    for (int mode = 0; mode < kModes; ++mode) {
        const Uniforms& u = u_[mode];
        g.UseProgram(programs_[mode]);
        g.UniformMatrix4fv(u.viewProj, 1, GL_FALSE, view.viewProj.m);
        g.Uniform3fv(u.lightDir, kMaxLights, lightDir_);
        g.Uniform3fv(u.lightColor, kMaxLights, lightColor_);
        g.Uniform1i(u.lightCount, lightCount_);
        g.Uniform3fv(u.ambient, 1, ambient);
        g.Uniform3fv(u.cameraPos, 1, &eye.x);
    }
    g.Enable(GL_DEPTH_TEST);
    g.DepthFunc(GL_LEQUAL);
    // The world is left-handed (x right, y up, z forward) and the view flips z for GL, so a
    // face whose normal points at the viewer winds clockwise on the screen.
    g.FrontFace(GL_CW);
    g.CullFace(GL_BACK);
    bool blending = false;
    g.Disable(GL_BLEND);
    g.DepthMask(GL_TRUE);
    for (const ViewPiece& piece : view.pieces) {
        if (!piece.summary.bounds.Overlaps(area)) continue;
        if (piece.transparent && !blending) {
            g.Enable(GL_BLEND);
            g.DepthMask(GL_FALSE);
            blending = true;
        }
        const WorldItem& item = *piece.item;
        const engine::Material& m = *item.material;
        const int mode = piece.mode;
        float normal[9];
        NormalMatrix(item.model, normal);
        const Uniforms& u = u_[mode];
        g.UseProgram(programs_[mode]);
        // Pieces show their front only, as closed models do (a dissolving piece is seen
        // through); the whole-model progress cut shows the model's inside.
        if (mode == 2)
            g.Disable(GL_CULL_FACE);
        else
            g.Enable(GL_CULL_FACE);
        g.UniformMatrix4fv(u.model, 1, GL_FALSE, item.model.m);
        g.UniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, normal);
        float color[4] = {m.color.r, m.color.g, m.color.b, std::clamp(m.color.a, 0.0f, 1.0f)};
        g.Uniform4fv(u.color, 1, color);
        g.Uniform1f(u.cutoff, mode == 2 ? m.GetFloat("_CutOff") : m.GetFloat("_Cutoff"));
        g.Uniform1f(u.noiseScale, item.mesh->noiseScale);
        if (mode == 2) {
            const engine::Bounds& b = modelBounds_[item.material];
            g.Uniform2f(u.heightRange, b.min().y, b.max().y);
        }
        g.BindVertexArray(item.mesh->vao);
        g.DrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
        ++stats.meshes;
        stats.triangles += item.mesh->indexCount / 3;
    }
    g.DepthMask(GL_TRUE);
    g.Disable(GL_BLEND);
    g.Disable(GL_DEPTH_TEST);
    g.Disable(GL_CULL_FACE);
    g.FrontFace(GL_CCW);
    g.BindVertexArray(0);
}

void WorldPass::AddWorldParticles(UiBatch& batch, const Region& texture, RenderStats& stats) {
    std::vector<const engine::ParticleSystem*> playing;
    for (const engine::ParticleSystem* system : engine::ParticleSystem::enabledSystems()) {
        const engine::GameObject* o = system->gameObject();
        if (o && !o->rectTransform() && system->isActiveAndEnabled() && system->isPlaying())
            playing.push_back(system);
    }
    if (playing.empty()) return;
    const float cw = engine::Canvas::kReferenceWidth, ch = engine::Canvas::kReferenceHeight;
    // Each camera shows the bursts on the layers it draws, inside its own rectangle.
    for (const engine::Camera* camera : engine::Camera::allCameras()) {
        engine::Rect area{camera->rect.x * cw, camera->rect.y * ch, camera->rect.width * cw,
                          camera->rect.height * ch};
        if (area.width <= 0 || area.height <= 0) continue;
        Matrix4x4 proj = Projection(*camera, area.width / area.height);
        Matrix4x4 viewProj = proj * camera->worldToCameraMatrix();
        Vector3 right = camera->transform()->right(), up = camera->transform()->up();
        batch.SetClip(&area);
        for (const engine::ParticleSystem* system : playing) {
            const engine::GameObject* o = system->gameObject();
            if (!(camera->cullingMask & (1 << (o->layer & 31)))) continue;
            Vector3 origin = o->transform().position();
            for (const ParticleSprite& p : ParticlesOf(*system)) {
                Vector3 world = origin + right * p.offset.x + up * p.offset.y;
                float clip[4];
                for (int r = 0; r < 4; ++r)
                    clip[r] = viewProj.at(r, 0) * world.x + viewProj.at(r, 1) * world.y +
                              viewProj.at(r, 2) * world.z + viewProj.at(r, 3);
                if (clip[3] <= 1e-4f) continue;  // behind the camera
                Vector2 centre{area.x + (clip[0] / clip[3] * 0.5f + 0.5f) * area.width,
                               area.y + (clip[1] / clip[3] * 0.5f + 0.5f) * area.height};
                float half = camera->orthographic
                                 ? p.size * 0.5f * area.height / (2 * camera->orthographicSize)
                                 : p.size * 0.5f * proj.at(1, 1) * area.height / (2 * clip[3]);
                batch.Quad(texture, centre + Vector2{-half, -half}, centre + Vector2{-half, half},
                           centre + Vector2{half, half}, centre + Vector2{half, -half}, {0, 0, 1, 1},
                           p.color);
                ++stats.particles;
            }
        }
    }
    batch.SetClip(nullptr);
}

// ---------------------------------------------------------------- particles

std::vector<ParticleSprite> ParticlesOf(const engine::ParticleSystem& s) {
    std::vector<ParticleSprite> out;
    if (!s.isPlaying() || s.burstCount <= 0 || s.startLifetime <= 0) return out;
    float t = s.time();
    float period = std::max(s.duration, 0.05f);
    // A looping effect bursts once per duration; earlier bursts fly on until their lifetime ends.
    int latest = s.loop ? static_cast<int>(std::floor(t / period)) : 0;
    int earliest = s.loop ? std::max(0, static_cast<int>(std::floor((t - s.startLifetime) / period))) : 0;
    std::uint64_t seed = s.gameObject() ? s.gameObject()->instanceId() : 1;
    for (int burst = earliest; burst <= latest; ++burst) {
        float age = t - burst * period;
        if (age < 0 || age >= s.startLifetime) continue;
        float life = age / s.startLifetime;
        for (int i = 0; i < s.burstCount; ++i) {
            float angle =
                (static_cast<float>(i) + Hash01(seed, burst, i) * 0.8f) / s.burstCount * 2 * engine::kPi;
            float speed = s.startSpeed * (0.45f + 0.55f * Hash01(seed, burst, i + 7919));
            // Fast at first, slowing down: distance grows as the particle ages.
            float distance = speed * s.startLifetime * (life - 0.5f * life * life);
            ParticleSprite p;
            p.offset = {std::cos(angle) * distance, std::sin(angle) * distance};
            p.size = s.startSize * (0.6f + 0.6f * Hash01(seed, burst, i + 104729)) * (1.0f - 0.55f * life);
            p.color = s.startColor;
            p.color.a *= 1.0f - life * life;
            out.push_back(p);
        }
    }
    return out;
}

}  // namespace platform::desktop
