#include "game/content/controls/ControlsPanel.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FitToParent.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "game/content/art/WidgetParts.h"
#include "game/content/controls/ControlsWidgets.h"
#include "game/controls/BindingControls.h"
#include "game/controls/ControlsPage.h"
#include "game/controls/SteeringControls.h"

namespace game::content {
namespace {

using controls::BindingControls;
using controls::RideAction;
using controls::SteeringControls;
using engine::render::TextAlign;
using engine::ui::Anchor;

constexpr glm::vec4 kBackdrop{0.05f, 0.06f, 0.09f, 0.96f};
constexpr glm::vec4 kHeading{1.0f, 0.84f, 0.42f, 1.0f};
constexpr glm::vec4 kText{0.85f, 0.87f, 0.92f, 1.0f};
constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.2f};
constexpr glm::vec4 kPopup{0.13f, 0.15f, 0.21f, 1.0f};

// The two columns, either side of the screen's middle (the canvas is at least 1280 wide).
constexpr glm::vec2 kDesignSize{1280.0f, 720.0f};
constexpr float kSteeringLeft = -600.0f;
constexpr float kBindingsLeft = 20.0f;
constexpr float kFirstRow = 100.0f;
constexpr float kRowStep = 54.0f;
constexpr float kActionWidth = 128.0f;
constexpr float kSlotWidth = 116.0f;
constexpr float kSlotGap = 6.0f;
constexpr float kSlotHeight = 42.0f;
constexpr float kMessageRow = 560.0f;
constexpr float kButtonsRow = 630.0f;

float Row(int index) {
    return kFirstRow + kRowStep * static_cast<float>(index);
}

engine::ui::Label* Heading(engine::Transform& page, glm::vec2 at, const char* text) {
    engine::ui::Label* label =
        AddLabel(text, page, Anchor::Top, at, 24.0f, text, kHeading, true, TextAlign::Left);
    label->pivot = glm::vec2(0.0f, 0.5f);
    return label;
}

engine::ui::Label* Text(engine::Transform& page, const char* name, glm::vec2 at, float size,
                        const std::string& text) {
    engine::ui::Label* label =
        AddLabel(name, page, Anchor::Top, at, size, text, kText, false, TextAlign::Left);
    label->pivot = glm::vec2(0.0f, 0.5f);
    return label;
}

SteeringControls* BuildSteering(engine::Transform& page) {
    auto* steering = page.gameObject().AddComponent<SteeringControls>();
    const float x = kSteeringLeft;
    Heading(page, {x, Row(0)}, "STEERING");

    Text(page, "DeviceCaption", {x, Row(1)}, 20.0f, "Device");
    AddTextButton(
        "SteeringDevicePrev", page, Anchor::Top, {x + 170.0f, Row(1)}, {40.0f, 40.0f}, "<",
        [steering] { steering->NextDevice(-1); }, 24.0f);
    steering->deviceLabel =
        AddLabel("DeviceName", page, Anchor::Top, {x + 345.0f, Row(1)}, 21.0f, "", kHeading, true);
    AddTextButton(
        "SteeringDeviceNext", page, Anchor::Top, {x + 520.0f, Row(1)}, {40.0f, 40.0f}, ">",
        [steering] { steering->NextDevice(1); }, 24.0f);

    const SliderRow sensitivity = AddSliderRow(
        "Sensitivity", page, Anchor::Top, {x, Row(2)}, "Sensitivity",
        [steering] { steering->StepSensitivity(-1); },
        [steering] { steering->StepSensitivity(1); });
    steering->sensitivitySlider = sensitivity.slider;
    steering->sensitivityValue = sensitivity.value;
    const SliderRow deadZone = AddSliderRow(
        "DeadZone", page, Anchor::Top, {x, Row(3)}, "Dead zone",
        [steering] { steering->StepDeadZone(-1); }, [steering] { steering->StepDeadZone(1); });
    steering->deadZoneSlider = deadZone.slider;
    steering->deadZoneValue = deadZone.value;
    steering->deadZoneControls = {deadZone.slider, deadZone.down, deadZone.up};
    steering->deviceLabel->pivot = glm::vec2(0.5f, 0.5f);

    Text(page, "CurveCaption", {x, Row(4)}, 20.0f, "Response");
    steering->linearToggle =
        AddCheckBox("CurveLinear", page, Anchor::Top, {x + 150.0f, Row(4)}, "Linear", 1);
    steering->progressiveToggle =
        AddCheckBox("CurveProgressive", page, Anchor::Top, {x + 300.0f, Row(4)}, "Progressive", 1);
    steering->invertToggle =
        AddCheckBox("InvertSteering", page, Anchor::Top, {x, Row(5)}, "Invert steering");
    steering->mouseToggle =
        AddCheckBox("MouseSteering", page, Anchor::Top, {x + 300.0f, Row(5)}, "Mouse steers");
    steering->sensorToggle =
        AddCheckBox("SensorSteering", page, Anchor::Top, {x, Row(6)}, "Motion sensor steers");
    steering->rumbleToggle =
        AddCheckBox("Rumble", page, Anchor::Top, {x + 300.0f, Row(6)}, "Pad rumble");

    Heading(page, {x, Row(7) + 10.0f}, "MOTION SENSOR");
    Text(page, "CalibrationHint", {x, Row(8)}, 18.0f,
         "Hold the device as you ride and press Set.\nThen tilt it as far as a full lean and Set "
         "again.");
    Text(page, "NeutralCaption", {x, Row(9)}, 20.0f, "Neutral");
    steering->neutralValue = Text(page, "NeutralValue", {x + 100.0f, Row(9)}, 20.0f, "");
    AddTextButton("SetNeutral", page, Anchor::Top, {x + 210.0f, Row(9)}, {90.0f, 40.0f}, "Set",
                  [steering] { steering->SetNeutralHere(); });
    Text(page, "FullTiltCaption", {x + 290.0f, Row(9)}, 20.0f, "Full tilt");
    steering->fullTiltValue = Text(page, "FullTiltValue", {x + 390.0f, Row(9)}, 20.0f, "");
    AddTextButton("SetFullTilt", page, Anchor::Top, {x + 500.0f, Row(9)}, {90.0f, 40.0f}, "Set",
                  [steering] { steering->SetFullTiltHere(); });
    steering->sensorStatus = Text(page, "SensorStatus", {x, Row(10)}, 18.0f, "");
    steering->calibrationMessage =
        Text(page, "CalibrationMessage", {x + 290.0f, Row(10)}, 18.0f, "");
    steering->calibrationMessage->color = {1.0f, 0.42f, 0.38f, 1.0f};
    return steering;
}

BindingControls* BuildBindings(engine::Transform& page) {
    auto* bindings = page.gameObject().AddComponent<BindingControls>();
    const float x = kBindingsLeft;
    Heading(page, {x, Row(0)}, "BUTTONS");
    const char* columns[] = {"Key", "Key", "Pad", "Pad"};
    for (size_t slot = 0; slot < controls::kSlots; ++slot) {
        const float slotX = x + kActionWidth + static_cast<float>(slot) * (kSlotWidth + kSlotGap);
        AddLabel(std::string("Column") + std::to_string(slot + 1), page, Anchor::Top,
                 {slotX + kSlotWidth * 0.5f, Row(1)}, 18.0f, columns[slot], kHeading, true)
            ->pivot = glm::vec2(0.5f, 0.5f);
    }
    for (const RideAction action : controls::kRideActions) {
        const int row = 2 + static_cast<int>(action);
        const float y = Row(1) + 44.0f + 50.0f * static_cast<float>(row - 2);
        Text(page, "Action", {x, y}, 20.0f, std::string(controls::ActionLabel(action)));
        for (size_t slot = 0; slot < controls::kSlots; ++slot) {
            const float slotX =
                x + kActionWidth + static_cast<float>(slot) * (kSlotWidth + kSlotGap);
            const std::string name = "Binding_" + std::string(controls::ActionName(action)) + "_" +
                                     std::to_string(slot + 1);
            const TextButton button = AddTextButton(
                name, page, Anchor::Top, {slotX + kSlotWidth * 0.5f, y}, {kSlotWidth, kSlotHeight},
                "", [bindings, action, slot] { bindings->BeginCapture(action, slot); }, 16.0f);
            bindings->slots[static_cast<size_t>(action)][slot] = {button.back, button.caption};
        }
    }
    bindings->message = Text(page, "BindingMessage", {x, kMessageRow}, 18.0f, "");
    return bindings;
}

/// The "press a key" popup over the steering column, so the bindings stay in view.
void BuildCapturePopup(engine::Transform& page, BindingControls& bindings) {
    auto* dim = AddWidget<engine::ui::Panel>("CaptureBackdrop", page, Anchor::Stretch, {0.0f, 0.0f},
                                             {0.0f, 0.0f});
    dim->color = kDim;
    dim->raycastTarget = true;
    // A click beside the popup cancels, as Escape does.
    dim->gameObject().AddComponent<engine::ui::Button>()->onClick = [&bindings] {
        bindings.CancelCapture();
    };
    dim->gameObject().GetComponent<engine::ui::Button>()->navigable = false;
    // With no control of its own, the popup's scope leads and keeps the page's focus still.
    dim->gameObject().AddComponent<engine::ui::FocusScope>();
    auto* box = AddWidget<engine::ui::Panel>("CapturePopup", dim->transform(), Anchor::Center,
                                             {kSteeringLeft + 280.0f, 0.0f}, {600.0f, 170.0f});
    box->color = kPopup;
    box->raycastTarget = true;
    bindings.captureTitle = AddLabel("CaptureTitle", box->transform(), Anchor::Center,
                                     {0.0f, -24.0f}, 26.0f, "", kHeading, true);
    bindings.captureHint = AddLabel("CaptureHint", box->transform(), Anchor::Center, {0.0f, 26.0f},
                                    19.0f, "", kText, false);
    bindings.capturePopup = &dim->gameObject();
    bindings.capturePopup->SetActive(false);
}

}  // namespace

