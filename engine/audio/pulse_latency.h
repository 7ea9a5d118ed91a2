// The output latency as the PulseAudio server knows it: on a connection of its own, the server is
// asked four times a second for this process's playback stream (the one SDL's PulseAudio driver
// opened) and answers with the data queued for it and the sink's own latency. libpulse is opened
// with dlopen, so a machine without it still runs, on the mixer's estimate. Engine-internal.
//
//   auto source = OpenPulseLatency();   // an error when libpulse or the server is not there
#pragma once

#include <memory>
#include <string>

#include "engine/audio/output_latency.h"
#include "engine/core/error.h"

namespace engine {

// `library`: the file dlopen looks for, by default the one every libpulse 0.x installs. The
// connection is up, or has failed, when it returns (it waits a second at most).
Result<std::unique_ptr<OutputLatencySource>> OpenPulseLatency(const std::string& library = "libpulse.so.0");

}  // namespace engine
