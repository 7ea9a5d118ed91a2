// Where the mixer's output latency comes from: the readings' median, the sound server's source
// when it cannot be had, and the mixer taking a source's reading over its one-buffer estimate.
#include "engine/audio/output_latency.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/audio/mixer_device.h"
#include "engine/audio/pulse_latency.h"
#include "engine/core/log.h"

namespace {

struct MedianCase {
    std::vector<double> readings;
    std::optional<double> median;
};

// Readings a quarter of a second apart land anywhere in a buffer's drain and refill; the median
// of the last ones is the level, and a change (a new sink, another latency asked for) is followed
// once most of the kept readings have it.
TEST(LatencyReadings, AreTheMedianOfTheLastOnesKept) {
    std::vector<double> spike(engine::LatencyReadings::kKept, 0.0080);
    spike.insert(spike.begin(), 0.8675);  // the stream's start, pushed out by the readings after it
    std::vector<double> changed(engine::LatencyReadings::kKept / 2 + 1, 0.0200);
    changed.insert(changed.begin(), engine::LatencyReadings::kKept, 0.0080);
    const std::vector<MedianCase> cases = {
        {{}, std::nullopt},
        {{0.0084}, 0.0084},
        {{0.0080, 0.0090}, 0.0085},
        {{0.0090, 0.0050, 0.0080, 0.0200, 0.0081}, 0.0081},
        {spike, 0.0080},
        {changed, 0.0200},
    };
    for (const MedianCase& test : cases) {
        engine::LatencyReadings readings;
        for (const double reading : test.readings) readings.Add(reading);
        const std::optional<double> median = readings.Median();
        ASSERT_EQ(median.has_value(), test.median.has_value()) << test.readings.size() << " readings";
        if (median) {
            EXPECT_NEAR(*median, *test.median, 1e-12) << test.readings.size() << " readings";
        }
    }
}

TEST(PulseLatency, WithoutTheLibraryOrTheServerIsAnErrorThatSaysWhy) {
    auto missing = engine::OpenPulseLatency("libpulse-not-installed.so.0");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.GetError().Describe().find("cannot load libpulse-not-installed.so.0"),
              std::string::npos)
        << missing.GetError().Describe();

    setenv("PULSE_SERVER", "unix:/nonexistent/nuklets-no-server", 1);
    auto unreachable = engine::OpenPulseLatency();
    unsetenv("PULSE_SERVER");
    if (!unreachable && unreachable.GetError().Describe().starts_with("cannot load"))
        GTEST_SKIP() << "no libpulse here: " << unreachable.GetError().Describe();
    ASSERT_FALSE(unreachable);
    EXPECT_TRUE(unreachable.GetError().Describe().starts_with("PulseAudio: "))
        << unreachable.GetError().Describe();
}

class FakeLatency final : public engine::OutputLatencySource {
public:
    explicit FakeLatency(std::optional<double>& reading) : _reading(reading) {}
    std::optional<double> Latency() const override { return _reading; }

private:
    std::optional<double>& _reading;
};

// On SDL's dummy output, which reports nothing: one buffer stands in, said once in the log, until
// a source has a reading, and again whenever it has none.
TEST(MixerLatency, IsTheSourcesReadingWhileItHasOneAndOneBufferOtherwise) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::LogCapture log;
    auto device = engine::MixerDevice::Open();
    unsetenv("SDL_AUDIODRIVER");
    if (!device) GTEST_SKIP() << "no dummy audio output in this SDL: " << device.GetError().Describe();
    EXPECT_EQ(log.Count("Audio - the dummy driver reports no latency: one mixer buffer stands in"), 1u);
    constexpr double kBuffer = 512.0 / 44100.0;
    EXPECT_DOUBLE_EQ(device.Value()->OutputLatencySeconds(), kBuffer);
    EXPECT_EQ(device.Value()->DescribeOutputLatency(), "11.6 ms, one mixer buffer");

    std::optional<double> reading;
    device.Value()->UseLatencySource(std::make_unique<FakeLatency>(reading));
    EXPECT_DOUBLE_EQ(device.Value()->OutputLatencySeconds(), kBuffer);
    reading = 0.0213;
    EXPECT_DOUBLE_EQ(device.Value()->OutputLatencySeconds(), 0.0213);
    EXPECT_EQ(device.Value()->DescribeOutputLatency(), "21.3 ms, as the sound server reports it");
    reading.reset();
    EXPECT_DOUBLE_EQ(device.Value()->OutputLatencySeconds(), kBuffer);
}

}  // namespace
