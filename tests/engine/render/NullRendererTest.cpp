#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"

namespace engine::render {
namespace {

// A camera at the origin looking down +z, and boxes placed around it.
class NullRendererPlan : public ::testing::Test {
  protected:
    NullRendererPlan() {
        auto renderer = std::make_unique<NullRenderer>();
        null = renderer.get();
        engine.SetRenderer(std::move(renderer));
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->gameObject().tag = "MainCamera";
        Shader::SetGlobalFloat("_Dist", 0.0f);
        Shader::SetGlobalVector("_QOffset", glm::vec4(0.0f));
    }
    ~NullRendererPlan() override {
        Shader::SetGlobalFloat("_Dist", 0.0f);
        Shader::SetGlobalVector("_QOffset", glm::vec4(0.0f));
    }
    MeshRenderer* AddBox(const char* name, glm::vec3 position, bool transparent = false) {
        auto material = std::make_shared<Material>(name);
        material->transparent = transparent;
        auto* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        return object->AddComponent<MeshRenderer>(box, material);
    }
    std::vector<std::string> DrawnNames(size_t viewIndex = 0) const {
        std::vector<std::string> names;
        const FramePlan& plan = null->lastFrame();
        const ViewPlan& view = plan.views.at(viewIndex);
        for (uint32_t i = 0; i < view.opaqueCount + view.transparentCount; ++i)
            names.push_back(plan.draws[view.firstDraw + i].renderer->gameObject().name);
        return names;
    }

    Engine engine;
    NullRenderer* null;
    Camera* camera;
    std::shared_ptr<Mesh> box = MeshBuilder::Box({1, 1, 1});
};

TEST_F(NullRendererPlan, CamerasDrawInDepthOrderAndDisabledOnesNot) {
    auto* mirror = GameObject::Create("Mirror")->AddComponent<Camera>();
    mirror->depth = -1.0f;
    auto* overlay = GameObject::Create("Overlay")->AddComponent<Camera>();
    overlay->depth = 5.0f;
    auto* off = GameObject::Create("Off")->AddComponent<Camera>();
    off->SetEnabled(false);
    engine.RunFrame(1.0f / 60.0f);

    const auto& views = null->lastFrame().views;
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[0].camera, mirror);
    EXPECT_EQ(views[1].camera, camera);
    EXPECT_EQ(views[2].camera, overlay);
    EXPECT_EQ(Camera::main(), camera);
}

TEST_F(NullRendererPlan, OnlyWhatTheCameraSeesIsDrawnOpaqueNearFirstThenGlassFarFirst) {
    AddBox("Far", {0, 0, 50});
    AddBox("Near", {0, 0, 5});
    AddBox("Behind", {0, 0, -10});
    AddBox("FarGlass", {0, 0, 40}, true);
    AddBox("NearGlass", {0, 0, 20}, true);
    AddBox("Hidden", {0, 0, 30})->SetEnabled(false);
    auto* otherLayer = AddBox("OtherLayer", {0, 0, 10});
    otherLayer->gameObject().layer = 5;
    camera->cullingMask = ~(1u << 5);
    engine.RunFrame(1.0f / 60.0f);

    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Near", "Far", "FarGlass", "NearGlass"}));
    EXPECT_EQ(null->lastFrame().views[0].opaqueCount, 2u);
}

TEST_F(NullRendererPlan, BentRoadAheadIsKeptThoughItsPlaceIsOutsideTheView) {
    // 150 m to the right at 100 m ahead is outside a 60 degree view; the bend
    // (-30 m x (100/50)^2 = -120 m) brings it back to 30 m right.
    AddBox("Curve", {150, 0, 100});
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(DrawnNames().empty());

    Shader::SetGlobalVector("_QOffset", {-30, 0, 0, 0});
    Shader::SetGlobalFloat("_Dist", 50.0f);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(DrawnNames(), std::vector<std::string>{"Curve"});
    EXPECT_EQ(null->lastFrame().bend.qOffset, glm::vec4(-30, 0, 0, 0));
    EXPECT_EQ(null->lastFrame().bend.dist, 50.0f);
}

TEST_F(NullRendererPlan, NothingWhollyBeyondTheFogLineIsDrawnWhenTheFogIsTheSkysColour) {
    RenderSettings& settings = RenderSettings::Current();
    const RenderSettings saved = settings;
    QualitySettings::SetQualityLevel(2);  // the whole draw distance
    settings.fogStartDistance = 20.0f;
    settings.fogEndDistance = 100.0f;
    settings.fogColor = settings.skyHorizonColor;
    AddBox("Inside", {0, 0, 99});
    AddBox("Straddling", {0, 0, 100.6f});  // its bounding sphere reaches 99.73
    AddBox("Beyond", {0, 0, 101});
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Inside", "Straddling"}));

    // A fog of another colour than the sky leaves far things as coloured shapes to see.
    settings.fogColor = {1, 0, 0};
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Inside", "Straddling", "Beyond"}));
    // Without fog nothing is hidden.
    settings.fogColor = settings.skyHorizonColor;
    settings.fog = false;
    engine.RunFrame(1.0f / 60.0f);
    settings = saved;
    EXPECT_EQ(DrawnNames().size(), 3u);
}

TEST_F(NullRendererPlan, EachMeshGetsOnlyTheLampsThatReachIt) {
    auto* lamp = GameObject::Create("Lamp")->AddComponent<Light>();
    lamp->type = LightType::Point;
    lamp->range = 3.0f;
    lamp->transform().SetPosition({0, 0, 30});
    auto* headlight = GameObject::Create("Headlight")->AddComponent<Projector>();
    headlight->farClipPlane = 8.0f;
    AddBox("Headlit", {0, 0, 6});
    AddBox("LampLit", {1, 0, 32});  // 2.2 m from the lamp, its sphere within the range
    AddBox("Dark", {0, 0, 15});
    engine.RunFrame(1.0f / 60.0f);

    const FramePlan& plan = null->lastFrame();
    ASSERT_EQ(plan.lighting.lightCount, 1);
    ASSERT_EQ(plan.lighting.projectorCount, 1);
    for (const DrawItem& item : plan.draws) {
        const std::string& name = item.renderer->gameObject().name;
        EXPECT_EQ(item.lights, name == "LampLit" ? 1 : 0) << name;
        EXPECT_EQ(item.projectors, name == "Headlit" ? 1 : 0) << name;
    }
    EXPECT_EQ(plan.draws.size(), 3u);
}

TEST_F(NullRendererPlan, BrightestDirectionalLightIsTheSun) {
    auto* dim = GameObject::Create("Moon")->AddComponent<Light>();
    dim->intensity = 0.2f;
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->intensity = 1.2f;
    sun->transform().SetEulerAngles({90, 0, 0});  // shining straight down
    auto* lamp = GameObject::Create("Lamp")->AddComponent<Light>();
    lamp->type = LightType::Point;
    engine.RunFrame(1.0f / 60.0f);

    const Lighting& lighting = null->lastFrame().lighting;
    EXPECT_NEAR(lighting.toSun.y, 1.0f, 1e-5f);
    EXPECT_NEAR(lighting.sunColor.r, sun->color.r * 1.2f, 1e-5f);
    EXPECT_EQ(lighting.lightCount, 1);
}

}  // namespace
}  // namespace engine::render
