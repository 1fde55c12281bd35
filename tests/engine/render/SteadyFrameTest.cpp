// Once a scene is running, a frame allocates nothing: the renderers reuse their lists,
// buffers and strings. Counted with a replaced global operator new.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Shader.h"
#include "tests/support/AllocationCounting.h"

namespace engine::render {
namespace {

/// Draws a changing HUD line each frame, as the widget toolkit does.
class Speedometer : public Component {
  public:
    void LateUpdate() override {
        line.text.assign(frame++ % 2 ? "123 km/h" : "124 km/h");
        Canvas::Current().DrawText(line);
        Canvas::Current().DrawRect({{0, 0}, {100, 40}});
    }
    CanvasText line{"", {1200, 20}, 64.0f};
    int frame = 0;
};

void BuildBusyScene() {
    Shader::SetGlobalVector("_QOffset", glm::vec4(0.0f));  // the first set makes its slot
    auto* eye = GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->AddComponent<Camera>();
    GameObject::Create("Sun")->AddComponent<Light>();
    auto* lamp = GameObject::Create("Lamp")->AddComponent<Light>();
    lamp->type = LightType::Point;
    auto paint = std::make_shared<Material>("Paint");
    auto glass = std::make_shared<Material>("Glass");
    glass->transparent = true;
    auto box = MeshBuilder::Box({1, 1, 1});
    for (int i = 0; i < 50; ++i) {
        auto* object = GameObject::Create("Box");
        object->transform().SetPosition({static_cast<float>(i % 5) - 2.0f, 0, 5.0f + i});
        object->AddComponent<MeshRenderer>(box, i % 3 ? paint : glass);
    }
    auto* smoke = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
    smoke->transform().SetPosition({0, 0, 6});
    smoke->rateOverTime = 100.0f;
    GameObject::Create("Flare")->AddComponent<LensFlare>()->transform().SetPosition({0, 1, 9});
    GameObject::Create("Hud")->AddComponent<Speedometer>();
}

// A headless renderer plans a frame only when asked: plannedBy asks after every frame.
long AllocationsOverFrames(Engine& engine, int frames, NullRenderer* plannedBy = nullptr) {
    testsupport::StartCountingAllocations();
    for (int i = 0; i < frames; ++i) {
        Shader::SetGlobalVector("_QOffset", {0.01f * static_cast<float>(i), 0, 0, 0});
        engine.RunFrame(1.0f / 60.0f);
        if (plannedBy) (void)plannedBy->lastFrame();
    }
    return testsupport::StopCountingAllocations();
}

TEST(SteadyFrame, HeadlessFramesAllocateNothing) {
    if (!testsupport::CountsAllocations())
        GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    Engine engine;
    auto renderer = std::make_unique<NullRenderer>();
    NullRenderer* null = renderer.get();
    engine.SetRenderer(std::move(renderer));
    BuildBusyScene();
    engine.RunFrames(120);
    (void)null->lastFrame();
    EXPECT_EQ(AllocationsOverFrames(engine, 60, null), 0);
}

TEST(SteadyFrame, GlRendererFramesAllocateNothing) {
    if (!testsupport::CountsAllocations())
        GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    Engine engine;
    RenderOptions options;
    options.width = 320;
    options.height = 180;
    std::string error;
    auto renderer = GlRenderer::Create(options, error);
    if (!renderer) {
        // No display skips; a display whose driver rejects our shaders is a failure.
        ASSERT_EQ(error.find("shaders"), std::string::npos) << error;
        GTEST_SKIP() << "no GL 3.3 window here: " << error;
    }
    engine.SetRenderer(std::move(renderer));
    BuildBusyScene();
    // Fixed scales: an automatic one follows this machine's speed, and its first frames at a
    // new scale have the driver build shaders for the other framebuffer.
    for (int scale : {100, 70}) {
        QualitySettings::SetRenderScale(scale);
        engine.RunFrames(120);
        EXPECT_EQ(AllocationsOverFrames(engine, 60), 0) << "at " << scale << " %";
    }
    QualitySettings::SetRenderScale(QualitySettings::kAutoRenderScale);
}

}  // namespace
}  // namespace engine::render
