// Presses and releases at their own moments. The input of a frame is read after the moment the
// player pressed, and the notes stand where the last move left them, at the field's moment; a
// note's place at a press is its place then, moved on by its speed over the time between.
#include "engine/audio/audio_system.h"
#include "engine/audio/music_player.h"
#include "engine/input/input.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "play/ui_game.h"

namespace Framework::UI {

namespace {

float HalfWidth(const engine::Node& node) {
    const auto* collider = node.GetComponent<engine::BoxCollider2D>();
    return collider ? collider->Size().x * 0.5f : 0.0f;
}

}  // namespace

void UIGame::FollowMusic() {
    engine::AudioSystem* audio = engine::AudioSystem::Of(GetWorld());
    if (!audio || !audio->Music().HearsDevice()) return;
    const engine::MusicPlayer& music = audio->Music();
    const engine::FrameTime& time = GetWorld().Time();
    // The song starts its lead-in after the notes; before it starts and after it ends the notes
    // keep the offset they have.
    std::optional<double> target;
    if (music.IsPlaying(MusicID())) target = SongStart() + music.HeardPosition(MusicID()) - time.Time();
    _noteClock.Follow(time.DeltaTime(), target);
}

float UIGame::NoteStepSeconds() const {
    return GetWorld().Time().DeltaTime() + static_cast<float>(_noteClock.LastStep());
}

double UIGame::PlayMomentOf(double inputMoment) const {
    const engine::Input* input = engine::Input::Active();
    const engine::FrameTime& time = GetWorld().Time();
    return input ? FrameClock() - input->SecondsBeforeFrame(inputMoment) * time.TimeScale() : FrameClock();
}

double UIGame::InputMomentOf(double playMoment) const {
    const engine::FrameTime& time = GetWorld().Time();
    const double scale = time.TimeScale() > 0.0f ? time.TimeScale() : 1.0;
    return time.RealTime() + (playMoment - FrameClock()) / scale;
}

std::optional<NoteAtPress> UIGame::PlaceAt(const DEFINE::stGameUnit& note, double playMoment) const {
    const engine::Node* node = note._unitObject.Get();
    const engine::Node* goal = GoalNode(note.LineGroup());
    if (!node || !goal) return std::nullopt;
    return LocateAtPress(node->LocalPosition().x, goal->LocalPosition().x, note.Direction(), UnitsPerSecond(),
                         _fieldMoment - playMoment);
}

DEFINE::eColliderState UIGame::ContactAt(const DEFINE::stGameUnit& note, double playMoment) const {
    const std::optional<NoteAtPress> place = PlaceAt(note, playMoment);
    const engine::Node* goal = GoalNode(note.LineGroup());
    const engine::Node* node = note._unitObject.Get();
    if (!place || !goal || !node) return DEFINE::eColliderState::COLLIDER_STATE_OUT;
    return ContactAtPress(*place, HalfWidth(*node) + HalfWidth(*goal));
}

double UIGame::BeatOf(const DEFINE::stGameUnit& note) const {
    const std::optional<NoteAtPress> place = PlaceAt(note, _fieldMoment);
    const float speed = UnitsPerSecond();
    return place && speed > 0.0f ? _fieldMoment - static_cast<double>(place->offset) / speed : _fieldMoment;
}

}  // namespace Framework::UI
