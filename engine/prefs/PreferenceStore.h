#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// What a preference holds: exactly one of an int, a float or a text.
using PreferenceValue = std::variant<int, float, std::string>;

// A key-value store of preferences. A value read as the wrong kind (an int read from a key holding
// text) yields the caller's default. Writers return whether the value was stored the way the store
// promises (for a file store: committed to the file).
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool SetInt(std::string_view key, int value);
    // NaN is refused (with a warning) and the old value kept: a file store could not hold it.
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool Set(std::string_view key, const PreferenceValue& value);

    // The value under key, or nothing when the key is absent or holds no int, float or text.
    virtual std::optional<PreferenceValue> Find(std::string_view key) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual bool DeleteKey(std::string_view key) = 0;
    virtual bool DeleteAll() = 0;
    // Every key, sorted by byte value.
    virtual std::vector<std::string> Keys() const = 0;

    // Writes between these two reach a file store all together or not at all (a kill between
    // them loses both); groups nest, the outermost one commits. PreferenceWriteGroup pairs them.
    virtual void BeginGroup() {}
    virtual bool EndGroup() { return true; }

    // False while some values live only in this run's memory (a full disk, a file that cannot be
    // written): the player is told that progress is not being saved.
    virtual bool SavesEverything() const { return true; }

protected:
    virtual bool Write(std::string_view key, const PreferenceValue& value) = 0;
};

}  // namespace engine
