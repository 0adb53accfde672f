// The 3D pass: meshes seen by each camera with simple lighting, the reveal ("_Cutoff") and
// whole-model progress ("_CutOff") shaders, and particle bursts.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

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

// What both stages of the mesh shaders share, after the defines: the precisions and the reveal's
// dissolve pattern. The pattern is worked out per pixel, or, on a mesh whose triangles are small
// beside the pattern's cells (NOISE_PER_VERTEX), per vertex and interpolated: the same pattern,
// and a software rasteriser runs a fragment shader on whole 4 x 4 blocks, so tiny triangles pay
// for many more pixels than they cover.
const char* kMeshShared = R"(
precision highp float;
precision highp int;  // the noise hash needs 32-bit integers (the default would be mediump)
#if MODE == 1
// Value noise on a 3D lattice of random values, trilinearly interpolated. The lattice values come
// from an integer hash of the cell's corner rather than from a texture: a software rasteriser
// gathers each texel one pixel at a time, and a handful of integer products per corner costs it
// far less than a filtered lookup.
float Lattice(uint h) {
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return float(h >> 8) * (1.0 / 16777216.0);
}
float ValueNoise(vec3 p) {
    vec3 cell = floor(p);
    vec3 f = p - cell;
    // Each axis scrambled by its own odd factor; a corner's value hashes the three together.
    const uvec3 kAxes = uvec3(0x8da6b343u, 0xd8163841u, 0xcb1ab31fu);
    uvec3 a = uvec3(ivec3(cell)) * kAxes, b = a + kAxes;
    vec4 front = vec4(Lattice(a.x ^ a.y ^ a.z), Lattice(b.x ^ a.y ^ a.z), Lattice(a.x ^ b.y ^ a.z),
                     Lattice(b.x ^ b.y ^ a.z));
    vec4 back = vec4(Lattice(a.x ^ a.y ^ b.z), Lattice(b.x ^ a.y ^ b.z), Lattice(a.x ^ b.y ^ b.z),
                    Lattice(b.x ^ b.y ^ b.z));
    vec4 z = mix(front, back, f.z);  // (x0 y0, x1 y0, x0 y1, x1 y1)
    vec2 y = mix(z.xy, z.zw, f.y);   // (x0, x1)
    return mix(y.x, y.y, f.x);
}
// When a point of a piece appears: a piece is built up from its foot (the height share within
// the mesh's own heights, uHeightRange), the noise only roughening the rising edge. The
// cut-off keeps what lies above it, so the lowest points come first.
uniform vec2 uHeightRange;
float RevealOrder(float noise, float y) {
    float h = clamp((y - uHeightRange.x) / max(uHeightRange.y - uHeightRange.x, 1e-5), 0.0, 1.0);
    float n = clamp((noise - 0.2) / 0.6, 0.0, 1.0);
    return (1.0 - h) * 0.85 + n * 0.15;
}
#endif
)";

// Lighting is worked out per vertex (a software rasteriser pays per pixel for every
// instruction and every value handed to the fragment), so a fragment gets its lit colour ready;
// the progress cut, which shows both sides, gets the back's colour too. MODE and LIGHTS (the number
// of lights, 1 to 4: a fixed count unrolls, where a software rasteriser would work through every
// light a loop could reach) are defined in front of the source, as for the fragment shader below.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
uniform vec3 uLightDir[LIGHTS];
uniform vec3 uLightColor[LIGHTS];
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
// The lit colour of the front (and, where the back can show, of the back) with its alpha.
out vec4 vFront;
#if MODE == 2
out vec4 vBack;
out float vHeight;
#endif
#if MODE == 1
uniform float uNoiseScale;
#if NOISE_PER_VERTEX
out float vNoise;
#else
out vec3 vLocal;
#endif
#endif

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec4 base = uColor * aColor;
#if MODE == 3
    vFront = base;
#elif MODE == 5
    // A see-through ghost in the material's colour alone (the mesh's own colours left out),
    // denser where the surface turns away from the viewer, so its outline reads like a drawing.
    vec3 n = normalize(uNormalMatrix * aNormal);
    float rim = 1.0 - abs(dot(n, normalize(uCameraPos - world.xyz)));
    vFront = vec4(uColor.rgb, uColor.a * (0.2 + 0.8 * rim * rim));
