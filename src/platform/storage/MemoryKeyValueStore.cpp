/*
 * Keeps values of all three kinds in one hash map, where the variant's active alternative records
 * the kind. A setter replaces the whole value, kind included, and the typed getters share one
 * lookup that never inserts a missing key.
 */
#include "platform/storage/KeyValueStore.h"

namespace platform {

template <class T>
T MemoryKeyValueStore::Get(const std::string& key, const T& defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    // get_if gives null when the key holds another kind, and nothing is converted: after
    // SetInt("a", 5), GetFloat("a", 1.0f) returns 1.0f.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

int MemoryKeyValueStore::GetInt(const std::string& key, int defaultValue) {
    return Get<int>(key, defaultValue);
}
void MemoryKeyValueStore::SetInt(const std::string& key, int value) {
    values_[key] = value;
}

float MemoryKeyValueStore::GetFloat(const std::string& key, float defaultValue) {
    return Get<float>(key, defaultValue);
}
void MemoryKeyValueStore::SetFloat(const std::string& key, float value) {
    values_[key] = value;
}

std::string MemoryKeyValueStore::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}
void MemoryKeyValueStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
}

bool MemoryKeyValueStore::HasKey(const std::string& key) {
    return values_.count(key) != 0;
}
void MemoryKeyValueStore::DeleteKey(const std::string& key) {
    values_.erase(key);
}
void MemoryKeyValueStore::DeleteAll() {
    values_.clear();
}

}  // namespace platform
