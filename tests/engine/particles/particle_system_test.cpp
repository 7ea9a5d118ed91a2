/*
 * Runs particle emitters in a headless runtime and checks how many particles live, what a renderer
 * would read from them, and how templates configure them. A fixed frame time of 1/64 second turns
 * every rate, duration and lifetime into a frame count that can be worked out by hand. Tests build
 * settings, hand them to a helper that creates the emitter, advance frames and then query it.
 * Particles appear during a frame, so at least one must run before there is anything to count.
 */
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include "engine/runtime/headless_driver.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::ParticleSettings;
using engine::ParticleSystem;

// Sixty-four frames make one second, so 32 frames are half a second and 16 a quarter in the tests
// below.
constexpr double kStep = 1.0 / 64.0;  // exact in binary: emission counts come out exact

// Owns a started runtime whose assets and data live in a temporary folder, so each test begins
// with an empty world of its own.
class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() {
        engine::RuntimeOptions options;
        options.assetsRoot = _assets.Path();
        options.dataFolder = _assets.Path() / "data";
        _driver = std::make_unique<engine::HeadlessDriver>(options, kStep);
        _driver->Start();
    }

    ParticleSystem& Emitter(ParticleSettings settings) {
        // The world owns the node and its component; the reference is valid for as long as they
        // exist.
        return *_driver->GetWorld().CreateNode("fx")->AddComponent<ParticleSystem>(std::move(settings));
    }

    // Declared before the driver, so it is destroyed after it and the folder outlasts the runtime
    // using it.
    testing_support::TempFolder _assets;
    std::unique_ptr<engine::HeadlessDriver> _driver;
};

TEST_F(ParticleSystemTest, ABurstComesAtOnceAndDiesOut) {
    ParticleSettings settings;
    settings.burst = 12;
    settings.lifetime = {0.5f, 0.5f};
    ParticleSystem& fx = Emitter(settings);
    _driver->RunFrames(1);  // plays on start
    EXPECT_TRUE(fx.IsPlaying());
    EXPECT_EQ(fx.ParticleCount(), 12u);
    // A life of 0.5 seconds is 32 frames, counted from the frame of birth. After 1 + 31 frames the
    // age is 31/64 and all are alive; the next frame reaches 32/64 and removes them.
    _driver->RunFrames(31);  // just before the end of their life
    EXPECT_EQ(fx.ParticleCount(), 12u);
    _driver->RunFrames(1);
    EXPECT_EQ(fx.ParticleCount(), 0u);
    EXPECT_TRUE(fx.IsPlaying());  // the one-second cycle is not over
    _driver->RunFrames(32);
    EXPECT_FALSE(fx.IsPlaying());
    EXPECT_FALSE(fx.IsAlive());
}

TEST_F(ParticleSystemTest, ARateSpreadsParticlesOverTheCycle) {
    ParticleSettings settings;
    settings.rate = 20.0f;
    settings.lifetime = {10.0f, 10.0f};
    ParticleSystem& fx = Emitter(settings);
    _driver->RunFrames(32);
    // Half a second at 20 per second gives 10. The full one-second cycle gives 20 and ends
    // emission, while the ten-second lifetime keeps the emitter playing.
    EXPECT_EQ(fx.ParticleCount(), 10u);
    EXPECT_TRUE(fx.IsEmitting());
    _driver->RunFrames(32);
    EXPECT_EQ(fx.ParticleCount(), 20u);
    EXPECT_FALSE(fx.IsEmitting());
    _driver->RunFrames(64);
    EXPECT_EQ(fx.ParticleCount(), 20u);  // nothing more without looping
    EXPECT_TRUE(fx.IsPlaying());         // until they have died
}

