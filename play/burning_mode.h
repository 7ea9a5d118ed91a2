// Framework::UI::BurningMode: the gauge that Great and Perfect hits fill, and the mode a full
// gauge gives at the end of the song: a count-down, then the song's burning time of tapping the
// burning image, each tap sending one of the stage's creatures flying from its rim. The mode owns
// its controls and its creatures; the play screen runs the count-down and ends the play after it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/object/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "play/note_field.h"
#include "play/play_records.h"

namespace engine {
class Text;
class World;
}  // namespace engine

namespace Framework::Table {
struct ExpTable;
struct UnitTable;
}  // namespace Framework::Table

namespace Framework::UI {

class UIBase;

class BurningMode {
public:
    using UnitTables = std::array<const Table::UnitTable*, NoteField::kLanes>;

    // The gauge's value for `goodHits` Great and Perfect hits of `totalKeys` notes, when the song
    // needs `gagePercent` percent of its notes for a full gauge; none when it needs none.
    static std::optional<float> GaugeValue(int goodHits, int totalKeys, std::uint32_t gagePercent);

    // What the song asks of the mode: the percent of its notes that fill the gauge (0: the gauge
    // never fills) and the seconds of tapping.
    struct SongRules {
        std::uint32_t gagePercent = 0;
        std::uint32_t seconds = 0;
    };

    // Finds the mode's controls in the screen's template and hides them.
    void Bind(const UIBase& screen);
    void SetSongRules(SongRules rules) { _rules = rules; }
    // Not in the mode, an empty gauge shown and the mode's controls hidden, as at a fresh set-up.
    void ShowFresh();
    // The gauge at `value`; a full gauge shows its effect.
    void SetBurningGage(float value);
    // The gauge after `goodHits` Great and Perfect hits of `totalKeys` notes, by the song's rules.
    void FillGauge(int goodHits, int totalKeys);
    bool GaugeFull() const;

    bool Ready() const { return _burningReady; }
    bool Running() const { return _burningTime; }
    int Taps() const { return _burnigResponCount; }
    engine::Image* Image() const { return _imgBurning.Get(); }
    engine::Slider* Gauge() const { return _gageBurning.Get(); }

    // The count-down begins: the explanation shows over the hidden gauge, `units` (`unitCount` of
    // them) are the creatures the taps send flying.
    void Begin(const Table::ExpTable* exp, const UnitTables& units, int unitCount);
    void ShowCountdown(int seconds);
    // The tapping begins at `now`.
    void Run(double now);
    // Whether a touch at `point` taps the burning image.
    bool IsTapOn(engine::Vec2 point) const;
    // One creature flies out from the rim of the burning image.
    void SpawnBurningUnit(const Table::ExpTable* exp);
    // Moves the creatures by the smoothed frame time (nothing judges them against the music);
    // true when the song's burning time is over at `now`.
    bool Update(float smoothDeltaTime, double now);
    // The tapping ends; the creatures vanish.
    void Stop();
    void Destroy(engine::World& world);

private:
    SongRules _rules;
    bool _burningReady = false;
    bool _burningTime = false;
    double _startBuringTime = 0.0;
    int _burnigResponCount = 0;
    int _burningMaxIDXCount = 0;
    UnitTables _burningUnitTable{};
    std::vector<DEFINE::stBurningUnit> _listBurningItem;

    engine::Handle<engine::Node> _objBurningCenter;
    engine::Handle<engine::Node> _objBurningFX;
    engine::Handle<engine::Node> _objBurningUnitPool;
    engine::Handle<engine::Node> _txtBurningExplain;
    engine::Handle<engine::Text> _txtBurningCountdown;
    engine::Handle<engine::Text> _txtBurningClickCount;
    engine::Handle<engine::Slider> _gageBurning;
    engine::Handle<engine::Image> _imgBurning;
};

}  // namespace Framework::UI
