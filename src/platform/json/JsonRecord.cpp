/*
 * Keeps the JSON library behind Writer and Reader. Writer grows a tree from its root, with a stack
 * of the open containers, and Text dumps that tree. Reader parses once and then hands out Node
 * pointers into its document: Root, Member and Element walk it, and Get copies a value out. Reader
 * and ReadStringMembers both go through Parse, which applies the limits and turns the library's
 * parse errors into FormatException.
 */
#include "platform/json/JsonRecord.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/engine/Exceptions.h"
#include "platform/json/JsonLimits.h"

namespace platform::json {
namespace {

using Json = nlohmann::ordered_json;

// Node pointers are made by AsNode from a Json pointer, so this cast restores the original one.
// Null stays null, which callers test after the cast.
const Json* AsJson(const Node* node) {
    return reinterpret_cast<const Json*>(node);
}
const Node* AsNode(const Json* json) {
    return reinterpret_cast<const Node*>(json);
}

// The float's own shortest text, read back as the double nearest to it, so that 0.1f is written
// as 0.1 and not as the 0.10000000149011612 of its exact binary value.
double ShortestDouble(float value) {
    // The shortest text of a float, such as -1.1754944e-38, is far below 31 characters. The last
    // byte is held back for the terminator, which to_chars does not write and strtod needs.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

Json NumberOrNull(double value) {
    return std::isfinite(value) ? Json(value) : Json(nullptr);
}

// Text from outside is checked for depth and size before the library parses it.
Json Parse(std::string_view text, std::string_view what) {
    CheckJsonLimits(text, what);
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        // parse errors, and numbers beyond a double (1e400), which the library reports as out of range
        throw engine::FormatException(std::string("JSON parse error: ") + e.what());
    }
}

}  // namespace

// ---- Writer ----

struct Writer::Impl {
    Json root = Json::object();
    // Never empty, since End keeps the root. It points into this same object, so an Impl must not
    // be copied or moved.
    std::vector<Json*> open{&root};  // the innermost container last