#else
    vec3 frontLight = uAmbient, backLight = uAmbient, frontShine = vec3(0.0), backShine = vec3(0.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec3 view = normalize(uCameraPos - world.xyz);
    for (int i = 0; i < LIGHTS; ++i) {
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
#if MODE == 1 && NOISE_PER_VERTEX
    vNoise = RevealOrder(ValueNoise(aPosition * uNoiseScale * 4.0), aPosition.y);
#elif MODE == 1
    vLocal = aPosition;
#endif
    gl_Position = uViewProj * world;
}
)";

// One program per mode (MODE is defined in front of the source), since a software rasteriser
// runs every branch of a shader: 0 lit, 1 reveal (discard where the noise is below _Cutoff),
// 2 progress (discard above the _CutOff share of the model's height), 3 unlit, 5 ghost (see-through,
// one colour); the reveal is built twice, with its pattern per pixel and per vertex (kRevealPerVertex).
const char* kMeshFragment = R"(
uniform float uCutoff;
#if MODE != 1
uniform vec2 uHeightRange;
#endif
uniform float uNoiseScale;
in vec4 vFront;
#if MODE == 2
in vec4 vBack;
in float vHeight;
#endif
#if MODE == 1 && NOISE_PER_VERTEX
in float vNoise;
#elif MODE == 1
in vec3 vLocal;
#endif
out vec4 fragColor;

void main() {
#if MODE == 2
    vec4 color = gl_FrontFacing ? vFront : vBack;
#else
    vec4 color = vFront;
#endif
#if MODE == 1
#if NOISE_PER_VERTEX
    float n = vNoise;
#else
    float n = RevealOrder(ValueNoise(vLocal * uNoiseScale * 4.0), vLocal.y);
#endif
    if (n < uCutoff) discard;
    // The glowing rim only while the piece is on its way (at -0.01 it is whole and plain); the
    // inside seen over the rising edge is the warm core of a piece being built, not a hole.
    float edge = (1.0 - smoothstep(0.0, 0.05, n - uCutoff)) * clamp(uCutoff * 20.0, 0.0, 1.0);
    color.rgb = mix(color.rgb, vec3(1.0, 0.72, 0.25), edge * 0.85);
    if (!gl_FrontFacing) color.rgb = vec3(0.62, 0.4, 0.16);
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
    if (m.shaderName == "Ghost") return 5;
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
                               : engine::Camera::Perspective(camera.FieldOfViewAt(aspect), aspect, camera.nearClipPlane,
                                                             camera.farClipPlane);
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

// The side of the dissolve pattern's lattice cell in the mesh's units (the shaders scale the
// position by the noise scale and 4).
float NoiseCell(float noiseScale) {
    return 1.0f / (noiseScale * 4.0f);
}

// Triangles whose edges are shorter than this share of a cell on average have the pattern worked
// out at their corners: its curves then bend at most a few times per cell, which does not show.
constexpr float kNoisePerVertexEdge = 0.4f;

float MeanEdge(const engine::Mesh& mesh) {
    const auto& v = mesh.vertices;
    const auto& t = mesh.triangles;
    double total = 0;
    std::size_t edges = 0;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3)
        for (int k = 0; k < 3; ++k) {
            total += (v[t[i + k]] - v[t[i + (k + 1) % 3]]).magnitude();
            ++edges;
        }
    return edges ? static_cast<float>(total / static_cast<double>(edges)) : 0.0f;
}

