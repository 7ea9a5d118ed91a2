// Framework::UI::PlayHud: what the play screen shows of the play around the lanes: the stage's
// background and the combo backgrounds by grade, the combo and score texts, the count-down, the
// stage's creature and its moods, the two side animations and the points the side effects play
// at. It owns these controls; the judge's results are handed to it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/define/game_enums.h"
#include "engine/object/handle.h"

namespace engine {
class AnimationPlayer;
class Animator;
class Image;
class Node;
class Text;
class World;
}  // namespace engine

namespace Framework::Table {
struct StageTable;
}

namespace Framework::UI {

class UIBase;

class PlayHud {
public:
    static constexpr std::size_t kGrades = 4;  // Bad, Good, Great, Perfect
    static constexpr float kCreatureFade = 0.1f;

    // Finds the controls in the screen's template: combo captions hidden, texts at nothing yet,
    // side animations stopped.
    void Bind(const UIBase& screen);
    // The stage's backgrounds, side animations and creature (an instance of the stage's creature
    // under the creature's slot).
    void Dress(const Table::StageTable& stage);
    // As at a fresh set-up: the combo shown, no grade's background or caption, counts at 0.
    void ShowFresh();
    // Burning mode hides the combo and the creature.
    void HideForBurning();
    // The creature instance goes with the play's objects.
    void DestroyCreature(engine::World& world);

    // The count-down's seconds left, then its start caption, then nothing.
    void ShowCountdown(int seconds);
    void ShowStartCaption();
    void HideCountdown();

    void ShowScore(int score);
    // The combo count and, unless `state` is OUT, the background and caption of its grade (EXIT,
    // a miss, shows Bad's).
    void ShowCombo(int combo, DEFINE::eColliderState state);
    // The creature's mood: "Bad", "Good", "Great" or "Perfect".
    void CrossFadeCreature(std::string_view mood);
    // The side's animation starts over (side 0 left, 1 right).
    void RestartSideAnimation(int side);
    // Where the side's top effects play; null when the template has none.
    engine::Node* EffectPoint(int side) const;

    // The mood a hit of `grade` puts the creature in.
    static std::string_view MoodOf(DEFINE::eColliderState grade);

private:
    engine::Handle<engine::Image> _background;
    std::array<engine::Handle<engine::Image>, kGrades> _comboBackground;
    // Captions are shown and hidden only, whatever draws them.
    std::array<engine::Handle<engine::Node>, kGrades> _comboCaption;
    engine::Handle<engine::Node> _combo;
    engine::Handle<engine::Text> _comboText;
    engine::Handle<engine::Text> _scoreText;
    engine::Handle<engine::Text> _countdown;
    engine::Handle<engine::Node> _creatureSlot;
    engine::Handle<engine::Node> _creature;
    engine::Handle<engine::Animator> _creatureAnimator;
    std::array<engine::Handle<engine::AnimationPlayer>, 2> _sideAnimation;
    std::array<std::string, 2> _sideClip;
    std::array<engine::Handle<engine::Node>, 2> _effectPoint;
};

}  // namespace Framework::UI
