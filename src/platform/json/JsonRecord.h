#pragma once
// Plain records to and from JSON. A record lists its fields once, in order, with a template member
//
//   struct GameData {
//       int a = 0; std::string b; std::vector<int> list; Sub sub;
//       template <class V> void Fields(V& v) { v("keyA", a); v("keyB", b); v("list", list); v("sub", sub); }
//   };
//   std::string text = platform::json::ToJson(record);   // {"keyA":1,"keyB":"x","list":[],"sub":{...}}
//   platform::json::FromJson(text, record);
//
// Field types: int, int64_t, float, double, bool, std::string, records, std::vector of any of them.
// Writing: compact, fields in declared order; floats in their shortest round-trip form ("0.1",
// "3600.0"); NaN and infinities are written as null; invalid UTF-8 in a text becomes U+FFFD.
// Reading is tolerant: a missing field keeps its value, unknown members are ignored, and a value of
// another type (a text for an int, a fraction or an out-of-range number for an int) keeps the
// field's value too. A list is replaced by the array's elements (an element of another type reads
// as a default element). Text that is not JSON, or not an object, throws engine::FormatException;
// so does text nested deeper or larger than the limits of JsonLimits.h (with one log line).
//
// The JSON library stays in the .cpp: the templates below only call the plain Writer and Reader.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform::json {

// Builds one JSON object. Inside an object `key` names the member; inside an array it is not used
// and the value is appended.
class Writer {
public:
    Writer();
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void Int(std::string_view key, std::int64_t value);
    void Float(std::string_view key, float value);
    void Double(std::string_view key, double value);
    void Bool(std::string_view key, bool value);
    void String(std::string_view key, std::string_view value);
    void BeginObject(std::string_view key);
    void BeginArray(std::string_view key);
    void End();  // closes the innermost object or array opened by Begin*

    std::string Text() const;  // the compact text of the root object

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A value inside a parsed document; only Reader looks inside.
struct Node;

// A parsed JSON object. The nodes it hands out live as long as the reader.
class Reader {
public:
    // Throws engine::FormatException when the text is not JSON, its root is not an object, or it
    // goes beyond the depth or size limits; `what` names the text in the log line of a refusal.
    explicit Reader(std::string_view text, std::string_view what = "a JSON record");
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    const Node* Root() const;

    // The member `key` of an object; nullptr when absent or when `object` is not an object.
    static const Node* Member(const Node* object, std::string_view key);
    static bool IsObject(const Node* node);
    static bool IsArray(const Node* node);
    static std::size_t Size(const Node* array);  // 0 when not an array
    static const Node* Element(const Node* array, std::size_t index);

    // Each stores the value and returns true when it has that type; otherwise leaves `out` alone.
    static bool Get(const Node* node, int& out);
    static bool Get(const Node* node, std::int64_t& out);
    static bool Get(const Node* node, float& out);
    static bool Get(const Node* node, double& out);
    static bool Get(const Node* node, bool& out);
    static bool Get(const Node* node, std::string& out);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Reads a JSON object whose members are texts, such as {"earning_data": "{...}"}. A member of
// another type gives its compact JSON text. Throws engine::FormatException when `text` is not a
// JSON object or goes beyond the depth or size limits (`what` names it in the log line).
std::map<std::string, std::string> ReadStringMembers(std::string_view text,
                                                     std::string_view what = "a JSON document");
// The reverse: an object of text members, keys in sorted order.
std::string WriteStringMembers(const std::map<std::string, std::string>& members);

namespace detail {

struct WriteVisitor;
struct ReadVisitor;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
concept Record = requires(T& record, WriteVisitor& writer, ReadVisitor& reader) {
    record.Fields(writer);
    record.Fields(reader);
};

template <class T>
inline constexpr bool kIsScalar =
    std::is_same_v<T, int> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, float> ||
    std::is_same_v<T, double> || std::is_same_v<T, bool> || std::is_same_v<T, std::string>;

template <class T>
inline constexpr bool kUnsupported = false;

template <class T>
void WriteValue(Writer& writer, std::string_view key, const T& value);
template <class T>
bool ReadValue(const Node* node, T& out);

struct WriteVisitor {
    Writer& writer;
    template <class T>
    void operator()(std::string_view key, const T& value) {
        WriteValue(writer, key, value);
    }
};

struct ReadVisitor {
    const Node* object;
    template <class T>
    void operator()(std::string_view key, T& value) {
        if (const Node* member = Reader::Member(object, key)) ReadValue(member, value);
    }
};

template <class T>
void WriteValue(Writer& writer, std::string_view key, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(key, value);
    } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
        writer.Int(key, value);
    } else if constexpr (std::is_same_v<T, float>) {
        writer.Float(key, value);
    } else if constexpr (std::is_same_v<T, double>) {
        writer.Double(key, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        writer.String(key, value);
    } else if constexpr (IsVector<T>::value) {
        writer.BeginArray(key);
        for (const auto& item : value) WriteValue<typename T::value_type>(writer, {}, item);
        writer.End();
    } else if constexpr (Record<T>) {
        writer.BeginObject(key);
        WriteVisitor visitor{writer};
        // Fields() serves reading and writing alike, so it is not const; the writer only reads.
        const_cast<T&>(value).Fields(visitor);
        writer.End();
    } else {
        static_assert(kUnsupported<T>,
                      "a JSON record field must be int, int64_t, float, double, bool, "
                      "std::string, a record or a std::vector of them");
    }
}

template <class T>
bool ReadValue(const Node* node, T& out) {
    if constexpr (kIsScalar<T>) {
        return Reader::Get(node, out);
    } else if constexpr (IsVector<T>::value) {
        if (!Reader::IsArray(node)) return false;
        T items;
        const std::size_t size = Reader::Size(node);
        items.reserve(size);
        for (std::size_t i = 0; i < size; ++i) {
            typename T::value_type item{};
            ReadValue(Reader::Element(node, i), item);
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    } else if constexpr (Record<T>) {
        if (!Reader::IsObject(node)) return false;
        ReadVisitor visitor{node};
        out.Fields(visitor);
        return true;
    } else {
        static_assert(kUnsupported<T>,
                      "a JSON record field must be int, int64_t, float, double, bool, "
                      "std::string, a record or a std::vector of them");
    }
}

}  // namespace detail

template <detail::Record T>
std::string ToJson(const T& record) {
    Writer writer;
    detail::WriteVisitor visitor{writer};
    const_cast<T&>(record).Fields(visitor);
    return writer.Text();
}

template <detail::Record T>
void FromJson(std::string_view text, T& record) {
    Reader reader(text);
    detail::ReadVisitor visitor{reader.Root()};
    record.Fields(visitor);
}

// A fresh record read from the text (fields not in the text keep the record's defaults).
template <detail::Record T>
T FromJson(std::string_view text) {
    T record{};
    FromJson(text, record);
    return record;
}

}  // namespace platform::json
