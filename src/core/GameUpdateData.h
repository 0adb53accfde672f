#pragma once
// The three production tunables the remote configuration can change, kept as JSON under the remote
// key "earning_data". The defaults are the values the game ships with.
#include <string>

namespace core {

struct GameUpdateData {
    static inline const std::string KEY = "earning_data";

    float EARNING_MULTIPLIER = 0.85f;          // factor on the whole production per second
    float SPARK_PLUG_UPDATE_INCREMENT = 0.1f;  // tap share added by each spark-plug upgrade
    float SPARK_PLUG_DEFAULT_PERCENT = 0.2f;   // tap share of a fresh game record

    template <class V>
    void Fields(V& v) {
        v("EARNING_MULTIPLIER", EARNING_MULTIPLIER);
        v("SPARK_PLUG_UPDATE_INCREMENT", SPARK_PLUG_UPDATE_INCREMENT);
        v("SPARK_PLUG_DEFAULT_PERCENT", SPARK_PLUG_DEFAULT_PERCENT);
    }

    // {"EARNING_MULTIPLIER":0.85,"SPARK_PLUG_UPDATE_INCREMENT":0.1,"SPARK_PLUG_DEFAULT_PERCENT":0.2}
    std::string ToJson() const;
    // Fields missing from the text keep their defaults; text that is not a JSON object throws
    // engine::FormatException.
    static GameUpdateData FromJson(const std::string& text);
};

}  // namespace core
