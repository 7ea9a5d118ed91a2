// The chart read from the note tables, and a note made of each cell.
#include "play/chart_builder.h"

#include <algorithm>
#include <string>

#include "app/resource_mgr.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "play/game_unit.h"
#include "play/play_textures.h"
#include "tables/rows/note_table.h"
#include "tables/rows/song_table.h"
#include "tables/rows/unit_table.h"
#include "tables/table_helper.h"
#include "ui/image_from_texture.h"
#include "ui/localization_mgr.h"

namespace Framework::UI {

using DEFINE::COMMON_DEFINE;
using DEFINE::eNukletType;
using Table::TableHelper;

namespace {

// The last element: the unit cap of the chart's values.
constexpr int kLastUnit = COMMON_DEFINE::MAX_NUKLET_COUNT;
constexpr std::string_view kUnitTemplate = "unit";
constexpr std::string_view kTailMaterial = "longnotetail_mat";
constexpr std::string_view kTailValue = "_TailValue";
constexpr std::string_view kTailSide = "_TailSide";

// The static string gives an empty cell something lasting to refer to; otherwise the reference
// lives as long as the cell itself.
const std::string& Cell(const std::optional<std::string>& cell) {
    static const std::string empty;
    return cell ? *cell : empty;
}

}  // namespace

// Walks the song's note rows by consecutive key, group after group, and flattens their used slots
// into one list of cells. A select line of 0, 1 or 2 gives 2, 4 or 6 rows per group, so with 4
// rows the first group takes the first four keys and the second the next four.
Chart ReadChart(const ChartRequest& request) {
    Chart chart;
    const int lanesPerGroup = static_cast<int>(request.selectLine) * 2 + 2;
    int key = static_cast<int>(request.songId) * COMMON_DEFINE::SONGIDX_TO_NOTEIDX_VALUE +
              static_cast<int>(request.selectLine) * COMMON_DEFINE::LINE_TYPE_GAP_VALUE + 1;
    for (int songGroup = 0; songGroup < COMMON_DEFINE::MAX_SONG_GROUP; ++songGroup) {
        // Each group continues where the one before ended: slot 3 of group 2 becomes 2 *
        // MAX_GAME_UNIT + 3.
        const int base = songGroup * COMMON_DEFINE::MAX_GAME_UNIT;
        for (int row = 0; row < lanesPerGroup; ++row, ++key) {
            const Table::NoteTable* notes = TableHelper::GetNoteTable(key);
            // The first missing key ends the chart, which is returned with what was read so far.
            if (!notes) return chart;
            // Directions count from 1, so they're checked before 1 is subtracted. A skipped row
            // still uses up its key and its place in the group.
            if (notes->m_dwDirection == 0 ||
                notes->m_dwDirection > static_cast<std::uint32_t>(NoteField::kLanes)) {
                continue;
            }
            const int lane = static_cast<int>(notes->m_dwDirection) - 1;
            int last = 0;
            // The slot also indexes m_dwElementKeyPress, so that must be at least as long.
            for (std::size_t slot = 0; slot < notes->m_dwElementKey.size(); ++slot) {
                const std::uint32_t value = notes->m_dwElementKey[slot];
                if (value == 0) continue;
                // A value of 1 means the request's own unit: with unitIDX 10, a value of 3 gives
                // 12, unless the cap is lower.
                const int unitIndex = std::min(static_cast<int>(request.unitIDX + value) - 1, kLastUnit);
                last = unitIndex;
                if (const Table::UnitTable* unit = TableHelper::GetUnitTable(unitIndex)) {
                    chart.cells.push_back({.unit = unit,
                                           .unitIndex = unitIndex,
                                           .lane = lane,
                                           .slot = base + static_cast<int>(slot),
                                           .holdTenths = notes->m_dwElementKeyPress[slot]});
                }
            }
            // The last used slot of the row wins, and a later row for the same lane replaces it; a
            // row without notes leaves the lane's unit as it was.
            if (last != 0) chart.keyUnit[lane] = static_cast<unsigned>(last);
        }
    }
    // Five song groups fill every slot a lane has; a chart that goes on is cut there.
    if (TableHelper::GetNoteTable(key)) {
        engine::LogWarning("Note chart longer than " + std::to_string(NoteField::kSlotsPerLane) +
                           " slots, cut at row " + std::to_string(key));
    }
    return chart;
}

// Takes a node from the unit template, fills it from the cell's table row and ties the two
// together; null when no node is to be had. cell.unit must not be null, as holds for cells from
// ReadChart.
std::unique_ptr<DEFINE::stGameUnit> BuildNote(const ChartCell& cell, const NoteLook& look) {
    engine::Node* node = Resource::ResourceMgr::Instance().GetUnit(kUnitTemplate);
    if (!node) return nullptr;
    auto made = std::make_unique<DEFINE::stGameUnit>();
    DEFINE::stGameUnit& note = *made;
    const Table::UnitTable& unit = *cell.unit;
    const int lane = cell.lane;
    const int slot = cell.slot;
    const int side = lane % 2;

    note._unitObject = node;
    node->SetName("unit_" + std::to_string(lane) + "_" + std::to_string(slot));
    node->SetParent(look.pool);
    // Set after parenting and in world space, so the pool's own transform doesn't shift it.
    if (engine::Node* start = look.startPos[lane]) node->SetWorldPosition(start->WorldPosition());
    node->SetLocalScale({1.0f, 1.0f});

    note._moveDirection = static_cast<DEFINE::eMoveDirection>(side);
    // Lanes pair up by level: lane 5 is level 2, side 1.
    note._nukletLevel = static_cast<DEFINE::eNukletLevel>(lane / 2);
    // AutoPlayer takes this apart again to find the slot. It stays unique while slots are below
    // UNIT_GAP_VALUE.
    note._unitIndex = slot + lane * COMMON_DEFINE::UNIT_GAP_VALUE;
    note._unitTableIndex = cell.unitIndex;
    note._periodic = unit.m_szPeriodic;
    note._name = Localization::LocalizationMgr::Instance().GetStringByStringTable(unit.m_dwNameIDX);
    note._successFx =
        Cell(unit.m_szFxSuccess[static_cast<std::size_t>(look.language) % unit.m_szFxSuccess.size()]);
    note._longNoteFx = unit.m_szFxSuccess2;
    note._failFx = unit.m_szFxFall;
    note._topFX[0] = {unit.m_szLFX, unit.m_szLPerfectFX};
    note._topFX[1] = {unit.m_szRFX, unit.m_szRPerfectFX};
    note._activate = false;

    Unit::GameUnit* contacts = node->AddComponent<Unit::GameUnit>();
    note._gameUnit = contacts;
    // A waiting note has nothing to meet; kept out of the physics, the many notes waiting on one
    // start point cost the contact search nothing.
    if (auto* collider = node->GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);

    const bool masked = look.masked;
    engine::Node* tail = nullptr;
    node->VisitSubtree([&](engine::Node& child) {
        engine::Image* image = &child == node ? nullptr : child.GetComponent<engine::Image>();
        if (!image) return;
        const std::string& name = child.Name();
        if (name == "Image_back") {
            if (masked) {
                const auto& masks = side == 0 ? unit.m_szResource_L : unit.m_szResource_R;
                SetImageFromTexture(
                    image,
                    GetItemTexture(Cell(masks[static_cast<std::size_t>(look.maskPick) % masks.size()])));
            } else if (look.showEdge) {
                SetImageFromTexture(image, GetUnitBackTexture(unit.m_szNukletEdge));
            } else {
                child.SetActive(false);
            }
        } else if (name == "Image_element") {
            SetImageFromTexture(image, GetUnitTexture(unit.m_szElementName));
            note._imgNuklet = &child;
            // The element's texture is set even when masked, so showing the node is enough to
            // reveal it.
            child.SetActive(!masked);
        } else if (name == "Image_tail") {
            tail = &child;
        } else {
            engine::LogInfo("Not necessary Image : " + name);
        }
    });

    if (tail) {
        note._imgTail = tail;
        if (cell.holdTenths != 0) {
            engine::Image* image = tail->GetComponent<engine::Image>();
            SetImageFromTexture(image, GetUITexture(unit.m_szLongNoteimg));
            note._longNoteTime = static_cast<float>(cell.holdTenths) / 10.0f;
            engine::RectTransform& rect = engine::RectTransform::Of(*tail);
            const float width = look.unitsPerSecond * note._longNoteTime;
            rect.SetSize({width, rect.Size().y});
            // For 2.5 s at 200 units a second the width is 500 and the offset 250 less
            // UNIT_FIX_HALF_WIDTH. With a centred pivot the tail then begins one
            // UNIT_FIX_HALF_WIDTH behind the note's centre and runs out towards positive x on side
            // 1, negative x on side 0.
            const float halfOffset =
                (width - 2.0f * static_cast<float>(COMMON_DEFINE::UNIT_FIX_HALF_WIDTH)) * 0.5f;
            tail->SetLocalPosition({side == 1 ? halfOffset : -halfOffset, tail->LocalPosition().y});
            if (auto material = Resource::ResourceMgr::Instance().GetMaterial(kTailMaterial)) {
                material->SetFloat(kTailValue, 1.0f);
                material->SetFloat(kTailSide, static_cast<float>(side));
                image->SetMaterial(material);
                note._tailMaterial = std::move(material);
            }
            tail->SetActive(true);
            // AutoPlayer keeps its finger down on this type. A template without Image_tail never
            // gets here, whatever the cell's hold.
            note._nukletType = eNukletType::NUKLET_TAIL;
        } else {
            tail->SetActive(false);
        }
    }

    if (engine::Text* label = node->GetComponentInSubtree<engine::Text>()) {
        label->SetText(std::to_string(cell.unitIndex));
        note._txtNuklet = &label->GetNode();
        label->GetNode().SetActive(false);
    }
    node->SetActive(true);
    // The component gets a plain pointer once the record is complete. It stays valid when the
    // unique_ptr is moved, but not beyond the record's life.
    contacts->SetInGameUnit(&note);
    return made;
}

}  // namespace Framework::UI
