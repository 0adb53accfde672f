#pragma once
// The three production tunables the remote configuration can change, kept as JSON under the remote
// key "earning_data". The defaults are the values the game ships with.
//
// One record is served to every player at once, so each value is checked when it is read; a value
// that is not a number or lies outside its range is logged with its key and the shipped value stays:
//   EARNING_MULTIPLIER in (0, 100]: production must grow; a hundredfold is far beyond any event
//     bonus and keeps the rate well inside the decimal range.
//   SPARK_PLUG_UPDATE_INCREMENT in (0, 1]: one upgrade adds at most one more second of production
//     to a spark tap.
//   SPARK_PLUG_DEFAULT_PERCENT in (0, 1]: a fresh game's tap pays a share of one second's production.
#include <string>
#include <string_view>

namespace core {

struct GameUpdateData {
    static inline const std::string KEY = "earning_data";

    static constexpr float kMaxEarningMultiplier = 100.0f;
    static constexpr float kMaxSparkPlugUpdateIncrement = 1.0f;
    static constexpr float kMaxSparkPlugDefaultPercent = 1.0f;

    float EARNING_MULTIPLIER = 0.85f;          // factor on the whole production per second
    float SPARK_PLUG_UPDATE_INCREMENT = 0.1f;  // tap share added by each spark-plug upgrade
    float SPARK_PLUG_DEFAULT_PERCENT = 0.2f;   // tap share of a fresh game record

    template <class V>
    void Fields(V& v) {
        v("EARNING_MULTIPLIER", EARNING_MULTIPLIER);
        v("SPARK_PLUG_UPDATE_INCREMENT", SPARK_PLUG_UPDATE_INCREMENT);
        v("SPARK_PLUG_DEFAULT_PERCENT", SPARK_PLUG_DEFAULT_PERCENT);
    }

    // Whether `value` is a finite number inside the range of the tunable `key` (above).
    static bool InRange(std::string_view key, float value);

    // {"EARNING_MULTIPLIER":0.85,"SPARK_PLUG_UPDATE_INCREMENT":0.1,"SPARK_PLUG_DEFAULT_PERCENT":0.2}
    std::string ToJson() const;
    // Fields missing from the text keep their defaults; a field that is not a number or is out of
    // its range keeps its default too, with one log line naming the key and the value. Text that is
    // not a JSON object throws engine::FormatException.
    static GameUpdateData FromJson(const std::string& text);
};

}  // namespace core
