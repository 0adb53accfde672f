#pragma once
// The persistent key-value store: a flat map from text keys to an int, a float or a text value.
// A key holds one kind at a time; reading it as another kind gives the caller's default.
// Main thread only.
#include <string>
#include <unordered_map>
#include <variant>

namespace platform {

class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;

    virtual int GetInt(const std::string& key, int defaultValue = 0) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    // Writes everything out and makes it durable (a checkpoint for a database).
    virtual void Save() = 0;
    // A save during play: everything written so far is out of the game's hands when this returns
    // (a crash of the game loses none of it); making the file complete (the checkpoint and its wait
    // for the disk) may follow on another thread. Pause, quit and the screens that replace the
    // store use Save.
    virtual void SaveDuringPlay() { Save(); }
    // End of every frame: the frame's writes are committed together.
    virtual void CommitFrame() = 0;
    // Going to the background is the last chance the phone may give: commit and checkpoint.
    virtual void OnApplicationPause(bool paused) = 0;
    virtual void OnApplicationQuit() = 0;
};

// One stored value; the alternative is the kind.
using StoredValue = std::variant<int, float, std::string>;

// Keeps everything in memory: the fallback of PlayerPrefs, the headless runs and the tests.
// It is also the read cache of the database store.
class MemoryKeyValueStore : public IKeyValueStore {
public:
    int GetInt(const std::string& key, int defaultValue = 0) override;
    void SetInt(const std::string& key, int value) override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) override;
    void SetFloat(const std::string& key, float value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override {}
    void CommitFrame() override {}
    void OnApplicationPause(bool) override {}
    void OnApplicationQuit() override {}

    // Every key and its value, for stores built on this one.
    const std::unordered_map<std::string, StoredValue>& Entries() const { return values_; }
    void Put(const std::string& key, StoredValue value) { values_[key] = std::move(value); }

private:
    template <class T>
    T Get(const std::string& key, const T& defaultValue) const;

    std::unordered_map<std::string, StoredValue> values_;
};

}  // namespace platform