// The reveal order of a mesh point as the shaders work it out (kMeshShared), in the same steps,
// for the triangles a cut-off wholly removes.
float Lattice(std::uint32_t h) {
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

float Mix(float a, float b, float t) {
    return a * (1 - t) + b * t;
}

float ValueNoise(Vector3 p) {
    const float cell[3] = {std::floor(p.x), std::floor(p.y), std::floor(p.z)};
    const float f[3] = {p.x - cell[0], p.y - cell[1], p.z - cell[2]};
    const std::uint32_t axes[3] = {0x8da6b343u, 0xd8163841u, 0xcb1ab31fu};
    std::uint32_t a[3], b[3];
    for (int i = 0; i < 3; ++i) {
        a[i] = static_cast<std::uint32_t>(static_cast<std::int32_t>(cell[i])) * axes[i];
        b[i] = a[i] + axes[i];
    }
    const float front[4] = {Lattice(a[0] ^ a[1] ^ a[2]), Lattice(b[0] ^ a[1] ^ a[2]),
                            Lattice(a[0] ^ b[1] ^ a[2]), Lattice(b[0] ^ b[1] ^ a[2])};
    const float back[4] = {Lattice(a[0] ^ a[1] ^ b[2]), Lattice(b[0] ^ a[1] ^ b[2]),
                           Lattice(a[0] ^ b[1] ^ b[2]), Lattice(b[0] ^ b[1] ^ b[2])};
    float z[4];
    for (int i = 0; i < 4; ++i) z[i] = Mix(front[i], back[i], f[2]);
    return Mix(Mix(z[0], z[2], f[1]), Mix(z[1], z[3], f[1]), f[0]);
}

float RevealOrder(const Vector3& local, float noiseScale, float lowest, float highest) {
    const float noise = ValueNoise(local * noiseScale * 4.0f);
    const float h = std::clamp((local.y - lowest) / std::max(highest - lowest, 1e-5f), 0.0f, 1.0f);
    const float n = std::clamp((noise - 0.2f) / 0.6f, 0.0f, 1.0f);
    return (1 - h) * 0.85f + n * 0.15f;
}

// How far below the cut-off a triangle's corners must all lie to be left out: far more than the
// rounding of the pattern on either side and of its interpolation.
constexpr float kRevealMargin = 1e-3f;

}  // namespace

// ---------------------------------------------------------------- MeshCache

MeshCache::~MeshCache() {
    if (!gl().DeleteBuffers) return;
    for (auto& [key, e] : entries_) Release(e);
}

void MeshCache::Release(Entry& e) {
    const GlApi& g = gl();
    g.DeleteBuffers(1, &e.vbo);
    g.DeleteBuffers(1, &e.ibo);
    g.DeleteVertexArrays(1, &e.vao);
    if (e.shown.ibo) g.DeleteBuffers(1, &e.shown.ibo);
    e.shown = {};
}

