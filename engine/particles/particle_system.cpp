/*
 * Emits particles in cycles, moves and ages them, and draws the live ones as one batch of squares.
 * Play arms a cycle and turns ticking on; each Tick then runs Simulate, and turns ticking off once
 * nothing is emitting or alive. Emit works out how many particles are due, and Spawn creates them
 * within the maxParticles cap. Draw and QuadAt both get size and colour from LookOf, which derives
 * them from age, so neither is stored per particle.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/object/attribute_reader.h"
#include "engine/object/node.h"
#include "engine/object/world.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/resources/resource_loader.h"

namespace engine {
namespace {

constexpr float kMinimumDuration = 0.001f;
// Upper bounds on what a template may ask for: room for every particle is reserved up front.
constexpr int kMaxParticlesLimit = 10000;
constexpr float kMaxRate = 100000.0f;
// A frame longer than this many emission cycles (a stalled clock, a huge fixed step) runs only the
// last ones: earlier particles would be past the cap or long dead, and the frame's work stays bounded.
constexpr float kMaxCyclesPerFrame = 64.0f;

Color Mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Status CheckRange(AttributeReader& attributes, std::string_view name, Vec2 range, bool allowNegative) {
    if (range.x > range.y) return attributes.ErrorAt(name, std::string(name) + " must be given as min,max");
    if (!allowNegative && range.x < 0.0f)
        return attributes.ErrorAt(name, std::string(name) + " cannot be negative");
    return Status::Success();
}

}  // namespace

Status ParticleSystem::Configure(AttributeReader& attributes) {
    ParticleSettings& s = _settings;
    // A braced list is evaluated left to right, so each CheckRange sees the pair read before it.
    // Every read runs before the loop returns the first failure.
    for (Status status :
         {attributes.Read("duration", s.duration), attributes.Read("loop", s.loop),
          attributes.Read("playOnStart", s.playOnStart), attributes.Read("burst", s.burst),
          attributes.Read("rate", s.rate), attributes.Read("lifetime", s.lifetime),
          attributes.Read("speed", s.speed), attributes.Read("direction", s.direction),
          attributes.Read("size", s.size), attributes.Read("startColor", s.startColor),
          attributes.Read("endColor", s.endColor), attributes.Read("gravity", s.gravity),
          attributes.Read("texture", s.texture),
          attributes.ReadChoice("blend", s.blend,
                                {{"alpha", ParticleBlend::Alpha}, {"additive", ParticleBlend::Additive}}),
          attributes.Read("maxParticles", s.maxParticles),
          attributes.ReadChoice("space", s.space,
                                {{"world", ParticleSpace::World}, {"local", ParticleSpace::Local}}),
          CheckRange(attributes, "lifetime", s.lifetime, false),
          CheckRange(attributes, "speed", s.speed, true),
          CheckRange(attributes, "direction", s.direction, true)}) {
        if (!status) return status;
    }
    if (s.duration < kMinimumDuration) return attributes.ErrorAt("duration", "duration must be above 0");
    if (s.burst < 0 || s.burst > kMaxParticlesLimit)
        return attributes.ErrorAt("burst", "burst must be 0 to " + std::to_string(kMaxParticlesLimit));
    // Written as a negated test so that NaN, which fails both comparisons, is refused too.
    if (!(s.rate >= 0.0f && s.rate <= kMaxRate))
        return attributes.ErrorAt("rate", "rate must be 0 to " + std::to_string(static_cast<int>(kMaxRate)));
    if (s.maxParticles < 0 || s.maxParticles > kMaxParticlesLimit)
        return attributes.ErrorAt("maxParticles",
                                  "maxParticles must be 0 to " + std::to_string(kMaxParticlesLimit));
    if (s.size.x < 0.0f || s.size.y < 0.0f) return attributes.ErrorAt("size", "size cannot be negative");
    // All the room the emitter can ever use, up front: neither emitting nor drawing allocates.
    _particles.reserve(static_cast<std::size_t>(s.maxParticles));
    _squares.reserve(static_cast<std::size_t>(s.maxParticles));
    return Status::Success();
}

void ParticleSystem::OnStart() {
    if (_settings.playOnStart) Play();
}

void ParticleSystem::Tick() {
    Simulate(GetWorld().Time().DeltaTime());
    if (!IsAlive()) SetTicking(false);
}

// Restarts the cycle even when one is running and leaves live particles alone. The burst is only
// marked as due here; the next Simulate spawns it.
void ParticleSystem::Play() {
    _playing = true;
    _emitting = true;
    _burstDue = true;
    _cycleTime = 0.0f;
    _rateDebt = 0.0f;
    SetTicking(true);
}

// Ticking stays on, because particles already out still have to age; Tick turns it off after the
// last one dies.
void ParticleSystem::Stop(bool clear) {
    _playing = false;
    _emitting = false;
    if (clear) Clear();
}

// Ageing comes first so that a new particle starts at age 0 at its origin, not already moved by
// the frame that spawned it.
void ParticleSystem::Simulate(float seconds) {
    Age(seconds);
    if (_emitting) Emit(seconds);
    if (!IsAlive()) _playing = false;
}

void ParticleSystem::Age(float seconds) {
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity + _settings.gravity * seconds;
        particle.position = particle.position + particle.velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(float seconds) {
    // Settings given in code skip Configure's checks; with a duration of 0 a looping emitter would
    // never use up its time, and the loop below would not end.
    const float duration = std::max(_settings.duration, kMinimumDuration);
    float remaining = seconds;
    if (_settings.loop && remaining > duration * kMaxCyclesPerFrame) {
        // Keeps the fraction of a cycle so the phase holds: with duration 1, 100.3 seconds become
        // 0.3 + 63 = 63.3.
        remaining = std::fmod(remaining, duration) + duration * (kMaxCyclesPerFrame - 1.0f);
    }
    // Each pass runs to the end of the cycle or of the frame, whichever is nearer. With duration 1
    // and looping, 2.5 seconds from a fresh start take passes of 1, 1 and 0.5, each opening with a
    // burst.
    while (_emitting) {
        if (_burstDue) {
            Spawn(_settings.burst);
            _burstDue = false;
        }
        const float step = std::min(remaining, duration - _cycleTime);
        _rateDebt += _settings.rate * step;
        // Whole particles are spawned and the fraction is carried: rate 10 over 0.25 s owes 2.5,
        // spawns 2 and keeps 0.5, so the next 0.25 s spawns 3.
        const float whole = std::floor(_rateDebt);
        _rateDebt -= whole;
        // Capped while still a float, since converting one too large for int is undefined; the
        // surplus is dropped, not owed.
        Spawn(static_cast<int>(std::min(whole, static_cast<float>(kMaxParticlesLimit))));
        _cycleTime += step;
        remaining -= step;
        if (_cycleTime < duration) return;
        _cycleTime = 0.0f;
        // A looping frame that lands exactly on the cycle's end returns below with the burst still
        // due, and the next call opens with it.
        _burstDue = _settings.loop;
        _emitting = _settings.loop;
        if (remaining <= 0.0f) return;
    }
}

void ParticleSystem::Spawn(int count) {
    const Node& node = GetNode();
    const bool world = _settings.space == ParticleSpace::World;
    // In world space a particle takes the node's place and turn at birth. In local space it starts
    // at zero, unturned, because the node's transform is applied when it is drawn.
    const Vec2 origin = world ? node.WorldPosition() : Vec2{};
    const float turn = world ? node.WorldRotation() : 0.0f;
    // Signed, because SetSettings may lower maxParticles below the live count: 100 allowed with
    // 150 alive gives no room, where an unsigned subtraction would wrap.
    const auto room =
        static_cast<int>(std::max<std::ptrdiff_t>(0, static_cast<std::ptrdiff_t>(_settings.maxParticles) -
                                                         static_cast<std::ptrdiff_t>(_particles.size())));
    for (int i = 0; i < std::min(count, room); ++i) {
        const float degrees = _random.Range(_settings.direction.x, _settings.direction.y) + turn;
        const float speed = _random.Range(_settings.speed.x, _settings.speed.y);
        const float radians = degrees * kDegreesToRadians;
        _particles.push_back({origin, Vec2{std::cos(radians), std::sin(radians)} * speed, 0.0f,
                              _random.Range(_settings.lifetime.x, _settings.lifetime.y)});
    }
}

// Follows the share of life used: size 40,8 at age 0.3 of 0.6 gives 24. A lifetime of 0 counts as
// fully used, which avoids dividing by zero.
ParticleSystem::Look ParticleSystem::LookOf(const Particle& particle) const {
    const float life =
        particle.lifetime > 0.0f ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f) : 1.0f;
    return {_settings.size.x + (_settings.size.y - _settings.size.x) * life,
            Mix(_settings.startColor, _settings.endColor, life)};
}

// `index` must be below ParticleCount(); it is not checked. The edge uses the node's x scale
// alone, made positive for mirrored nodes.
ParticleQuad ParticleSystem::QuadAt(std::size_t index) const {
    const Particle& particle = _particles[index];
    const Node& node = GetNode();
    const bool world = _settings.space == ParticleSpace::World;
    const Vec2 center = world ? particle.position : node.LocalToWorld().Apply(particle.position);
    const Look look = LookOf(particle);
    return {center, look.size * std::abs(node.WorldScale().x), look.color};
}

void ParticleSystem::PreloadTexture() {
    if (_settings.texture.empty() || _loadedTexture == _settings.texture) return;
    // Recorded before loading, so a path that failed is not tried again at every draw; a new
    // attempt needs a different path.
    _loadedTexture = _settings.texture;
    _texture.reset();
    _textureError.clear();
    ResourceLoader* resources = GetWorld().GetServices().resources;
    auto loaded = resources ? Texture::Load(*resources, _loadedTexture)
                            : Result<std::shared_ptr<const Texture>>(Error{"no resource loader"});
    if (loaded) {
        _texture = std::move(loaded).Value();
    } else {
        _textureError = loaded.GetError().Describe();
    }
}

const Texture& ParticleSystem::TextureFor(Painter& painter) {
    if (_settings.texture.empty()) return painter.White();
    PreloadTexture();
    return _texture ? *_texture : painter.MissingPicture(_loadedTexture, _textureError);
}

void ParticleSystem::Draw(DrawContext& context) {
    if (_particles.empty()) return;
    const Texture& texture = TextureFor(context.painter);
    // World positions reach the canvas through the node's own space, which its layout places there.
    const Affine2D place = _settings.space == ParticleSpace::World
                               ? context.toCanvas * GetNode().LocalToWorld().Inverse()
                               : context.toCanvas;
    // The length of (a, b) drops the rotation: a quarter turn at scale 2 has a = 0 and b = 2 or
    // -2, giving 2.
    const float scale = std::hypot(context.toCanvas.a, context.toCanvas.b);
    _squares.clear();
    for (const Particle& particle : _particles) {
        const Look look = LookOf(particle);
        _squares.push_back({place.Apply(particle.position), look.size * scale, look.color});
    }
    context.painter.DrawSquares(texture, _squares, _settings.blend);
}

}  // namespace engine
