#include "game/scenery/MiamiManScript.h"

#include <array>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenery/SceneryRandom.h"

namespace game {

void MiamiManScript::Awake() {
    Hide();
}

void MiamiManScript::FixedUpdate() {
    if (WalkStep() >= visibleDistance)
        Hide();
    else
        Show();
}

void MiamiManScript::OnDisable() {
    ArabManScript::OnDisable();
    Hide();
}

void MiamiManScript::Hide() {
    for (engine::render::MeshRenderer* part : manMesh) part->SetEnabled(false);
    allowChangeTexture = true;
}

void MiamiManScript::Show() {
    for (engine::render::MeshRenderer* part : manMesh) part->SetEnabled(true);
    if (!allowChangeTexture || manMesh.empty()) return;
    const std::array<const std::shared_ptr<engine::render::Texture>*, 4> clothes{
        &texture_1, &texture_2, &texture_3, &texture_4};
    manMesh.front()->sharedMaterial()->mainTexture =
        *clothes[static_cast<size_t>(scenery_random::Range(0, 4))];
    allowChangeTexture = false;
}

}  // namespace game
