// Many writes to a PreferenceStore as one commit.
#pragma once

#include "engine/core/error.h"

namespace engine {

class PreferenceStore;

// Made by PreferenceStore::BeginBatch and bound to the scope that holds it: it can be neither copied
// nor moved, nor ignored. Every write to the store while it is open joins it and is visible to reads
// at once, but reaches the disk only with the outermost batch's Commit. Ending without Commit rolls
// the writes back, on disk and in memory, with a warning.
//
// A batch begun while another is open joins it: its Commit only marks its part done, and if it ends
// without Commit the whole batch rolls back and the outer Commit reports it. Misuse (a second
// Commit, committing the outer batch while an inner one is open, closing the store with a batch
// open) rolls back and is logged as an error.
class [[nodiscard]] PreferenceBatch {
public:
    PreferenceBatch(const PreferenceBatch&) = delete;
    PreferenceBatch& operator=(const PreferenceBatch&) = delete;
    ~PreferenceBatch();

    // Success when the writes are on disk (outermost batch) or handed to the outer batch.
    [[nodiscard]] Status Commit();

private:
    friend class PreferenceStore;
    explicit PreferenceBatch(PreferenceStore& store);

    PreferenceStore* _store;  // null once the batch has ended
};

}  // namespace engine
