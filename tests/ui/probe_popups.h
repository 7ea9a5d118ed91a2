// Test popups opened by name like the game's own, on a copy of the assets that holds their
// templates. A probe logs its id when it terminates and the messages it receives, and closes
// itself by its "Btn_close".
#pragma once

#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/object/type_registry.h"
#include "tests/ui/game_session.h"
#include "ui/ui_mgr.h"
#include "ui/ui_popup_base.h"

namespace ui_test {

class UIPopupProbe : public Framework::UI::UIPopupBase {
public:
    static constexpr std::string_view kTypeName = "Framework.UI.UIPopupProbe";
    std::string_view TypeName() const override { return kTypeName; }

    bool RegisterControls() override {
        ButtonAddListner("Btn_close",
                         [this] { StartRoutine("ClosePopupRoutine", UIMgr::ClosePopupRoutine()); });
        return true;
    }
    void ReceiveMessage(int nMessage, std::string_view szCallUID, int nValue) override {
        engine::LogInfo(std::string(TypeName()) + " " + std::to_string(PopupID) + " received " +
                        std::to_string(nMessage) + " from " + std::string(szCallUID) + " with " +
                        std::to_string(nValue));
    }
    void Terminate() override {
        engine::LogInfo(std::string(TypeName()) + " terminate " + std::to_string(PopupID));
        UIPopupBase::Terminate();
    }
};

// Its template has no "Canvas".
class UIPopupBare final : public UIPopupProbe {
public:
    static constexpr std::string_view kTypeName = "Framework.UI.UIPopupBare";
    std::string_view TypeName() const override { return kTypeName; }
};

// Has no template at all.
class UIPopupLost final : public UIPopupProbe {
public:
    static constexpr std::string_view kTypeName = "Framework.UI.UIPopupLost";
    std::string_view TypeName() const override { return kTypeName; }
};

inline void RegisterProbePopups(engine::TypeRegistry& types) {
    ASSERT_TRUE(types.Register<UIPopupProbe>());
    ASSERT_TRUE(types.Register<UIPopupBare>());
    ASSERT_TRUE(types.Register<UIPopupLost>());
}

// Which node holds a name: among nodes of one name a node with children takes the name over,
// a leaf only takes a free name; the walk reaches the last inner child's subtree first.
constexpr std::string_view kProbeTemplate = R"(<?xml version="1.0" encoding="utf-8"?>
<node name="UIPopupProbe">
  <node name="Canvas">
    <Canvas/>
    <node name="dim"><Image color="#00000080"/></node>
    <node name="Image"><Image color="#ff0000"/></node>
    <node name="panel"><Image color="#00ff00"/></node>
    <node name="box_a">
      <node name="Image"><Image color="#0000ff"/></node>
      <node name="Label"><Text text="from a"/></node>
    </node>
    <node name="box_b">
      <node name="Label"><Text text="from b"/></node>
      <node name="panel">
        <Image color="#ffff00"/>
        <node name="txt_panel"><Text text="inner"/></node>
      </node>
    </node>
    <node name="Btn_close" position="0,-200" size="200,80"><Image color="#ffffff"/><Button/></node>
  </node>
</node>
)";

constexpr std::string_view kBareTemplate =
    R"(<node name="UIPopupBare"><node name="panel"><Image/></node></node>)";

// A template that carries its popup itself.
constexpr std::string_view kCarrierTemplate =
    R"(<node name="ProbeCarrier"><UIPopupProbe/><node name="Canvas"><Canvas/></node></node>)";

// The game's assets with the probes' templates.
class ProbeAssets : public AssetsCopy {
public:
    ProbeAssets() {
        Write("Prefabs/UI/Popup/UIPopupProbe.xml", kProbeTemplate);
        Write("Prefabs/UI/Popup/UIPopupBare.xml", kBareTemplate);
        Write("Prefabs/UI/Popup/ProbeCarrier.xml", kCarrierTemplate);
    }
};

}  // namespace ui_test
