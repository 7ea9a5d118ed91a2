#include "engine/prefs/preference_batch.h"

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"

namespace engine {

PreferenceBatch::PreferenceBatch(PreferenceStore& store) : _store(&store) {
    store.JoinBatch(*this);
}

PreferenceBatch::~PreferenceBatch() {
    // A destructor cannot report: EndBatch logs the rollback and any failure of it.
    if (_store != nullptr) (void)_store->EndBatch(*this, false);
}

Status PreferenceBatch::Commit() {
    if (_store == nullptr) {
        Error error{
            "Commit of a batch that had already ended (committed, outlived by its outer batch or store)"};
        LogError("PreferenceBatch - " + error.message);
        return error;
    }
    return _store->EndBatch(*this, true);
}

}  // namespace engine
