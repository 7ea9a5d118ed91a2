// Reads the progress keys from the preference store, or their defaults when there is no store. A key
// that holds the other kind of value reads as its default, with a warning naming the key and value.
#pragma once

#include <string>
#include <string_view>

#include "progress/progress_keys.h"

namespace engine {
class PreferenceStore;
}

namespace Framework::Progress {

class StoredValues {
public:
    explicit StoredValues(const engine::PreferenceStore* store) : _store(store) {}

    bool Has(TextKey key) const;
    int Read(IntKey key) const;
    std::string Read(TextKey key) const;
    // The stored int when it lies in [low, high], else the default with a warning.
    int ReadInRange(IntKey key, int low, int high) const;

    // The one warning for a stored value the game cannot use.
    static void WarnUnusable(std::string_view key, std::string_view value, std::string_view fallback);

private:
    const engine::PreferenceStore* _store;
};

}  // namespace Framework::Progress