    // Children are only added to the innermost container, so pointers to the outer ones stay valid.
    Json& Add(std::string_view key, Json value) {
        Json& container = *open.back();
        if (container.is_array()) {
            container.push_back(std::move(value));
            return container.back();
        }
        // A key used twice in one object overwrites the earlier value and keeps its first
        // position.
        Json& slot = container[std::string(key)];
        slot = std::move(value);
        return slot;
    }
};

Writer::Writer() : impl_(std::make_unique<Impl>()) {}
Writer::~Writer() = default;

void Writer::Int(std::string_view key, std::int64_t value) {
    impl_->Add(key, Json(value));
}
void Writer::Float(std::string_view key, float value) {
    impl_->Add(key, std::isfinite(value) ? Json(ShortestDouble(value)) : Json(nullptr));
}
void Writer::Double(std::string_view key, double value) {
    impl_->Add(key, NumberOrNull(value));
}
void Writer::Bool(std::string_view key, bool value) {
    impl_->Add(key, Json(value));
}
void Writer::String(std::string_view key, std::string_view value) {
    impl_->Add(key, Json(std::string(value)));
}
void Writer::BeginObject(std::string_view key) {
    // Add returns the stored value itself, not a copy, so what is written next lands inside it.
    // After BeginArray("list") the stack is root, list; Int then appends to list until End pops
    // it.
    impl_->open.push_back(&impl_->Add(key, Json::object()));
}
void Writer::BeginArray(std::string_view key) {
    impl_->open.push_back(&impl_->Add(key, Json::array()));
}

void Writer::End() {
    // A surplus End is ignored, so later values still have the root to go to.
    if (impl_->open.size() > 1) impl_->open.pop_back();
}

std::string Writer::Text() const {
    // Containers not yet closed by End are already in the tree, so the text is complete JSON at
    // any moment. The library's default error handler would throw on invalid UTF-8 instead of
    // replacing it.
    return impl_->root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// ---- Reader ----

struct Reader::Impl {
    Json document;
};

Reader::Reader(std::string_view text, std::string_view what) : impl_(std::make_unique<Impl>()) {
    impl_->document = Parse(text, what);
    if (!impl_->document.is_object()) throw engine::FormatException("JSON text is not an object");
}

Reader::~Reader() = default;

const Node* Reader::Root() const {
    return AsNode(&impl_->document);
}

// Null is accepted and gives null, so lookups can be chained without a check between them.
const Node* Reader::Member(const Node* object, std::string_view key) {
    const Json* json = AsJson(object);
    if (json == nullptr || !json->is_object()) return nullptr;
    const auto found = json->find(key);
    return found == json->end() ? nullptr : AsNode(&*found);
}

bool Reader::IsObject(const Node* node) {
    return node != nullptr && AsJson(node)->is_object();
}
bool Reader::IsArray(const Node* node) {
    return node != nullptr && AsJson(node)->is_array();
}
std::size_t Reader::Size(const Node* array) {
    return IsArray(array) ? AsJson(array)->size() : 0;
}

const Node* Reader::Element(const Node* array, std::size_t index) {
    // Size is 0 for null and for anything but an array, so this one test covers those cases as
    // well.
    if (index >= Size(array)) return nullptr;
    return AsNode(&(*AsJson(array))[index]);
}

namespace {

// Integers stored as any JSON number, as long as the value is whole and in range.
template <class Int>
bool GetInteger(const Json* json, Int& out) {
    if (json == nullptr) return false;
    // The library counts unsigned values as integers too. They are left to the next branch,
    // because 18446744073709551615 read as int64_t would wrap to -1 and pass the range check.
    if (json->is_number_integer() && !json->is_number_unsigned()) {
        const auto value = json->get<std::int64_t>();
        if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) return false;
        out = static_cast<Int>(value);
        return true;
    }
    if (json->is_number_unsigned()) {
        const auto value = json->get<std::uint64_t>();
        // Compared as unsigned, where the largest Int fits exactly: for int, 2147483647 passes and
        // 2147483648 is refused.
        if (value > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return false;
        out = static_cast<Int>(value);
        return true;
    }
    if (json->is_number_float()) {
        const double value = json->get<double>();
        // The bounds are exact powers of two, so the comparison itself cannot round.
        const double lowest = static_cast<double>(std::numeric_limits<Int>::min());
        // One past the largest Int, taken from the minimum because the largest int64_t has no
        // exact double and would round up to this very value.
        const double beyond = -lowest;
        // The range is tested before the cast, which is undefined for values outside it. 3.0 and
        // 1e3 are taken as 3 and 1000; 3.5 is refused.
        if (!(value >= lowest && value < beyond) || std::trunc(value) != value) return false;
        out = static_cast<Int>(value);
        return true;
    }
    return false;
}

}  // namespace

bool Reader::Get(const Node* node, int& out) {
    return GetInteger(AsJson(node), out);
}
bool Reader::Get(const Node* node, std::int64_t& out) {
    return GetInteger(AsJson(node), out);
}

// Takes integers as well as fractions; an integer beyond 2^53 may be rounded to a nearby double.
bool Reader::Get(const Node* node, double& out) {
    const Json* json = AsJson(node);
    if (json == nullptr || !json->is_number()) return false;
    out = json->get<double>();
    return true;
}

// The type of `value` picks the double overload. `out` is written only after the range check, so
// 1e39 leaves it as it was.
bool Reader::Get(const Node* node, float& out) {
    double value = 0;
    if (!Get(node, value)) return false;
    // A number beyond a float's range is not a float value.
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(value);
    return true;
}

bool Reader::Get(const Node* node, bool& out) {
    const Json* json = AsJson(node);
    // Numbers do not count as booleans: a 1 or 0 is refused.
    if (json == nullptr || !json->is_boolean()) return false;
    out = json->get<bool>();
    return true;
}

bool Reader::Get(const Node* node, std::string& out) {
    const Json* json = AsJson(node);
    if (json == nullptr || !json->is_string()) return false;
    out = json->get<std::string>();
    return true;
}

// ---- text members ----

std::map<std::string, std::string> ReadStringMembers(std::string_view text, std::string_view what) {
    const Json document = Parse(text, what);
    if (!document.is_object()) throw engine::FormatException("JSON text is not an object");
    std::map<std::string, std::string> members;
    // A text is stored without its quotes, anything else as dumped: {"a": "x", "b": [1, 2]} gives
    // x for a and [1,2] for b.
    for (const auto& [key, value] : document.items())
        members[key] = value.is_string() ? value.get<std::string>()
                                         : value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return members;
}

// Every value is written as a text, so a member that ReadStringMembers took from the number 5 goes
// back as "5", in quotes.
std::string WriteStringMembers(const std::map<std::string, std::string>& members) {
    Json document = Json::object();
    for (const auto& [key, value] : members) document[key] = value;
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform::json
