#include "game/services/QualityFallback.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiRoot.h"
#include "game/core/SettingsKeys.h"

namespace game {
namespace {

using engine::render::QualitySettings;

constexpr std::array<const char*, QualitySettings::kLevelCount> kLevelNames{"Low", "Medium",
                                                                            "High"};
/// Above the HUD and its popups, so the line is read whatever is open.
constexpr int kNoticeSortOrder = 100;

std::string Level(int level) {
    return std::to_string(level) + " (" + kLevelNames[static_cast<size_t>(level)] + ")";
}

std::string Rate(float frameRate) {
    return std::to_string(static_cast<int>(std::lround(frameRate))) + " fps";
}

}  // namespace

void QualityFallback::Awake() {
    engine::GameObject* canvas = engine::GameObject::Create("QualityNoticeCanvas", &transform());
    canvas->AddComponent<engine::ui::UiRoot>()->sortOrder = kNoticeSortOrder;
    engine::GameObject* panel = engine::GameObject::Create("QualityNotice", &canvas->transform());
    notice_ = panel->AddComponent<engine::ui::Panel>();
    // Over the road under the score, clear of the dashboard and the ride's buttons.
    notice_->anchor = engine::ui::Anchor::Top;
    notice_->position = {0.0f, 150.0f};
    notice_->size = {640.0f, 52.0f};
    notice_->color = {0.05f, 0.06f, 0.09f, 0.85f};
    engine::GameObject* text = engine::GameObject::Create("Text", &panel->transform());
    noticeText_ = text->AddComponent<engine::ui::Label>();
    noticeText_->fontSize = 24.0f;
    noticeText_->color = {1.0f, 0.86f, 0.42f, 1.0f};
    panel->SetActive(false);
}

void QualityFallback::Update() {
    const double now = engine::Time::unscaledTime();
    if (notice_->gameObject().activeSelf() && now >= noticeUntil_)
        notice_->gameObject().SetActive(false);
    if (judged_) return;
    const float dt = engine::Time::unscaledDeltaTime();
    elapsed_ += dt;
    if (elapsed_ <= warmUp) return;
    measured_ += dt;
    ++frames_;
    if (measured_ < measureFor) return;
    judged_ = true;
    measuredRate_ = static_cast<float>(frames_ / measured_);
    Judge(measuredRate_);
}

void QualityFallback::Judge(float frameRate) {
    if (frameRate >= minFrameRate) return;
    // The level the ride runs at: the in-game manager has applied "GraphicsSettings" at the
    // scene's start.
    const int chosen = QualitySettings::GetQualityLevel();
    if (chosen == 0) {
        engine::Log::Info("Frame rate " + Rate(frameRate) + " at graphics quality " + Level(0) +
                          ", the lowest");
        return;
    }
    const int lower = chosen - 1;
    keys::GraphicsSettings.Set(lower);
    QualitySettings::SetQualityLevel(lower);
    engine::Log::Warning("Frame rate " + Rate(frameRate) + " at graphics quality " + Level(chosen) +
                         ", under " + Rate(minFrameRate) + ": lowered to " + Level(lower));
    noticeText_->text = std::string("Graphics lowered to ") +
                        kLevelNames[static_cast<size_t>(lower)] + " for a smoother ride";
    notice_->gameObject().SetActive(true);
    noticeUntil_ = engine::Time::unscaledTime() + noticeSeconds;
}

}  // namespace game
