// Writes batches to the preference store in FOLDER until it is killed (or after a minute, should the
// test that starts it be gone), saying "ready" once the store is open. A test kills it at random
// moments and checks that every batch is whole.
#include "tests/helpers/prefs_writer.h"

#include <chrono>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"

namespace {

engine::Status WriteBatch(engine::PreferenceStore& store, int batch) {
    engine::PreferenceBatch writes = store.BeginBatch();
    for (int key = 0; key < prefs_writer::kKeyCount; ++key) {
        const std::string name = prefs_writer::KeyName(key);
        const engine::Status written = prefs_writer::HoldsInt(key)
                                           ? store.SetInt(name, batch)
                                           : store.SetString(name, prefs_writer::TextFor(batch));
        if (!written) return written;
    }
    return writes.Commit();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: prefs_writer FOLDER\n");
        return 2;
    }
    const engine::LogCapture quiet(engine::LogCapture::Echo::Quiet);  // 200 runs would flood the test log
    auto opened = engine::PreferenceStore::Open(argv[1]);
    if (!opened) {
        std::fprintf(stderr, "prefs_writer: %s\n", opened.GetError().Describe().c_str());
        return 1;
    }
    std::printf("ready\n");  // a test times start-up by this line
    std::fflush(stdout);
    engine::PreferenceStore& store = *opened.Value();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (int batch = store.GetInt(prefs_writer::KeyName(0)) + 1; std::chrono::steady_clock::now() < deadline;
         ++batch) {
        if (engine::Status written = WriteBatch(store, batch); !written) {
            std::fprintf(stderr, "prefs_writer: %s\n", written.GetError().Describe().c_str());
            return 1;
        }
    }
    return 0;
}
