// The real program in a window with no X server (SDL_VIDEODRIVER=offscreen): screenshots of the
// gallery carry the palette where it was put, text where the sentences are, and the 3D models
// reveal and hide with their shaders. The program runs as a child process with leak checks off,
// because Mesa's drivers keep allocations until exit.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/GalleryScene.h"
#include "platform/desktop/WindowScreenCapture.h"
#include "platform/ui/Theme.h"
#include "support/ProgramRunner.h"

namespace fs = std::filesystem;
using platform::desktop::Bitmap;
using testsupport::ProgramRun;
using testsupport::RunGame;
using testsupport::RunningGame;

namespace {

constexpr int kNoGraphicsStatus = 3;  // the program's exit status when no window or GL context could be had

constexpr const char* kWindowEnvironment =
    "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 LP_NUM_THREADS=2";

ProgramRun RunWindowed(const std::string& arguments, const std::string& environment = "") {
    return RunGame(arguments, std::string(kWindowEnvironment) + " " + environment);
}

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(const Bitmap& b, int x, int y) {
    const std::uint8_t* p = &b.rgba[(static_cast<size_t>(y) * b.width + x) * 4];
    return {p[0], p[1], p[2]};
}

// The pixel under a canvas point (lower-left origin) in a screenshot of the whole canvas.
Rgb CanvasPixel(const Bitmap& shot, engine::Vector2 canvas) {
    float scale = shot.height / 1280.0f;
    int x = static_cast<int>(canvas.x * scale);
    int y = static_cast<int>((1280.0f - canvas.y) * scale);
    return PixelAt(shot, std::clamp(x, 0, shot.width - 1), std::clamp(y, 0, shot.height - 1));
}

bool Near(Rgb p, engine::Color c, int tolerance) {
    auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    return std::abs(p.r - byte(c.r)) <= tolerance && std::abs(p.g - byte(c.g)) <= tolerance &&
           std::abs(p.b - byte(c.b)) <= tolerance;
}

std::string Describe(Rgb p) {
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

// Pixels inside a canvas rectangle whose colour is far from `background`.
int PixelsUnlike(const Bitmap& shot, engine::Rect area, engine::Color background) {
    float scale = shot.height / 1280.0f;
    int x0 = static_cast<int>(area.xMin() * scale), x1 = static_cast<int>(area.xMax() * scale);
    int y0 = static_cast<int>((1280.0f - area.yMax()) * scale),
        y1 = static_cast<int>((1280.0f - area.yMin()) * scale);
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) count += !Near(PixelAt(shot, x, y), background, 24);
    return count;
}

// How two pictures of one size differ: the pixels unlike, and the largest step in any channel.
struct ShotDifference {
    size_t pixels = 0;
    int furthest = 0;
};
ShotDifference Difference(const Bitmap& a, const Bitmap& b) {
    ShotDifference d;
    for (size_t p = 0; p < a.rgba.size() && p < b.rgba.size(); p += 4) {
        int step = 0;
        for (size_t c = 0; c < 4; ++c) step = std::max(step, std::abs(a.rgba[p + c] - b.rgba[p + c]));
        d.pixels += step > 0;
        d.furthest = std::max(d.furthest, step);
    }
    return d;
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("gearloft-window-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the program; skips the test (with the reason) when no GL context exists at all.
    ProgramRun RunOrSkip(const std::string& arguments, const std::string& environment = "") {
        ProgramRun r = RunWindowed("--data-dir '" + dir.string() + "' " + arguments, environment);
        if (r.status == kNoGraphicsStatus) skipped = r.output;
        return r;
    }
    Bitmap Load(const fs::path& file) {
        Bitmap b;
        EXPECT_TRUE(platform::desktop::ReadPngFile(file.string(), b)) << file;
        return b;
    }
    fs::path dir;
    std::string skipped;
};

#define SKIP_WITHOUT_GL(run)                                                                    \
    if (!skipped.empty()) GTEST_SKIP() << "no OpenGL context can be created here: " << skipped; \
    ASSERT_EQ((run).status, 0) << (run).output

TEST_F(WindowTest, GalleryScreenshotShowsThePaletteTextAndModels) {
    fs::path shot = dir / "gallery.png";
    ProgramRun r = RunOrSkip("--gallery --screenshot '" + shot.string() + "'");
    SKIP_WITHOUT_GL(r);
    Bitmap b = Load(shot);
    ASSERT_EQ(b.width, 720);
    ASSERT_EQ(b.height, 1280);

    // Not blank: the frame has many colours.
    std::array<bool, 4096> seen{};
    int distinct = 0;
    for (size_t i = 0; i < b.rgba.size(); i += 4) {
        int key = (b.rgba[i] >> 4) << 8 | (b.rgba[i + 1] >> 4) << 4 | (b.rgba[i + 2] >> 4);
        distinct += !seen[key];
        seen[key] = true;
    }
    EXPECT_GT(distinct, 100);

    // Every palette swatch is where the gallery put it, in its exact colour.
    for (int i = 0; i < static_cast<int>(theme::kSwatches.size()); ++i) {
        Rgb p = CanvasPixel(b, content::GallerySwatchCentre(i));
        EXPECT_TRUE(Near(p, theme::kSwatches[i], 2)) << "swatch " << i << " is " << Describe(p);
    }

    // The Japanese sentence is drawn: ink unlike the card behind it, in a good share of the row.
    int ink = PixelsUnlike(b, content::GalleryJapaneseLabelRect(), theme::palette::surface);
    EXPECT_GT(ink, 1500) << "the Japanese sample shows almost nothing";
}

TEST_F(WindowTest, RevealShadersHideAndShowTheModels) {
    fs::path none = dir / "none.png", all = dir / "all.png";
    fs::path script = dir / "reveal.txt";
    std::ofstream(script) << "tap revealNoneButton\nframes 2\nshot " << none.string() << "\n"
                          << "tap revealAllButton\nframes 2\nshot " << all.string() << "\nquit\n";
    ProgramRun r = RunOrSkip("--gallery --script '" + script.string() + "'");
    SKIP_WITHOUT_GL(r);
    Bitmap hidden = Load(none), shown = Load(all);
    ASSERT_EQ(hidden.width, 720);
    // The middle of each 3D view (away from its frame and caption).
    engine::Rect revealView{70, 80, 240, 80}, progressView{420, 80, 240, 80};
    for (auto [name, view] : {std::pair{"pieces (_Cutoff 1.01 -> -0.01)", revealView},
                              std::pair{"whole model (_CutOff -0.01 -> 1.01)", progressView}}) {
        int before = PixelsUnlike(hidden, view, theme::palette::background);
        int after = PixelsUnlike(shown, view, theme::palette::background);
        EXPECT_LT(before, 50) << name << ": the hidden model still shows";
        EXPECT_GT(after, 3000) << name << ": the revealed model does not show";
    }
    EXPECT_TRUE(fs::exists(dir / "prefs.sqlite")) << "a windowed run that quits saves";
}

// The renderer draws again only what changed; a frame made that way must equal one drawn whole.
TEST_F(WindowTest, FramesDrawnInPartsEqualFramesDrawnWhole) {
    // The gallery's models turn and its sparks fly every frame; taps change buttons and pieces.
    const std::vector<std::string> steps = {
        "frames 2", "tap revealNoneButton", "frames 1", "tap primaryButton", "frames 3",
        "tap veilButton", "frames 4", "frames 3", "frames 1", "frames 1", "tap veilButton", "tap revealAllButton",
        "frames 4"};
    int shots = 0;
    auto shot = [&](int i, const std::string& kind) { return dir / (kind + std::to_string(i) + ".png"); };
    auto writeScript = [&](const std::string& kind) {
        std::ofstream out(dir / (kind + ".txt"));
        shots = 0;
        for (const std::string& step : steps) {
            out << step << "\n";
            if (step.rfind("frames", 0) == 0) out << "shot " << shot(shots++, kind).string() << "\n";
        }
        out << "quit\n";
    };
    writeScript("parts");
    writeScript("whole");
    ProgramRun parts = RunOrSkip("--gallery --script '" + (dir / "parts.txt").string() + "'");
    SKIP_WITHOUT_GL(parts);
    ProgramRun whole =
        RunOrSkip("--gallery --script '" + (dir / "whole.txt").string() + "'", "GEARLOFT_FULL_REDRAW=1");
    ASSERT_EQ(whole.status, 0) << whole.output;
    for (int i = 0; i < shots; ++i) {
        Bitmap a = Load(shot(i, "parts")), b = Load(shot(i, "whole"));
        ASSERT_EQ(a.width, b.width);
        ASSERT_EQ(a.height, b.height);
        EXPECT_EQ(Difference(a, b).pixels, 0u) << "shot " << i << ": pixels unlike the frame drawn whole";
    }
}

// The game's own screens, drawn in parts (what changed, over a kept bottom, big changes spread
// over frames between the shots) and drawn whole, frame for frame: a screen full of glows opening
// over the game and going again, a panel sliding in.
TEST_F(WindowTest, TheGameDrawnInPartsEqualsTheGameDrawnWhole) {
    const std::vector<std::string> steps = {"wait 4",         "tap spinButtonView",      "frames 1",
                                            "frames 6",       "key escape",              "frames 4",
                                            "tap updatesScrollButton", "frames 3", "frames 20"};
    auto shot = [&](int i, const std::string& kind) { return dir / (kind + std::to_string(i) + ".png"); };
    int shots = 0;
    auto writeScript = [&](const std::string& kind) {
        std::ofstream out(dir / (kind + ".txt"));
        shots = 0;
        for (const std::string& step : steps) {
            out << step << "\n";
            if (step.rfind("frames", 0) == 0 || step.rfind("wait", 0) == 0)
                out << "shot " << shot(shots++, kind).string() << "\n";
        }
        out << "quit\n";
    };
    auto run = [&](const std::string& kind, const std::string& environment) {
        writeScript(kind);
        return RunWindowed("--consent yes --data-dir '" + (dir / (kind + "-data")).string() + "' --script '" +
                               (dir / (kind + ".txt")).string() + "'",
                           environment);
    };
    ProgramRun parts = run("parts", "");
    if (parts.status == kNoGraphicsStatus) GTEST_SKIP() << "no OpenGL context can be created here: " << parts.output;
    ASSERT_EQ(parts.status, 0) << parts.output;
    ProgramRun whole = run("whole", "GEARLOFT_FULL_REDRAW=1");
    ASSERT_EQ(whole.status, 0) << whole.output;
    // A few pixels of the wheel's rim come out one step apart in a channel either way (the order
    // its pictures are made in); a piece missing or stale is far more than that.
    for (int i = 0; i < shots; ++i) {
        Bitmap a = Load(shot(i, "parts")), b = Load(shot(i, "whole"));
        ASSERT_EQ(a.width, b.width);
        ASSERT_EQ(a.height, b.height);
        const ShotDifference d = Difference(a, b);
        EXPECT_LE(d.furthest, 1) << "shot " << i << ": " << d.pixels << " pixels unlike the frame drawn whole";
    }
}

// The 3D layer drawn at half the resolution and scaled up shows the models where the full one
// does, and leaves the interface around them exactly as it was.
TEST_F(WindowTest, TheWorldAtHalfResolutionShowsTheModelsInTheirPlace) {
    fs::path full = dir / "full.png", half = dir / "half.png";
    // Whole models: where they stand is the question, not how the fine dissolve pattern rounds.
    auto wholeModelsShot = [&](const fs::path& shot) {
        fs::path script = dir / (shot.stem().string() + ".txt");
        std::ofstream(script) << "tap revealAllButton\nframes 2\nshot " << shot.string() << "\nquit\n";
        return "--gallery --script '" + script.string() + "'";
    };
    ProgramRun r = RunOrSkip(wholeModelsShot(full), "GEARLOFT_WORLD_RESOLUTION=1");
    SKIP_WITHOUT_GL(r);
    r = RunOrSkip(wholeModelsShot(half), "GEARLOFT_WORLD_RESOLUTION=0.5");
    ASSERT_EQ(r.status, 0) << r.output;
    Bitmap a = Load(full), b = Load(half);
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    // The 3D views sit in the lowest 240 canvas units; above them everything is interface.
    int viewsTop = static_cast<int>((1280.0f - 240.0f) * a.height / 1280.0f);
    size_t interfaceBytes = static_cast<size_t>(viewsTop) * a.width * 4;
    EXPECT_TRUE(std::equal(a.rgba.begin(), a.rgba.begin() + interfaceBytes, b.rgba.begin()))
        << "the interface above the 3D views changed with the world's resolution";
    for (engine::Rect view : {engine::Rect{70, 70, 240, 80}, engine::Rect{420, 70, 240, 80}}) {
        float scale = a.height / 1280.0f;
        int model = 0, mismatched = 0;
        for (int y = static_cast<int>((1280.0f - view.yMax()) * scale); y < (1280.0f - view.yMin()) * scale;
             ++y)
            for (int x = static_cast<int>(view.xMin() * scale); x < view.xMax() * scale; ++x) {
                bool inFull = !Near(PixelAt(a, x, y), theme::palette::background, 24);
                bool inHalf = !Near(PixelAt(b, x, y), theme::palette::background, 24);
                model += inFull;
                mismatched += inFull != inHalf;
            }
        EXPECT_GT(model, 3000) << "the model does not show at full resolution";
        EXPECT_LT(mismatched, model / 8) << "at half resolution the model is not where it was";
    }
}

// The frame made from its layers on the CPU looks as the one made by a textured GL pass does.
TEST_F(WindowTest, TheFrameMadeOnTheCpuMatchesTheOneMadeByTheGl) {
    fs::path cpu = dir / "cpu.png", gpu = dir / "gpu.png";
    ProgramRun r = RunOrSkip("--gallery --screenshot '" + cpu.string() + "'", "GEARLOFT_CPU_COMPOSE=1");
    SKIP_WITHOUT_GL(r);
    r = RunOrSkip("--gallery --screenshot '" + gpu.string() + "'", "GEARLOFT_CPU_COMPOSE=0");
    ASSERT_EQ(r.status, 0) << r.output;
    Bitmap a = Load(cpu), b = Load(gpu);
    ASSERT_EQ(a.rgba.size(), b.rgba.size());
    int worst = 0;
    for (size_t p = 0; p < a.rgba.size(); ++p) worst = std::max(worst, std::abs(a.rgba[p] - b.rgba[p]));
    EXPECT_LE(worst, 2) << "a channel differs by " << worst;
}

// On a software rasteriser the frame goes to the window from memory, only where it changed: after
// frames of turning models, flying sparks and taps, the window shows the very frame a screenshot
// takes, at its place between black bars.
TEST_F(WindowTest, TheWindowShowsTheFrameFromMemoryBetweenItsBars) {
    fs::path frame = dir / "frame.png", window = dir / "window.png", script = dir / "show.txt";
    std::ofstream(script) << "frames 3\ntap revealNoneButton\nframes 2\ntap revealAllButton\nframes 3\nshot "
                          << frame.string() << "\nquit\n";
    ProgramRun r = RunOrSkip("--gallery --script '" + script.string() + "'",
                             "GEARLOFT_WINDOW_SIZE=800x1280 GEARLOFT_WINDOW_SHOT='" + window.string() + "'");
    SKIP_WITHOUT_GL(r);
    if (r.output.find("shown from memory") == std::string::npos)
        GTEST_SKIP() << "this GL is no software rasteriser; frames go through it: " << r.output;
    // The first frames only get things ready and show nothing; that must not read as a window that
    // cannot show frames from memory.
    EXPECT_EQ(r.output.find("frames cannot be shown from memory"), std::string::npos) << r.output;
    Bitmap f = Load(frame), w = Load(window);
    ASSERT_EQ(f.width, 720);
    ASSERT_EQ(w.width, 800);
    ASSERT_EQ(w.height, f.height);
    int misplaced = 0, litBars = 0;
    for (int y = 0; y < w.height; ++y)
        for (int x = 0; x < w.width; ++x) {
            Rgb shown = PixelAt(w, x, y);
            if (x < 40 || x >= 760) {
                litBars += shown.r + shown.g + shown.b > 0;
                continue;
            }
            Rgb want = PixelAt(f, x - 40, y);
            misplaced += shown.r != want.r || shown.g != want.g || shown.b != want.b;
        }
    EXPECT_EQ(misplaced, 0) << "window pixels unlike the frame";
    EXPECT_EQ(litBars, 0) << "bar pixels that are not black";
}

TEST_F(WindowTest, ASmallerWindowLetterboxesTheCanvasAtItsScale) {
    fs::path shot = dir / "small.png";
    // A window wider than 9:16: the canvas is 640 pixels high and keeps its proportions.
    ProgramRun r =
        RunOrSkip("--gallery --screenshot '" + shot.string() + "'", "GEARLOFT_WINDOW_SIZE=500x640");
    SKIP_WITHOUT_GL(r);
    Bitmap b = Load(shot);
    EXPECT_EQ(b.width, 360);
    EXPECT_EQ(b.height, 640);
    for (int i : {4, 6, 8, 12}) {
        Rgb p = CanvasPixel(b, content::GallerySwatchCentre(i));
        EXPECT_TRUE(Near(p, theme::kSwatches[i], 2)) << "swatch " << i << " is " << Describe(p);
    }
}

TEST_F(WindowTest, AMissingFontStopsTheStartWithThePackageToInstall) {
    // A fontconfig that knows no fonts at all stands for a machine without the font packages.
    fs::path config = dir / "fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" << (dir / "cache").string()
                          << "</cachedir></fontconfig>\n";
    ProgramRun r = RunOrSkip("--gallery --screenshot '" + (dir / "never.png").string() + "'",
                             "FONTCONFIG_FILE='" + config.string() + "'");
    if (!skipped.empty()) GTEST_SKIP() << "no OpenGL context can be created here: " << skipped;
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("Noto Sans"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("fonts-noto-core"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(dir / "never.png"));
}

TEST_F(WindowTest, ClosingTheWindowQuitsTheGameCleanly) {
    // SDL turns SIGTERM into the quit event a closed window gives; the game then quits as on a
    // phone (and saves) instead of dying. The signal goes once the window is up: from then on SDL
    // holds the signal, however slowly the machine got there.
    RunningGame game("--gallery --data-dir " + testsupport::ShellQuoted(dir.string()), kWindowEnvironment,
                     dir / "output.txt");
    ASSERT_TRUE(game.started());
    bool windowUp = game.WaitForOutput("window: ");
    if (!windowUp) {
        ProgramRun ended = game.Finish();
        if (ended.status == kNoGraphicsStatus) GTEST_SKIP() << "no OpenGL context can be created here";
        FAIL() << "the window never came up: " << ended.output;
    }
    game.Signal(SIGTERM);
    ProgramRun r = game.Finish();
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(fs::exists(dir / "prefs.sqlite"));
}

// The tester's "Play a test video" in the real game: the house video covers the whole window with
// the vehicle's name, the countdown pill and the progress line, and the game shows again once the
// video is closed after its countdown (which pays, as the log says).
TEST_F(WindowTest, TheHouseVideoCoversTheGameUntilItIsClosed) {
    fs::path mid = dir / "video-mid.png", after = dir / "video-after.png", script = dir / "video.txt";
    std::ofstream(script) << "wait 6\n"
                          << "tap completionChip\ntap completionChip\ntap completionChip\ntap completionChip\n"
                          << "tap completionChip\ntap debugButton\nwait 1\ntap closeButton\nwait 1\n"
                          << "shot " << (dir / "game.png").string() << "\n"
                          << "tap debugButton\nwait 1\ntap playTestVideoButton\nwait 2.4\n"
                          << "shot " << mid.string() << "\nwait 3\ntap houseVideoCloseButton\n"
                          << "tap closeButton\nwait 1\nshot " << after.string() << "\nquit\n";
    ProgramRun r = RunOrSkip("--consent yes --script '" + script.string() + "'");
    SKIP_WITHOUT_GL(r);
    Bitmap game = Load(dir / "game.png"), video = Load(mid), back = Load(after);
    ASSERT_EQ(video.width, 720);
    ASSERT_EQ(video.height, 1280);

    // The vehicle's name in white, under the stage.
    int white = 0;
    float scale = video.height / 1280.0f;
    for (int y = static_cast<int>((1280 - 396) * scale); y < static_cast<int>((1280 - 312) * scale); ++y)
        for (int x = static_cast<int>(40 * scale); x < static_cast<int>(680 * scale); ++x) {
            Rgb p = PixelAt(video, x, y);
            white += p.r > 200 && p.g > 200 && p.b > 200;
        }
    EXPECT_GT(white, 1500) << "the vehicle's name does not show";
    // The amber "AD" chip of the countdown pill, top left.
    EXPECT_TRUE(Near(CanvasPixel(video, {62, 1190}), theme::palette::primary, 12)) << Describe(CanvasPixel(video, {62, 1190}));
    // The progress line along the bottom: half-way after 2.4 of 5 seconds.
    Rgb played = CanvasPixel(video, {60, 3}), ahead = CanvasPixel(video, {680, 3});
    EXPECT_GT(played.r, 150) << "played part " << Describe(played);
    EXPECT_LT(ahead.r, 90) << "part still to play " << Describe(ahead);

    // The whole game is covered: its screen and the frame with the video differ almost everywhere,
    // and the game is back unchanged in its upper half once the video closed.
    int differing = 0, restored = 0, total = 0;
    for (int y = 0; y < static_cast<int>(640 * scale); y += 4)
        for (int x = 0; x < video.width; x += 4) {
            Rgb g = PixelAt(game, x, y), v = PixelAt(video, x, y), b = PixelAt(back, x, y);
            auto far = [](Rgb a, Rgb c) { return std::abs(a.r - c.r) + std::abs(a.g - c.g) + std::abs(a.b - c.b) > 30; };
            differing += far(g, v);
            restored += !far(g, b);
            ++total;
        }
    EXPECT_GT(differing, total / 2) << "the game shows through the video";
    EXPECT_GT(restored, total * 9 / 10) << "the game does not come back after the video";
    std::ifstream log(dir / "log.txt");
    std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("ads: house video watched to the end"), std::string::npos) << text;
}

}  // namespace
