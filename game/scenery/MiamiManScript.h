#pragma once
// A city pedestrian: walks and is frightened as the desert's does (ArabManScript), and is
// drawn only while the rider is within visibleDistance. Each time it comes into view it may
// wear other clothes: one of its four textures, drawn by chance, becomes the main texture of
// its material.
//
// The figure is built in parts (the limbs move), so it has a renderer per part; they share
// one material, the figure's own, which the clothes go on.

#include <memory>
#include <vector>

#include "game/scenery/ArabManScript.h"

namespace engine::render {
class MeshRenderer;
class Texture;
}  // namespace engine::render

namespace game {

class MiamiManScript : public ArabManScript {
  public:
    float visibleDistance = 60.0f;  ///< drawn only while the rider is nearer, units
    /// The figure's renderers; the first one's material is the one the clothes go on.
    std::vector<engine::render::MeshRenderer*> manMesh;
    std::shared_ptr<engine::render::Texture> texture_1;
    std::shared_ptr<engine::render::Texture> texture_2;
    std::shared_ptr<engine::render::Texture> texture_3;
    std::shared_ptr<engine::render::Texture> texture_4;
    bool allowChangeTexture = true;  ///< out of view since its clothes were last chosen

    /// Out of view until the rider first comes near.
    void Awake() override;
    void FixedUpdate() override;
    /// Falling asleep the rider is far: out of view, as a step that far would leave it.
    void OnDisable() override;

  private:
    void Hide();
    void Show();
};

}  // namespace game
