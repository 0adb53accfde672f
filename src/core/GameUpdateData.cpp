#include "core/GameUpdateData.h"

#include "platform/json/JsonRecord.h"

namespace core {

std::string GameUpdateData::ToJson() const {
    return platform::json::ToJson(*this);
}

GameUpdateData GameUpdateData::FromJson(const std::string& text) {
    return platform::json::FromJson<GameUpdateData>(text);
}

}  // namespace core