controls::ControlsPage* BuildControlsPanel(engine::Transform& parent) {
    // The page's components wake once it is wired whole (a scene being built batches them
    // already; a page built into a running scene does it here).
    engine::Engine::Current().BeginConstruction();
    engine::ui::SpriteAtlas& atlas = engine::ui::SpriteAtlas::Current();
    atlas.AddStandardShapes();
    atlas.Build();

    auto* panel = AddWidget<engine::ui::Panel>(kControlsPanelName, parent, Anchor::Stretch,
                                               {0.0f, 0.0f}, {0.0f, 0.0f});
    panel->color = kBackdrop;
    panel->raycastTarget = true;  // what lies beneath takes no touches while the page is open
    auto* controlsPage = panel->gameObject().AddComponent<controls::ControlsPage>();
    panel->gameObject().AddComponent<engine::ui::FocusScope>();
    // The page is laid out for a 16:9 screen; on a narrower one it shrinks to stay whole.
    auto* content = AddWidget<engine::ui::Widget>("ControlsContent", panel->transform(),
                                                  Anchor::Center, {0.0f, 0.0f}, kDesignSize);
    content->raycastTarget = false;
    content->gameObject().AddComponent<engine::ui::FitToParent>();
    engine::Transform& page = content->transform();
    AddLabel("Heading", page, Anchor::Top, {0.0f, 44.0f}, 40.0f, "CONTROLS", kHeading, true);

    controlsPage->steering = BuildSteering(page);
    controlsPage->bindings = BuildBindings(page);
    AddTextButton("ControlsReset", page, Anchor::Top, {kBindingsLeft + 150.0f, kButtonsRow},
                  {300.0f, 48.0f}, "Reset to defaults",
                  [bindings = controlsPage->bindings] { bindings->ResetToDefaults(); });
    AddTextButton("ControlsBack", page, Anchor::Top, {kBindingsLeft + 500.0f, kButtonsRow},
                  {200.0f, 48.0f}, "Back", [controlsPage] { controlsPage->Close(); });
    BuildCapturePopup(panel->transform(), *controlsPage->bindings);
    controlsPage->steering->Wire();
    panel->gameObject().SetActive(false);
    engine::Engine::Current().EndConstruction();
    return controlsPage;
}

}  // namespace game::content
