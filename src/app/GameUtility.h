#pragma once
// Small number, text and object helpers shared by the screens.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Decimal.h"
#include "platform/engine/Math.h"

namespace engine {
class GameObject;
class Transform;
class RectTransform;
class Text;
}  // namespace engine

class GameUtility {
public:
    static constexpr const char* kCapitalLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    static float LerpWithoutClamp(float a, float b, float t) { return (b - a) * t + a; }
    static std::int64_t Lerp(std::int64_t a, std::int64_t b, float t);

    // At most two decimals and a percent sign, without scaling: 12.345 -> "12.35%".
    static std::string ToPercentage(int number);
    static std::string ToPercentage(float number);
    static std::string ToPercentage(std::int64_t number);
    static std::string ToPercentage(const core::Decimal& number);

    // `val` without `suffix` when it ends with it; otherwise (or when `val` is empty) no text.
    static std::string RemoveSuffix(const std::string& val, const std::string& suffix, bool ignoreCase = false);
    // Fails with "val parameter is null" / "suffix parameter is null" for a missing argument.
    static bool EndsWithIgnoreCase(const std::string* val, const std::string* suffix);

    static char RandomExcept(std::string_view chars);
    static int Random01();
    static bool RandomBools();
    static bool RandomBools(float percentage);

    static float CalculateTime(const engine::Transform& t, engine::Vector3 pos, float timePerUnit);
    static float GetTextWidth(const engine::Text& textMesh, const std::string& text);

    static void SetActive(engine::GameObject* object);
    static void SetDeactive(engine::GameObject* object);
    static engine::GameObject* MakeCopy(const engine::GameObject& original, engine::GameObject* parent);
    static void DeleteAllChild(engine::GameObject* parent);
    static engine::Vector3 CastV3(engine::Vector2 v) { return {v.x, v.y, 0}; }
    static engine::Vector3 SetX(engine::Vector3 v, float x) { return {x, v.y, v.z}; }
    static engine::Vector3 SetY(engine::Vector3 v, float y) { return {v.x, y, v.z}; }
    // The object's rectangle in canvas units (lower-left origin).
    static engine::Rect RectTransformToScreenSpace(const engine::RectTransform& transform);
};
