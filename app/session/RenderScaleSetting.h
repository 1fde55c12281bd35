#pragma once
// The player's render scale, kept in the settings store under "RenderScale" (int): 0 or
// missing lets the frame rate choose it (automatic), 50 to 100 fixes the share of the
// window's width and height the world is drawn at, in percent.

namespace engine {
class SettingsStore;
}

namespace tiltride {

/// The stored choice for QualitySettings::SetRenderScale. A value outside 50..100 (other than
/// 0) is logged and taken as the nearest of them; the store keeps what it holds.
int StoredRenderScale(const engine::SettingsStore& store);

}  // namespace tiltride