std::pair<GLuint, GLsizei> MeshCache::RevealedTriangles(const Entry& e, float cutoff) const {
    if (e.triangleReveal.empty()) return {e.ibo, e.indexCount};
    Entry::Shown& shown = e.shown;
    if (shown.made && shown.cutoff == cutoff) return {shown.ibo, shown.indexCount};
    auto owner = e.owner.lock();
    if (!owner || owner->triangles.size() != e.triangleReveal.size() * 3) return {e.ibo, e.indexCount};
    std::vector<GLuint> kept;
    kept.reserve(owner->triangles.size());
    for (std::size_t t = 0; t < e.triangleReveal.size(); ++t)
        if (e.triangleReveal[t] >= cutoff - kRevealMargin)
            for (int k = 0; k < 3; ++k) kept.push_back(static_cast<GLuint>(owner->triangles[t * 3 + k]));
    const GlApi& g = gl();
    if (!shown.ibo) g.GenBuffers(1, &shown.ibo);
    // The buffer is bound with no vertex array bound, so no array's own index buffer changes.
    g.BindVertexArray(0);
    g.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, shown.ibo);
    g.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(kept.size() * sizeof(GLuint)), kept.data(),
                 GL_DYNAMIC_DRAW);
    shown.indexCount = static_cast<GLsizei>(kept.size());
    shown.cutoff = cutoff;
    shown.made = true;
    return {shown.ibo, shown.indexCount};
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
    e.noisePerVertex = MeanEdge(*source) <= kNoisePerVertexEdge * NoiseCell(e.noiseScale);
    e.localBounds = mesh.bounds();
    e.sphereCentre = e.localBounds.center;
    float farthest = 0;
    for (const Vector3& p : mesh.vertices) farthest = std::max(farthest, (p - e.sphereCentre).sqrMagnitude());
    e.sphereRadius = std::sqrt(farthest);
    e.triangleReveal.clear();
    e.shown.made = false;
    if (e.noisePerVertex) {
        const float lowest = e.localBounds.min().y, highest = e.localBounds.max().y;
        std::vector<float> order(mesh.vertices.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = RevealOrder(mesh.vertices[i], e.noiseScale, lowest, highest);
        e.triangleReveal.resize(mesh.triangles.size() / 3);
        for (std::size_t t = 0; t < e.triangleReveal.size(); ++t)
            e.triangleReveal[t] = std::max({order[static_cast<std::size_t>(mesh.triangles[t * 3])],
                                            order[static_cast<std::size_t>(mesh.triangles[t * 3 + 1])],
                                            order[static_cast<std::size_t>(mesh.triangles[t * 3 + 2])]});
    }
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
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = it->second;
        if (e.owner.expired() || frame - e.lastUsed > kMeshUnusedFrames) {
            Release(e);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

// ---------------------------------------------------------------- WorldPass

void WorldPass::Init() {}

const WorldPass::Program& WorldPass::ProgramFor(int mode) {
    Program& p = programs_[mode][std::clamp(lightCount_, 1, kMaxLights) - 1];
    if (p.id) return p;
    static const char* kNames[kModes] = {"lit", "reveal", "progress", "unlit", "reveal per vertex", "ghost"};
    const GlApi& g = gl();
    const bool perVertex = mode == kRevealPerVertex;
    std::string prefix = "#version 300 es\n#define MODE " + std::to_string(perVertex ? 1 : mode) +
                         "\n#define NOISE_PER_VERTEX " + (perVertex ? "1" : "0") + "\n#define LIGHTS " +
                         std::to_string(std::clamp(lightCount_, 1, kMaxLights)) + "\n" + kMeshShared;
    std::string vertex = prefix + kMeshVertex, fragment = prefix + kMeshFragment;
    p.id = BuildProgram(vertex.c_str(), fragment.c_str(), kNames[mode]);
    auto at = [&](const char* name) { return g.GetUniformLocation(p.id, name); };
    p.u = {at("uModel"),      at("uViewProj"),    at("uNormalMatrix"), at("uColor"),
           at("uCutoff"),     at("uHeightRange"), at("uNoiseScale"),   at("uLightDir"),
           at("uLightColor"), at("uAmbient"),     at("uCameraPos")};
    return p;
}

void WorldPass::Destroy() {
    const GlApi& g = gl();
    if (warmUpVao_) g.DeleteVertexArrays(1, &warmUpVao_);
    for (GLuint* buffer : {&warmUpVbo_, &warmUpIbo_})
        if (*buffer) g.DeleteBuffers(1, buffer);
    warmUpVao_ = warmUpVbo_ = warmUpIbo_ = 0;
    for (auto& byLights : programs_)
        for (Program& program : byLights) {
            if (program.id) gl().DeleteProgram(program.id);
            program = {};
        }
}

std::string WorldPass::WarmUp(int which) {
    static const char* kNames[kModes] = {"lit", "reveal", "progress", "unlit", "reveal per vertex", "ghost"};
    const GlApi& g = gl();
    which = std::clamp(which, 0, kWarmUps - 1);
    const int mode = which / kWarmUpLights, lightsWanted = which % kWarmUpLights + 1;
    if (!warmUpVao_) {
        // Position, normal, colour, as MeshCache lays out a mesh.
        const float vertices[3 * 10] = {-1, -1, 0.5f, 0, 0, -1, 1, 1, 1, 1, 1, -1, 0.5f, 0, 0, -1, 1, 1, 1, 1,
                                        0,  1,  0.5f, 0, 0, -1, 1, 1, 1, 1};
        const GLuint indices[3] = {0, 1, 2};
        g.GenVertexArrays(1, &warmUpVao_);
        g.GenBuffers(1, &warmUpVbo_);
        g.GenBuffers(1, &warmUpIbo_);
        g.BindVertexArray(warmUpVao_);
        g.BindBuffer(GL_ARRAY_BUFFER, warmUpVbo_);
        g.BufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STATIC_DRAW);
        g.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, warmUpIbo_);
        g.BufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
        const GLsizei stride = 10 * sizeof(float);
        for (GLuint attribute = 0; attribute < 3; ++attribute) g.EnableVertexAttribArray(attribute);
        g.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
        g.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
        g.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    }
    const int lights = lightCount_;
    lightCount_ = lightsWanted;
    const Program& p = ProgramFor(mode);
    lightCount_ = lights;
    g.UseProgram(p.id);
    g.BindVertexArray(warmUpVao_);
    g.Enable(GL_DEPTH_TEST);
    g.DepthFunc(GL_LEQUAL);
    g.FrontFace(GL_CW);
    g.CullFace(GL_BACK);
    // As DrawView: the cut-open modes show their inside, the others their front only.
    if (mode == 2 || mode == 1 || mode == kRevealPerVertex)
        g.Disable(GL_CULL_FACE);
    else
        g.Enable(GL_CULL_FACE);
    for (bool blended : {false, true}) {
        if (blended) g.Enable(GL_BLEND); else g.Disable(GL_BLEND);
        g.DepthMask(blended ? GL_FALSE : GL_TRUE);
        g.DrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
    }
    g.DepthMask(GL_TRUE);
    g.Disable(GL_BLEND);
    g.Disable(GL_DEPTH_TEST);
    g.Disable(GL_CULL_FACE);
    g.FrontFace(GL_CCW);
    g.BindVertexArray(0);
    return std::string(kNames[mode]) + (lightsWanted == 1 ? ", 1 light" : ", " + std::to_string(lightsWanted) + " lights");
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

// The target pixels inside normalised device x0..x1, y0..y1 of a view, a pixel wider all round.
PixelRect ViewPixels(float x0, float y0, float x1, float y1, const PixelRect& view) {
    if (x1 < -1 || x0 > 1 || y1 < -1 || y0 > 1) return {};
    x0 = std::max(x0, -1.5f), y0 = std::max(y0, -1.5f), x1 = std::min(x1, 1.5f), y1 = std::min(y1, 1.5f);
    const float w = static_cast<float>(view.x1 - view.x0), h = static_cast<float>(view.y1 - view.y0);
    PixelRect r{static_cast<int>(std::floor(view.x0 + (x0 + 1) * 0.5f * w)) - 1,
                static_cast<int>(std::floor(view.y0 + (y0 + 1) * 0.5f * h)) - 1,
                static_cast<int>(std::ceil(view.x0 + (x1 + 1) * 0.5f * w)) + 1,
                static_cast<int>(std::ceil(view.y0 + (y1 + 1) * 0.5f * h)) + 1};
    return r.Intersect(view);
}

// The target pixels a mesh's own box can cover in a view, the box carried by `modelViewProj`:
// empty when it lies beside the view, the whole view when it reaches behind the camera.
PixelRect BoxScreenBounds(const engine::Bounds& box, const Matrix4x4& modelViewProj, const PixelRect& view) {
    Vector3 lo = box.min(), hi = box.max();
    float x0 = 2, y0 = 2, x1 = -2, y1 = -2;
    for (int corner = 0; corner < 8; ++corner) {
        Vector3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
        float clip[4];
        for (int r = 0; r < 4; ++r)
            clip[r] = modelViewProj.at(r, 0) * p.x + modelViewProj.at(r, 1) * p.y +
                      modelViewProj.at(r, 2) * p.z + modelViewProj.at(r, 3);
        if (clip[3] <= 1e-5f) return view;
        float nx = std::clamp(clip[0] / clip[3], -1.5f, 1.5f),
              ny = std::clamp(clip[1] / clip[3], -1.5f, 1.5f);
        x0 = std::min(x0, nx), x1 = std::max(x1, nx);
        y0 = std::min(y0, ny), y1 = std::max(y1, ny);
    }
    return ViewPixels(x0, y0, x1, y1, view);
}

// The target pixels a sphere (world centre and radius) can cover: the rays from the eye that
// touch it, so a turning model that stays inside its sphere keeps one place on screen. The whole
// view when the sphere reaches the eye's plane.
PixelRect SphereScreenBounds(Vector3 centre, float radius, const engine::Camera& camera,
                             const Matrix4x4& worldToCamera, const Matrix4x4& projection,
                             const PixelRect& view) {
    Vector3 c = worldToCamera.MultiplyPoint(centre);  // the camera looks down -z
    const float sx = projection.at(0, 0), sy = projection.at(1, 1);
    if (camera.orthographic) {
        const float ox = projection.at(0, 3), oy = projection.at(1, 3);
        return ViewPixels(sx * (c.x - radius) + ox, sy * (c.y - radius) + oy, sx * (c.x + radius) + ox,
                          sy * (c.y + radius) + oy, view);
    }
    const float depth = -c.z, r2 = radius * radius, d2 = depth * depth;
    if (depth - radius <= 1e-4f || d2 - r2 <= 1e-8f) return view;
    // Slopes x / depth (and y / depth) of the two tangents through the eye on each axis.
    auto tangents = [&](float along, float& low, float& high) {
        float spread = radius * std::sqrt(std::max(along * along + d2 - r2, 0.0f));
        low = (along * depth - spread) / (d2 - r2);
        high = (along * depth + spread) / (d2 - r2);
    };
    float tx0, tx1, ty0, ty1;
    tangents(c.x, tx0, tx1);
    tangents(c.y, ty0, ty1);
    const float ox = -projection.at(0, 2), oy = -projection.at(1, 2);  // off-centre projections
    return ViewPixels(sx * tx0 + ox, sy * ty0 + oy, sx * tx1 + ox, sy * ty1 + oy, view);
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
        if (mode == 1 && item.mesh->noisePerVertex) mode = kRevealPerVertex;
        // Both bounds hold the whole mesh, so their overlap does too: the box is tight for long
        // shapes, the sphere for round ones and for anything turning.
        PixelRect bounds = BoxScreenBounds(item.mesh->localBounds, view.viewProj * item.model, view.rect);
        if (!bounds.empty()) {
            const float scale = std::max({item.model.MultiplyVector({1, 0, 0}).magnitude(),
                                          item.model.MultiplyVector({0, 1, 0}).magnitude(),
                                          item.model.MultiplyVector({0, 0, 1}).magnitude()});
            bounds = bounds.Intersect(SphereScreenBounds(item.model.MultiplyPoint(item.mesh->sphereCentre),
                                                         item.mesh->sphereRadius * scale, camera,
                                                         view.worldToCamera, view.projection, view.rect));
        }
        if (bounds.empty()) continue;
        Fingerprint print;
        print.Add(item.mesh->upload);
        print.Add(item.model);
        print.Add(mode);
        print.Add(m.color);
        if (mode == 1 || mode == kRevealPerVertex) print.Add(m.GetFloat("_Cutoff"));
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
        v.worldToCamera = camera->worldToCameraMatrix();
        v.projection = Projection(*camera, px.width / px.height);
        v.viewProj = v.projection * v.worldToCamera;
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

namespace {

bool Inside(const PixelRect& inner, const PixelRect& outer) {
    return inner.Intersect(outer) == inner;
}

}  // namespace

bool WorldPass::ClearedByAView(const PixelRect& area) const {
    for (const View& view : views_)
        if (view.camera->clearFlags == engine::CameraClearFlags::SolidColor && Inside(area, view.rect))
            return true;
    return false;
}

const WorldPass::View* WorldPass::SoleClearingView(const std::vector<PixelRect>& areas) const {
    if (views_.size() != 1 || views_[0].camera->clearFlags != engine::CameraClearFlags::SolidColor)
        return nullptr;
    for (const PixelRect& area : areas)
        if (!Inside(area, views_[0].rect)) return nullptr;
    return &views_[0];
}

void WorldPass::Draw(const std::vector<PixelRect>& areas, bool keepOutside, RenderStats& stats) {
    const GlApi& g = gl();
    g.Viewport(0, 0, width_, height_);
    g.DepthMask(GL_TRUE);
    g.ClearDepthf(1);
    // A clear inside a scissor rectangle is a pass of the rasteriser over its pixels; a clear of
    // the whole target is a plain fill. When nothing outside the areas is kept and one view's
    // background covers them all, that fill is the view's clear.
    const View* sole = keepOutside ? nullptr : SoleClearingView(areas);
    if (sole) {
        g.Disable(GL_SCISSOR_TEST);
        const Color c = sole->camera->backgroundColor;
        g.ClearColor(c.r, c.g, c.b, 1);
        g.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    g.Enable(GL_SCISSOR_TEST);
    for (const PixelRect& area : areas) {
        g.Scissor(area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
        // Black where no camera draws; a view that clears to its colour over all the area
        // makes that clear needless.
        if (!sole && !ClearedByAView(area)) {
            g.ClearColor(0, 0, 0, 1);
            g.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        for (const View& view : views_) {
            PixelRect part = area.Intersect(view.rect);
            if (!part.empty()) DrawView(view, part, sole != nullptr, stats);
        }
        stats.worldPixelsDrawn += area.area();
    }
    g.Disable(GL_SCISSOR_TEST);
    g.Viewport(0, 0, width_, height_);
}

void WorldPass::DrawView(const View& view, const PixelRect& area, bool cleared, RenderStats& stats) {
    const GlApi& g = gl();
    const engine::Camera& camera = *view.camera;
    const float ambient[3] = {0.32f, 0.34f, 0.40f};
    g.Viewport(view.rect.x0, view.rect.y0, view.rect.x1 - view.rect.x0, view.rect.y1 - view.rect.y0);
    g.Scissor(area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
    if (cleared) {
        // the whole target holds the view's background already
    } else if (camera.clearFlags == engine::CameraClearFlags::SolidColor) {
        Color c = camera.backgroundColor;
        g.ClearColor(c.r, c.g, c.b, 1);
        g.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags == engine::CameraClearFlags::Depth) {
        g.Clear(GL_DEPTH_BUFFER_BIT);
    }
    const Vector3 eye = view.eye;
    bool used[kModes] = {};
    for (const ViewPiece& piece : view.pieces) used[piece.mode] = true;
    const int lights = std::clamp(lightCount_, 1, kMaxLights);
    for (int mode = 0; mode < kModes; ++mode) {
        if (!used[mode]) continue;
        const Program& p = ProgramFor(mode);
        g.UseProgram(p.id);
        g.UniformMatrix4fv(p.u.viewProj, 1, GL_FALSE, view.viewProj.m);
        g.Uniform3fv(p.u.lightDir, lights, lightDir_);
        g.Uniform3fv(p.u.lightColor, lights, lightColor_);
        g.Uniform3fv(p.u.ambient, 1, ambient);
        g.Uniform3fv(p.u.cameraPos, 1, &eye.x);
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
        const Program& program = ProgramFor(mode);
        const Uniforms& u = program.u;
        g.UseProgram(program.id);
        // Pieces show their front only, as closed models do; a piece being built and the
        // whole-model progress cut show their inside over the cut.
        if (mode == 2 || mode == 1 || mode == kRevealPerVertex)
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
        } else if (mode == 1 || mode == kRevealPerVertex) {
            g.Uniform2f(u.heightRange, item.mesh->localBounds.min().y, item.mesh->localBounds.max().y);
        }
        // A piece being revealed leaves out the triangles its cut-off removes whole.
        auto [indices, indexCount] = mode == kRevealPerVertex
                                         ? meshes_.RevealedTriangles(*item.mesh, m.GetFloat("_Cutoff"))
                                         : std::pair{item.mesh->ibo, item.mesh->indexCount};
        g.BindVertexArray(item.mesh->vao);
        g.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        if (indexCount > 0) g.DrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
        ++stats.meshes;
        stats.triangles += indexCount / 3;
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
    const float cw = engine::Canvas::kReferenceWidth, ch = engine::Canvas::referenceHeight();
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