TEST_F(ParticleSystemTest, ALoopingEmitterBurstsEveryCycle) {
    ParticleSettings settings;
    settings.duration = 0.25f;
    settings.loop = true;
    settings.burst = 5;
    settings.lifetime = {10.0f, 10.0f};
    ParticleSystem& fx = Emitter(settings);
    _driver->RunFrames(64);
    // A cycle of 0.25 seconds is 16 frames, so 64 frames hold four bursts of 5. The long lifetime
    // keeps any from dying, so the total counts the bursts.
    EXPECT_EQ(fx.ParticleCount(), 20u);
    EXPECT_TRUE(fx.IsEmitting());
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndOptionallyClears) {
    ParticleSettings settings;
    settings.rate = 64.0f;  // one per frame
    settings.loop = true;
    settings.lifetime = {0.25f, 0.25f};
    ParticleSystem& fx = Emitter(settings);
    _driver->RunFrames(8);
    EXPECT_EQ(fx.ParticleCount(), 8u);
    fx.Stop();
    EXPECT_FALSE(fx.IsPlaying());
    EXPECT_FALSE(fx.IsEmitting());
    _driver->RunFrames(4);
    EXPECT_EQ(fx.ParticleCount(), 8u);  // still living out their lives
    // That makes 24 frames in all. The youngest particle was born in frame 8 and is now 16 frames
    // old, exactly its 0.25-second life, so none remain.
    _driver->RunFrames(12);
    EXPECT_EQ(fx.ParticleCount(), 0u);

    fx.Play();
    _driver->RunFrames(4);
    EXPECT_TRUE(fx.IsPlaying());
    EXPECT_EQ(fx.ParticleCount(), 4u);
    // With clearing asked for, the particles vanish in the call itself; no frame runs before the
    // count is read.
    fx.Stop(true);
    EXPECT_EQ(fx.ParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, TheCapHoldsAndQuadsCarryWhatARendererNeeds) {
    ParticleSettings settings;
    settings.burst = 50;
    // The burst asks for more than the cap, so 20 of the 50 are never created.
    settings.maxParticles = 30;
    settings.lifetime = {1.0f, 1.0f};
    settings.speed = {64.0f, 64.0f};
    settings.direction = {90.0f, 90.0f};  // straight up
    settings.size = {40.0f, 0.0f};
    settings.startColor = {1.0f, 1.0f, 1.0f, 1.0f};
    settings.endColor = {1.0f, 0.0f, 0.0f, 0.0f};
    settings.texture = "Textures/fx/spark";
    settings.blend = engine::ParticleBlend::Additive;
    ParticleSystem& fx = Emitter(settings);
    // The emitter is moved before the first frame, so the particles are born at (100, 200).
    fx.GetNode().SetLocalPosition({100.0f, 200.0f});
    _driver->RunFrames(1);
    EXPECT_EQ(fx.ParticleCount(), 30u);
    _driver->RunFrames(32);  // half their life, 32 frames of 1 unit each upwards
    // Lifetime, speed and direction each have equal bounds, so the particles move alike and the
    // first one can stand for the rest. Size runs from 40 to 0 and reads 20 at half life; green
    // and alpha go from 1 to 0 and read 0.5.
    const engine::ParticleQuad quad = fx.QuadAt(0);
    EXPECT_NEAR(quad.center.x, 100.0f, 1e-3f);
    EXPECT_NEAR(quad.center.y, 232.0f, 1e-3f);
    EXPECT_FLOAT_EQ(quad.size, 20.0f);
    EXPECT_FLOAT_EQ(quad.color.g, 0.5f);
    EXPECT_FLOAT_EQ(quad.color.a, 0.5f);
    EXPECT_EQ(fx.TexturePath(), "Textures/fx/spark");
    EXPECT_EQ(fx.Blend(), engine::ParticleBlend::Additive);
}

TEST_F(ParticleSystemTest, AHugeFrameTimeDoesBoundedWork) {
    ParticleSettings settings;
    settings.loop = true;
    settings.duration = 0.5f;
    settings.burst = 3;
    settings.rate = 10.0f;
    settings.lifetime = {1e9f, 1e9f};
    settings.maxParticles = 100;
    ParticleSystem& fx = Emitter(settings);
    _driver->RunFrames(1);
    // At 0.5 seconds a cycle, 1e7 seconds are twenty million cycles, and walking them one by one
    // would stall the frame. The last value is close to the largest float, so even dividing it by
    // the duration overflows. The emitter must still come out full and emitting.
    for (const float seconds : {1e7f, 1e8f, 3e38f}) fx.Simulate(seconds);
    EXPECT_EQ(fx.ParticleCount(), 100u);
    EXPECT_TRUE(fx.IsEmitting());
}

TEST_F(ParticleSystemTest, TemplatesConfigureEmittersStrictly) {
    engine::TemplateLibrary& templates = _driver->GetRuntime().Templates();
    auto checked = templates.Parse(R"(<node name="fx_hit">
  <ParticleSystem burst="8" lifetime="0.2,0.4" speed="100,200" size="32,8" startColor="#ffe080"
                  endColor="#ff800000" texture="Textures/fx/spark" blend="additive" playOnStart="false"/>
</node>)",
                                   "Prefabs/FX/fx_item/fx_hit.xml");
    ASSERT_TRUE(checked) << checked.GetError().Describe();
    engine::Node* node = templates.Instantiate(*checked.Value(), _driver->GetWorld());
    auto* fx = node->GetComponent<ParticleSystem>();
    // Two frames pass without playback because the template turns playOnStart off; Play then has
    // to start it by hand.
    _driver->RunFrames(2);
    EXPECT_FALSE(fx->IsPlaying());
    fx->Play();
    _driver->RunFrames(1);
    EXPECT_EQ(fx->ParticleCount(), 8u);
    EXPECT_EQ(fx->Blend(), engine::ParticleBlend::Additive);
    EXPECT_FLOAT_EQ(fx->Settings().lifetime.y, 0.4f);

    // Returns the error text, or a marker if the template was wrongly accepted, so that a failed
    // comparison still prints something readable.
    const auto error = [&](std::string_view text) {
        auto bad = templates.Parse(text, "Prefabs/bad.xml");
        return bad ? std::string("(parsed)") : bad.GetError().Describe();
    };
    EXPECT_EQ(error("<node name=\"x\">\n  <ParticleSystem blend=\"glow\"/>\n</node>"),
              "Prefabs/bad.xml:2: bad value 'glow' for attribute 'blend' of <ParticleSystem> (expected one "
              "of alpha, "
              "additive)");
    EXPECT_EQ(error("<node name=\"x\">\n  <ParticleSystem lifetime=\"2,1\"/>\n</node>"),
              "Prefabs/bad.xml:2: lifetime must be given as min,max");
    EXPECT_EQ(error("<node name=\"x\">\n  <ParticleSystem duration=\"0\"/>\n</node>"),
              "Prefabs/bad.xml:2: duration must be above 0");
    EXPECT_EQ(error("<node name=\"x\">\n  <ParticleSystem sparkle=\"1\"/>\n</node>"),
              "Prefabs/bad.xml:2: unknown attribute 'sparkle' on <ParticleSystem>");
    // This number fits a 32-bit integer, so it has to be caught by the range check and not by
    // number parsing. The burst case below is one above its limit.
    EXPECT_EQ(error("<node name=\"x\">\n  <ParticleSystem maxParticles=\"2000000000\"/>\n</node>"),
              "Prefabs/bad.xml:2: maxParticles must be 0 to 10000");
    EXPECT_EQ(error("<node name=\"x\">\n  <ParticleSystem burst=\"10001\"/>\n</node>"),
              "Prefabs/bad.xml:2: burst must be 0 to 10000");
    EXPECT_EQ(error("<node name=\"x\">\n  <ParticleSystem rate=\"1e9\"/>\n</node>"),
              "Prefabs/bad.xml:2: rate must be 0 to 100000");
}

}  // namespace
