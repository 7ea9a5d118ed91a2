// Per-frame costs of the media modules at play-screen sizes: a physics step with many moving
// notes over the judgement zones, a busy particle emitter, and animators cross-fading.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_system.h"

namespace {

using namespace engine;

// Six lanes of notes sliding across three zones: about what a dense chart keeps in motion.
void BM_TriggerStepWithMovingNotes(benchmark::State& state) {
    World world;
    PhysicsSystem physics(world);
    // The zones sit at heights 0, 200 and 400, the same three heights the notes are dealt to
    // below, so a note moving sideways can cross the zone of its own row.
    for (int zone = 0; zone < 3; ++zone) {
        Node* node = world.CreateNode("goal_pos_" + std::to_string(zone));
        node->SetTag("Goal");
        node->SetLocalPosition({0.0f, 200.0f * static_cast<float>(zone)});
        node->AddComponent<BoxCollider2D>(Vec2{90.0f, 90.0f});
    }
    std::vector<Node*> notes;
    for (int i = 0; i < state.range(0); ++i) {
        Node* note = world.CreateNode("note");
        // The column repeats every 32 notes and the row every 3: note 33 starts at x = -563
        // (column 1) in row 0. Start positions therefore first coincide 96 notes apart, which
        // happens with 240 notes but not with 60.
        note->SetLocalPosition(
            {-600.0f + 37.0f * static_cast<float>(i % 32), 200.0f * static_cast<float>(i % 3)});
        note->AddComponent<BoxCollider2D>(Vec2{90.0f, 90.0f})->SetReactTo({"Goal"});
        notes.push_back(note);
    }
    for (auto _ : state) {
        // Every note moves before the step, so no step runs on unchanged positions; the moves are
        // part of the measured time.
        for (Node* note : notes) note->SetLocalPosition(note->LocalPosition() + Vec2{4.0f, 0.0f});
        physics.Step();
    }
    // Items are note-steps, which makes the rates of the 60 and 240 note runs comparable per note.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TriggerStepWithMovingNotes)->Arg(60)->Arg(240);

void BM_ParticleEmitterFrame(benchmark::State& state) {
    World world;
    ParticleSettings settings;
    settings.loop = true;
    settings.rate = 600.0f;
    settings.lifetime = {0.8f, 1.2f};
    settings.maxParticles = 1000;
    auto* fx = world.CreateNode("fx")->AddComponent<ParticleSystem>(settings);
    fx->Play();
    // 120 steps of 1/60 s make 2 s, longer than the longest lifetime of 1.2 s, so births and
    // deaths balance before timing starts. At 600 a second and lifetimes around 1 s that is
    // roughly 600 particles, under the cap of 1000.
    for (int i = 0; i < 120; ++i) fx->Simulate(1.0f / 60.0f);  // a full emitter
    for (auto _ : state) {
        fx->Simulate(1.0f / 60.0f);
        // Reading each quad adds the cost a renderer would cause; DoNotOptimize keeps the compiler
        // from dropping the unused results.
        for (std::size_t i = 0; i < fx->ParticleCount(); ++i) benchmark::DoNotOptimize(fx->QuadAt(i));
    }
    // The count after the last frame stands for every frame, so the item rate is an approximation.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(fx->ParticleCount()));
}
BENCHMARK(BM_ParticleEmitterFrame);

void BM_AnimatorsCrossFading(benchmark::State& state) {
    auto clip = AnimationClip::ParseText(R"(<clip wrap="loop">
  <position><key time="0" value="0,0"/><key time="0.5" value="0,10"/><key time="1" value="0,0"/></position>
  <scale><key time="0" value="1,1"/><key time="0.5" value="1.1,0.9"/><key time="1" value="1,1"/></scale>
  <rotation><key time="0" value="-5"/><key time="1" value="5"/></rotation>
</clip>)",
                                         "bench.xml", "wobble")
                    .Value();
    // One controller, whose states all hold the same clip, serves all 50 animators.
    auto controller = std::make_shared<AnimatorController>();
    for (const char* name : {"Idle", "Good", "Perfect"}) {
        AnimatorState animatorState;
        animatorState.name = name;
        animatorState.clip = clip;
        controller->states.push_back(animatorState);
    }
    controller->defaultState = "Idle";
    World world;
    std::vector<Animator*> animators;
    for (int i = 0; i < 50; ++i) {
        animators.push_back(world.CreateNode("creature")->AddComponent<Animator>());
        animators.back()->SetController(controller);
    }
    int frame = 0;
    for (auto _ : state) {
        // A fade starts every 30 frames, half a second of animation: frame 30 goes to "Good",
        // frame 60 back to "Idle". Each lasts 0.1 s, about 6 frames, so the average mixes blended
        // and plain frames.
        if (++frame % 30 == 0) {
            for (Animator* animator : animators) animator->CrossFade(frame % 60 ? "Good" : "Idle", 0.1f);
        }
        for (Animator* animator : animators) animator->Advance(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(animators.size()));
}
BENCHMARK(BM_AnimatorsCrossFading);

}  // namespace

BENCHMARK_MAIN();
