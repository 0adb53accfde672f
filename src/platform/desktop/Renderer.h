#pragma once
// Draws the engine's scene as it is, knowing nothing of the game: first every camera's view of
// the world (meshes with simple lighting, the reveal and progress shaders, particle bursts), then
// the interface canvases in drawing order (BuildUIDrawList). A frame is drawn into an offscreen
// frame buffer the size of the canvas area; the window shows it letterboxed, and screenshots read
// it back, so what a screenshot shows is what the player saw.
//
// The GL may be a software rasteriser, where every pixel filled costs: the world is drawn into a
// layer of its own, at a lower resolution if asked, and only when something that decides its
// picture changed; the interface is drawn into a full-resolution layer, only where its pieces
// changed; the frame is made of the two only where either changed. Most frames of an idle game
// change little, and a frame where nothing changed fills no pixel at all.
//
// Needs a current OpenGL ES 3.0 context (see DesktopWindow).
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/desktop/Fonts.h"
#include "platform/desktop/FrameCompose.h"
#include "platform/desktop/GlApi.h"
#include "platform/desktop/SpriteGenerator.h"
#include "platform/engine/Math.h"

namespace engine {
struct UIDrawItem;
class Image;
class Text;
class Mesh;
class Camera;
class ParticleSystem;
}  // namespace engine

namespace platform::desktop {

struct RenderStats {
    int drawCalls = 0;
    int interfaceItems = 0;
    int meshes = 0;
    int triangles = 0;
    int textTextures = 0;    // cached strings
    int spriteTextures = 0;  // generated sprites
    int particles = 0;
    bool worldDrawn = false;        // some of the world layer was drawn again
    long worldPixelsDrawn = 0;      // pixels of the world layer drawn again
    long interfacePixelsDrawn = 0;  // pixels of the interface layer drawn again
    long interfaceFill = 0;         // about how many pixels its pieces filled there (frame made in memory only)
    long framePixelsComposed = 0;   // pixels of the frame made again from both layers
    long framePixelsCopied = 0;     // pixels of the frame copied from the interface (no world there)
    bool frameChanged = false;      // the frame differs from the last one (worth showing)
    bool frameHeld = false;         // pictures were still being made: the last frame stands
    double worldMs = 0, interfaceMs = 0, composeMs = 0;  // where the drawing's time went
    std::string firstUses;          // costly first-time work of this frame ("first draw of 'lit'")
};

class Renderer {
public:
    // The world's layer has a share of the frame's width and height (scaled up with filtering):
    // all of it by default, half on a software rasteriser, where every pixel filled costs.
    static constexpr float kSoftwareWorldResolution = 0.5f;
    static constexpr float kLowestWorldResolution = 0.25f;
    static float DefaultWorldResolution(const std::string& glRenderer);
    static bool IsSoftwareRasteriser(const std::string& glRenderer);

    explicit Renderer(FontSet& fonts);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the scene into the frame buffer, `width` x `height` pixels (the canvas area).
    void RenderFrame(int width, int height);
    // Shows the last frame in the window's frame buffer (`drawableWidth` x `drawableHeight`),
    // centred with black bars where the window's shape differs from the canvas.
    void Present(int drawableWidth, int drawableHeight);
    // The last frame, rows top to bottom.
    Bitmap ReadFrame();
    // Waits until the GPU finished the frame (benchmarks).
    void Finish();

    // Clamped to kLowestWorldResolution..1; takes effect at the next frame.
    void SetWorldResolution(float scale);
    float worldResolution() const;
    // Every frame drawn whole, as if everything changed (to check the partial drawing against).
    void SetRedrawEverything(bool everything);
    // The frame made from its layers on the CPU (copies of their changed parts in memory) rather
    // than by a textured pass: far cheaper on a software rasteriser, a stall on a GPU.
    void SetComposeOnCpu(bool onCpu);
    bool composeOnCpu() const;
    // Pictures of sprites and strings not made yet are made for at most this long into a frame;
    // a frame that wants more is held (the last one stays, unchanged) and the rest are made in the
    // next frames, so a screen full of new pictures costs several short frames rather than one
    // long one. 0 (the default): every picture is made in the frame that first wants it.
    void SetPictureTimeBudget(double milliseconds);

    // The last frame in memory (GL rows, RGBA), when it is made on the CPU; null otherwise. A
    // window can show it from there without a GL pass (DesktopWindow::ShowFrame).
    const PixelPlane* frameInMemory() const;
    // Some frame was drawn (the first frames may only get things ready, with nothing to show).
    bool hasPicture() const;
    // Programs are still being made ready ahead of use (the shader compiler is about to run again).
    bool warmingUp() const;
    // The parts of the frame the last RenderFrame made anew (all of it after a resize).
    const std::vector<PixelRect>& changedAreas() const { return changed_; }

    const RenderStats& stats() const { return stats_; }
    int frameWidth() const { return width_; }
    int frameHeight() const { return height_; }

    struct Impl;

private:
    void HoldFrame(std::vector<PixelRect> changed);
    void ComposeHeldLayers(std::vector<PixelRect> changed);
    void EndFrame();

    std::unique_ptr<Impl> impl_;
    RenderStats stats_;
    std::vector<PixelRect> changed_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace platform::desktop
