#pragma once
// Frame time of the running engine. Game time (time, deltaTime) is scaled by timeScale; the
// unscaled and real-time values are not. In a headless run "real time" advances with the fixed
// frame step, so runs are repeatable.
namespace engine {

class Time {
public:
    static float deltaTime() { return static_cast<float>(s_deltaTime); }
    static float unscaledDeltaTime() { return static_cast<float>(s_unscaledDeltaTime); }
    static float time() { return static_cast<float>(s_time); }
    static double timeAsDouble() { return s_time; }
    static float unscaledTime() { return static_cast<float>(s_unscaledTime); }
    static float realtimeSinceStartup() { return static_cast<float>(s_realtime); }
    static double realtimeAsDouble() { return s_realtime; }
    static float fixedDeltaTime() { return s_fixedDeltaTime; }
    static float timeScale() { return s_timeScale; }
    static void SetTimeScale(float scale) { s_timeScale = scale < 0 ? 0 : scale; }
    static long frameCount() { return s_frameCount; }

private:
    friend class Engine;
    static inline double s_deltaTime = 0;
    static inline double s_unscaledDeltaTime = 0;
    static inline double s_time = 0;
    static inline double s_unscaledTime = 0;
    static inline double s_realtime = 0;
    static inline float s_fixedDeltaTime = 0.02f;
    static inline float s_timeScale = 1;
    static inline long s_frameCount = 0;
};

}  // namespace engine
