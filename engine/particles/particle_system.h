// A small particle emitter: bursts and a steady rate over an emission cycle, random lifetime,
// speed and direction within ranges, size and colour that change over each particle's life,
// a texture and alpha or additive blending.
//
// Template settings (all optional; ranges are "min,max", over-life pairs "start,end"):
//   <ParticleSystem duration="1" loop="false" playOnStart="true" burst="12" rate="0"
//                   lifetime="0.4,0.8" speed="120,260" direction="0,360" size="40,8"
//                   startColor="#ffe080" endColor="#ff800000" gravity="0,-300"
//                   texture="Textures/fx/spark" blend="additive" maxParticles="200" space="world"/>
//
// Playing: Play starts a cycle (the burst at once, the rate spread over `duration`); a looping
// emitter starts the next cycle when one ends. IsPlaying holds from Play until Stop, or, without
// looping, until the cycle is over and its last particle has died. Stop ends the emission at
// once; particles already out live their lives unless Stop(true) clears them. Particles move
// with the scaled frame time, so time scale 0 freezes them.
//
// Drawing: the emitter is a graphic, drawn in its node's place in the drawing order (see
// engine/ui/draw_list.h) as one upright square per live particle, all in one batch of its
// texture (a texture resource path; empty means plain white squares; a missing one shows the
// missing-texture checks and is logged once) with its blending. A square's edge is the size over
// life times the node's scale on the canvas. QuadAt(i) describes particle i in world units.
// Directions are degrees counter-clockwise from +x, turned by the node's world rotation.
// With space="world" particles stay where they were emitted when the node moves; with
// space="local" they move with it. Particles never catch touches.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/graphic.h"
#include "engine/render/tinted_square.h"
#include "engine/util/random.h"

namespace engine {

class Texture;

using ParticleBlend = BlendMode;
enum class ParticleSpace { World, Local };

struct ParticleSettings {
    float duration = 1.0f;  // seconds of one emission cycle; above 0
    bool loop = false;
    bool playOnStart = true;
    int burst = 0;      // particles at the start of each cycle
    float rate = 0.0f;  // particles per second during the cycle
    Vec2 lifetime{1.0f, 1.0f};
    Vec2 speed{100.0f, 100.0f};
    Vec2 direction{0.0f, 360.0f};
    Vec2 size{32.0f, 32.0f};  // edge length at birth and at death
    Color startColor = Color::White();
    Color endColor = Color::White();
    Vec2 gravity;  // units per second squared
    std::string texture;
    ParticleBlend blend = ParticleBlend::Alpha;
    int maxParticles = 500;
    ParticleSpace space = ParticleSpace::World;
};

using ParticleQuad = TintedSquare;

class ParticleSystem final : public Graphic {
public:
    static constexpr std::string_view kTypeName = "Engine.Particles.ParticleSystem";
    std::string_view TypeName() const override { return kTypeName; }

    ParticleSystem() : Graphic(false) {}
    explicit ParticleSystem(ParticleSettings settings) : Graphic(false), _settings(std::move(settings)) {}

    Status Configure(AttributeReader& attributes) override;
    void OnStart() override;
    void Tick() override;
    void Draw(DrawContext& context) override;

    const ParticleSettings& Settings() const { return _settings; }
    // Takes effect from the next particle emitted.
    void SetSettings(ParticleSettings settings) { _settings = std::move(settings); }

    void Play();
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _emitting; }
    // Emitting or still showing particles.
    bool IsAlive() const { return _emitting || !_particles.empty(); }

    // Advances the emitter by `seconds`; the frame tick calls it with the scaled frame time.
    void Simulate(float seconds);

    std::size_t ParticleCount() const { return _particles.size(); }
    // Particle `index` in world units: centre, edge length (scaled by the node's world scale), colour.
    ParticleQuad QuadAt(std::size_t index) const;
    const std::string& TexturePath() const { return _settings.texture; }
    // Loads the texture now instead of at the first draw, so that the first show of an instance
    // made ahead of time costs nothing.
    void PreloadTexture();
    ParticleBlend Blend() const { return _settings.blend; }

private:
    struct Particle {
        Vec2 position;  // world or node-local, by the space setting
        Vec2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
    };
    struct Look {
        float size = 0.0f;
        Color color;
    };
    void Age(float seconds);
    void Emit(float seconds);
    void Spawn(int count);
    Look LookOf(const Particle& particle) const;
    const Texture& TextureFor(Painter& painter);

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    std::vector<TintedSquare> _squares;  // kept between frames: drawing allocates nothing
    std::string _loadedTexture;          // the path `_texture` (or `_textureError`) belongs to
    std::shared_ptr<const Texture> _texture;
    std::string _textureError;
    Random _random{1};  // fixed seed: a run repeats exactly
    float _cycleTime = 0.0f;
    float _rateDebt = 0.0f;  // fractional particles owed by the rate
    bool _burstDue = false;
    bool _playing = false;
    bool _emitting = false;
};

}  // namespace engine
