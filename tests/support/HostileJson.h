#pragma once
// JSON documents an attacker or a damaged file could hand the game, each with a fragment of the
// error it must be refused with, and documents near the limits that must still be read. Every entry
// point that reads JSON from outside runs the same table.
#include <string>
#include <vector>

#include "platform/json/JsonLimits.h"

namespace testsupport {

struct HostileJson {
    std::string name;
    std::string text;           // an object at the root, so only the limit can refuse it
    std::string errorContains;  // empty: the document is within the limits and is read
};

inline std::string NestedArrays(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

inline std::string NestedObjects(std::size_t depth) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += "{\"a\":";
    text += "0";
    text += std::string(depth, '}');
    return text;
}

// {"key": <value>}: the root object counts as one level.
inline std::string Member(const std::string& key, const std::string& value) {
    return "{\"" + key + "\":" + value + "}";
}

inline std::vector<HostileJson> HostileJsonDocuments(const std::string& key) {
    using platform::json::kMaxJsonBytes;
    using platform::json::kMaxJsonDepth;
    const std::string deep = "deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    const std::string large = "bytes is refused";
    return {
        {"60000 nested arrays (120 KB)", Member(key, NestedArrays(60000)), deep},
        {"20000 nested objects", Member(key, NestedObjects(20000)), deep},
        {"one level beyond the limit", Member(key, NestedArrays(kMaxJsonDepth)), deep},
        {"a text one byte beyond the size limit",
         Member(key, "\"" + std::string(kMaxJsonBytes - key.size() - 6, 'x') + "\""), large},
        {"exactly at the depth limit", Member(key, NestedArrays(kMaxJsonDepth - 1)), ""},
        {"brackets inside a text do not nest", Member(key, "\"" + std::string(100000, '[') + "\\\"{{\""), ""},
    };
}

}  // namespace testsupport
