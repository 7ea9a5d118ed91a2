/*
 * Reads stored progress values by key, falling back to the key's own default when the store is
 * absent, lacks the key or holds the other kind of value. The kind is found by probing: a getter
 * that hands back the fallback it was given has found no value of its kind. Warnings go through
 * one function, so they share one wording.
 */
#include "progress/stored_values.h"

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"

namespace Framework::Progress {
namespace {

// Values the game never writes, so that reading one back means the key holds the other kind.
constexpr int kIntProbeA = 0;
constexpr int kIntProbeB = 1;
constexpr std::string_view kTextProbe = "\x01";

}  // namespace

void StoredValues::WarnUnusable(std::string_view key, std::string_view value, std::string_view fallback) {
    engine::LogWarning("GameMgr - stored \"" + std::string(key) + "\" value \"" + std::string(value) +
                       "\" is not usable; using the default \"" + std::string(fallback) + "\"");
}

bool StoredValues::Has(TextKey key) const {
    return _store && _store->HasKey(key.name);
}

int StoredValues::Read(IntKey key) const {
    if (!_store || !_store->HasKey(key.name)) return key.defaultValue;
    // One probe cannot settle it, because 0 is also a real value. A stored 0 answers 0 to both
    // reads and is returned; a key holding text echoes 0, then 1, and is reported.
    const int first = _store->GetInt(key.name, kIntProbeA);
    if (first != kIntProbeA || _store->GetInt(key.name, kIntProbeB) != kIntProbeB) return first;
    WarnUnusable(key.name, _store->GetString(key.name), std::to_string(key.defaultValue));
    return key.defaultValue;
}

std::string StoredValues::Read(TextKey key) const {
    if (!_store || !_store->HasKey(key.name)) return std::string(key.defaultValue);
    std::string text = _store->GetString(key.name, kTextProbe);
    if (text != kTextProbe) return text;
    WarnUnusable(key.name, std::to_string(_store->GetInt(key.name)), key.defaultValue);
    return std::string(key.defaultValue);
}

int StoredValues::ReadInRange(IntKey key, int low, int high) const {
    const int value = Read(key);
    if (value >= low && value <= high) return value;
    WarnUnusable(key.name, std::to_string(value), std::to_string(key.defaultValue));
    return key.defaultValue;
}

}  // namespace Framework::Progress
