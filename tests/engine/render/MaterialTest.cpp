#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace engine::render {
namespace {

TEST(Material, UnsetColoursReadAsTheShaderDefaults) {
    const Material m("Paint");
    EXPECT_EQ(m.GetColor("_Color"), glm::vec4(1.0f));
    EXPECT_EQ(m.GetColor("_EmissionColor"), glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(m.GetColor("_RimColor"), glm::vec4(0.0f));
    EXPECT_FALSE(m.HasColor("_RimColor"));
    EXPECT_EQ(m.GetFloat("_Glossiness"), 0.0f);
}

class MeshRendererMaterials : public ::testing::Test {
  protected:
    MeshRendererMaterials() {
        body = std::make_shared<Material>("CarBody", glm::vec4(1, 0, 0, 1));
        glass = std::make_shared<Material>("CarGlass");
        auto* object = GameObject::Create("Car");
        renderer = object->AddComponent<MeshRenderer>(MeshBuilder::Box({2, 1, 4}), body);
        renderer->SetSharedMaterials({body, glass});
    }
    Engine engine;
    std::shared_ptr<Material> body, glass;
    MeshRenderer* renderer;
};

TEST_F(MeshRendererMaterials, OwnCopyIsNamedAsAnInstanceAndLeavesTheSharedOneAlone) {
    Material& own = renderer->material();
    own.SetColor("_Color", {0, 0, 1, 1});

    EXPECT_EQ(own.name, "CarBody (Instance)");
    EXPECT_EQ(body->color(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(body->name, "CarBody");
    // Asking again gives the same copy, not a copy of the copy.
    EXPECT_EQ(&renderer->material(), &own);
    EXPECT_EQ(renderer->material().name, "CarBody (Instance)");
    EXPECT_EQ(renderer->sharedMaterial(), &own);
}

TEST_F(MeshRendererMaterials, MaterialsCopiesEverySlotInOrder) {
    const auto& own = renderer->materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0]->name, "CarBody (Instance)");
    EXPECT_EQ(own[1]->name, "CarGlass (Instance)");
    EXPECT_NE(own[1].get(), glass.get());
    EXPECT_EQ(renderer->materials()[1]->name, "CarGlass (Instance)");
}

TEST_F(MeshRendererMaterials, NewSharedMaterialIsCopiedAfresh) {
    renderer->material();
    auto paint = std::make_shared<Material>("Police");
    renderer->SetSharedMaterial(paint);
    EXPECT_EQ(renderer->sharedMaterial(), paint.get());
    EXPECT_EQ(renderer->material().name, "Police (Instance)");
    EXPECT_EQ(paint->name, "Police");
}

}  // namespace
}  // namespace engine::render
