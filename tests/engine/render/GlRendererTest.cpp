// Needs a display: skipped without one; CTest runs these under xvfb-run (see CMakeLists.txt).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include <SDL.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/FramePlan.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine::render {
namespace {

struct Rgb {
    int r, g, b;
};

class GlRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RenderOptions options;
        options.width = 320;
        options.height = 180;
        std::string error;
        auto created = GlRenderer::Create(options, error);
        if (!created) {
            // No display skips; a display whose driver rejects our shaders is a failure.
            ASSERT_EQ(error.find("shaders"), std::string::npos) << error;
            GTEST_SKIP() << "no GL 3.3 window here: " << error;
        }
        gl = created.get();
        engine.SetRenderer(std::move(created));
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->gameObject().tag = "MainCamera";
        Shader::SetGlobalFloat("_Dist", 0.0f);
        Shader::SetGlobalVector("_QOffset", glm::vec4(0.0f));
    }
    void TearDown() override { QualitySettings::SetQualityLevel(2); }

    MeshRenderer* AddBox(glm::vec3 position, glm::vec4 color) {
        auto* object = GameObject::Create("Box");
        object->transform().SetPosition(position);
        return object->AddComponent<MeshRenderer>(MeshBuilder::Box({2, 2, 2}),
                                                  std::make_shared<Material>("Paint", color));
    }
    Rgb PixelAt(int x, int y) const {
        const auto pixels = gl->ReadWindowPixels();
        const size_t i = (static_cast<size_t>(y) * 320 + static_cast<size_t>(x)) * 3;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    Engine engine;
    GlRenderer* gl = nullptr;
    Camera* camera = nullptr;
};

TEST_F(GlRendererTest, GlobalShaderParametersReachTheWorldShader) {
    Shader::SetGlobalVector("_QOffset", {3.0f, -1.5f, 0.0f, 0.0f});
    Shader::SetGlobalFloat("_Dist", 80.0f);
    engine.RunFrame(1.0f / 60.0f);

    const GLuint program = gl->worldProgramId();
    GLfloat offset[4] = {};
    GLfloat dist = 0.0f;
    glGetUniformfv(program, glGetUniformLocation(program, "_QOffset"), offset);
    glGetUniformfv(program, glGetUniformLocation(program, "_Dist"), &dist);
    EXPECT_EQ(glm::vec4(offset[0], offset[1], offset[2], offset[3]), glm::vec4(3, -1.5f, 0, 0));
    EXPECT_EQ(dist, 80.0f);

    // A change between frames is what the next frame draws with.
    Shader::SetGlobalFloat("_Dist", 120.0f);
    engine.RunFrame(1.0f / 60.0f);
    glGetUniformfv(program, glGetUniformLocation(program, "_Dist"), &dist);
    EXPECT_EQ(dist, 120.0f);
}

TEST_F(GlRendererTest, BoxAheadCoversTheCentreAndTheSkyIsAboveIt) {
    RenderSettings::Current().fog = false;
    AddBox({0, 0, 6}, {1, 0, 0, 1});
    for (int level : {0, 2}) {  // without and with multisampling
        QualitySettings::SetQualityLevel(level);
        engine.RunFrame(1.0f / 60.0f);
        const Rgb centre = PixelAt(160, 90);
        EXPECT_GT(centre.r, 100) << "quality " << level;
        EXPECT_LT(centre.g, 40) << "quality " << level;
        const Rgb top = PixelAt(160, 2);
        EXPECT_GT(top.b, top.r) << "quality " << level;  // blue sky
    }
    RenderSettings::Current().fog = true;
}

TEST_F(GlRendererTest, FarBoxFadesIntoTheFog) {
    RenderSettings& settings = RenderSettings::Current();
    const RenderSettings saved = settings;
    settings.fogStartDistance = 5.0f;
    settings.fogEndDistance = 20.0f;
    settings.fogColor = {0.0f, 1.0f, 0.0f};
    AddBox({0, 0, 40}, {1, 0, 0, 1});
    engine.RunFrame(1.0f / 60.0f);
    settings = saved;
    const Rgb centre = PixelAt(160, 90);
    EXPECT_LT(centre.r, 20);
    EXPECT_GT(centre.g, 200);
}

TEST_F(GlRendererTest, MirrorCameraDrawsIntoATextureAMaterialShowsUpright) {
    // The mirror looks at a green wall filling the top of its view, over black; a screen
    // in front of the main camera shows its picture the right way up (v = 0 at the top,
    // as for any texture).
    auto* mirror = GameObject::Create("Mirror")->AddComponent<Camera>();
    mirror->transform().SetPosition({100, 0, 0});
    mirror->targetTexture = Texture::RenderTarget(64, 32);
    mirror->clearFlags = CameraClear::SolidColor;
    mirror->backgroundColor = {0, 0, 0, 1};
    mirror->depth = -1;
    auto* wall = AddBox({100, 3, 10}, {0, 1, 0, 1});
    wall->transform().SetLocalScale({30, 3, 1});
    wall->material().SetColor("_EmissionColor", {0, 1, 0, 1});

    auto quad = std::make_shared<Mesh>();
    quad->positions = {{-2, 2, 0}, {2, 2, 0}, {2, -2, 0}, {-2, -2, 0}};
    quad->normals.assign(4, {0, 0, -1});
    quad->colors.assign(4, glm::vec4(1.0f));
    quad->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    quad->indices = {0, 1, 2, 0, 2, 3};
    quad->Changed();
    auto screen = std::make_shared<Material>("MirrorGlass");
    screen->mainTexture = mirror->targetTexture;
    RenderSettings::Current().ambientLight = glm::vec3(1.0f);
    auto* object = GameObject::Create("Screen");
    object->transform().SetPosition({0, 0, 3});
    object->AddComponent<MeshRenderer>(quad, screen);
    engine.RunFrame(1.0f / 60.0f);
    RenderSettings::Current().ambientLight = RenderSettings().ambientLight;

    const Rgb top = PixelAt(160, 30);
    EXPECT_GT(top.g, 150);
    EXPECT_LT(top.r, 40);
    const Rgb bottom = PixelAt(160, 150);
    EXPECT_LT(bottom.g, 40);
}

TEST_F(GlRendererTest, SmokeAndSparksShowOverTheWorld) {
    // One big puff of each kind straight ahead of the camera, over a black backdrop.
    camera->clearFlags = CameraClear::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    RenderSettings::Current().fog = false;
    const struct {
        ParticleBlend blend;
        float x;
    } puffs[] = {{ParticleBlend::Alpha, -1.5f}, {ParticleBlend::Additive, 1.5f}};
    for (const auto& puff : puffs) {
        auto* object = GameObject::Create("Puff");
        object->transform().SetPosition({puff.x, 0, 5});
        auto* system = object->AddComponent<ParticleSystem>();
        system->playOnAwake = false;
        system->blend = puff.blend;
        system->startSpeedMin = system->startSpeedMax = 0.0f;
        system->startSizeMin = system->startSizeMax = 2.0f;
        system->startColor = system->endColor = {0.2f, 0.9f, 0.2f, 1.0f};
        system->Emit(1);
    }
    engine.RunFrame(1.0f / 60.0f);
    RenderSettings::Current().fog = true;
    for (int x : {160 - 55, 160 + 55}) {
        const Rgb centre = PixelAt(x, 90);
        EXPECT_GT(centre.g, 150) << "puff at x " << x;
        EXPECT_LT(centre.r, 80) << "puff at x " << x;
    }
}

TEST_F(GlRendererTest, EachKindOfLampLightsTheWallItFaces) {
    // A grey wall 8 m ahead in the dark; a lamp beside the camera lights its middle only.
    RenderSettings& settings = RenderSettings::Current();
    const RenderSettings saved = settings;
    settings.ambientLight = glm::vec3(0.0f);
    settings.fog = false;
    camera->clearFlags = CameraClear::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    auto* wall = AddBox({0, 0, 8}, {0.8f, 0.8f, 0.8f, 1});
    wall->transform().SetLocalScale({20, 20, 0.5f});

    auto* lampObject = GameObject::Create("Lamp");
    lampObject->transform().SetPosition({0, 0, 1});
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_LT(PixelAt(160, 90).r, 10) << "unlit";

    auto* spot = lampObject->AddComponent<Light>();
    spot->type = LightType::Spot;
    spot->range = 20.0f;
    spot->spotAngle = 20.0f;
    spot->intensity = 2.0f;
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_GT(PixelAt(160, 90).r, 60) << "spot, in the cone";
    EXPECT_LT(PixelAt(20, 20).r, 10) << "spot, outside the cone";

    spot->type = LightType::Point;
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_GT(PixelAt(160, 90).r, 60) << "point";
    EXPECT_GT(PixelAt(20, 20).r, 10) << "point, all round";

    spot->SetEnabled(false);
    auto* headlight = lampObject->AddComponent<Projector>();
    headlight->farClipPlane = 30.0f;
    headlight->fieldOfView = 20.0f;
    headlight->aspectRatio = 2.0f;
    engine.RunFrame(1.0f / 60.0f);
    settings = saved;
    EXPECT_GT(PixelAt(160, 90).r, 60) << "projector, in the beam";
    EXPECT_LT(PixelAt(160, 20).r, 10) << "projector, above the beam";
}

TEST_F(GlRendererTest, SunShadowFallsAtTheTopQualityLevelOnly) {
    // A crate floats 5 m above the ground under a midday sun; the ground below it is
    // shadowed with shadows on.
    RenderSettings::Current().fog = false;
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->transform().SetEulerAngles({90, 0, 0});
    AddBox({0, -0.1f, 0}, {0.8f, 0.8f, 0.8f, 1})->transform().SetLocalScale({20, 0.1f, 20});
    AddBox({0, 5, 0}, {0.8f, 0.8f, 0.8f, 1});
    camera->transform().SetPosition({0, 10, -10});
    camera->transform().LookAt(glm::vec3(0.0f));
    const glm::vec3 below = camera->WorldToViewportPoint({0, 0, 0});
    const int x = static_cast<int>(below.x * 320), y = static_cast<int>((1 - below.y) * 180);

    QualitySettings::SetQualityLevel(1);
    engine.RunFrame(1.0f / 60.0f);
    const Rgb lit = PixelAt(x, y);
    QualitySettings::SetQualityLevel(2);
    engine.RunFrame(1.0f / 60.0f);
    const Rgb shadowed = PixelAt(x, y);
    RenderSettings::Current().fog = true;
    EXPECT_LT(shadowed.r, lit.r * 0.7) << "lit " << lit.r << ", shadowed " << shadowed.r;
    // Beside the crate's shadow the ground stays sunlit.
    const glm::vec3 beside = camera->WorldToViewportPoint({6, 0, 0});
    const Rgb open =
        PixelAt(static_cast<int>(beside.x * 320), static_cast<int>((1 - beside.y) * 180));
    EXPECT_NEAR(open.r, lit.r, 8);
}

TEST_F(GlRendererTest, LensFlareGlowsOnlyWhereTheWorldDoesNotHideIt) {
    camera->clearFlags = CameraClear::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    RenderSettings::Current().fog = false;
    auto* wall = AddBox({0, 0, 6}, {0, 0, 0, 1});
    wall->material().SetColor("_EmissionColor", {0, 0, 0.5f, 1});
    auto* lamp = GameObject::Create("Lamp");
    auto* flare = lamp->AddComponent<LensFlare>();
    flare->color = {1, 1, 0};
    flare->size = 0.3f;

    lamp->transform().SetPosition({0, 0, 10});  // behind the wall
    engine.RunFrames(20);
    EXPECT_LT(PixelAt(160, 90).r, 10) << "hidden";
    lamp->transform().SetPosition({0, 0, 4});  // in front of it
    engine.RunFrames(20);
    RenderSettings::Current().fog = true;
    EXPECT_GT(PixelAt(160, 90).r, 150) << "in sight";
}

// A white bar on the canvas whose left edge is window column 101 (the canvas is 720 virtual
// pixels high: 4 of them to a pixel of this 180-pixel window).
class CanvasBar : public Component {
  public:
    void Update() override {
        Canvas::Current().DrawRect({{404.0f, 20.0f}, {604.0f, 60.0f}, {1, 1, 1, 1}});
    }
};

TEST_F(GlRendererTest, AtHalfScaleTheWorldIsScaledUpSharplyAndTheCanvasKeepsEveryPixel) {
    // A white square turned 30 degrees on black: its slanted left edge moves a little from
    // row to row. Drawn at half the window's size, each of its rows covers two of the window's.
    camera->clearFlags = CameraClear::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    RenderSettings::Current().fog = false;
    auto* square = AddBox({0, 0, 6}, {0, 0, 0, 1});
    square->material().SetColor("_EmissionColor", {1, 1, 1, 1});
    square->transform().SetEulerAngles({0, 0, 30});
    GameObject::Create("Hud")->AddComponent<CanvasBar>();
    const auto leftEdges = [&] {
        const auto pixels = gl->ReadWindowPixels();
        std::vector<int> edges;
        for (int y = 70; y < 110; ++y) {
            int x = 0;
            while (x < 320 &&
                   pixels[(static_cast<size_t>(y) * 320 + static_cast<size_t>(x)) * 3] < 128)
                ++x;
            edges.push_back(x);
        }
        return edges;
    };
    const auto rowPairsAlike = [](const std::vector<int>& edges) {
        int alike = 0;
        for (size_t i = 0; i + 1 < edges.size(); i += 2) alike += edges[i] == edges[i + 1];
        return alike;
    };

    QualitySettings::SetRenderScale(100);
    engine.RunFrame(1.0f / 60.0f);
    const std::vector<int> full = leftEdges();
    QualitySettings::SetRenderScale(50);
    engine.RunFrame(1.0f / 60.0f);
    const std::vector<int> half = leftEdges();
    const Rgb barEdge = PixelAt(101, 10), beforeBar = PixelAt(100, 10);
    const Rgb centre = PixelAt(160, 90);
    EXPECT_EQ(gl->renderScale(), 50);
    QualitySettings::SetRenderScale(QualitySettings::kAutoRenderScale);
    RenderSettings::Current().fog = true;

    EXPECT_LT(rowPairsAlike(full), static_cast<int>(full.size() / 2) - 4);
    EXPECT_EQ(rowPairsAlike(half), static_cast<int>(half.size() / 2));
    for (size_t i = 0; i < full.size(); ++i)
        EXPECT_NEAR(half[i], full[i], 2) << "row " << 70 + i << ": the square stays in place";
    EXPECT_GT(centre.r, 200);
    EXPECT_GT(barEdge.r, 240) << "the canvas is drawn at the window's own resolution";
    EXPECT_LT(beforeBar.r, 15);
}

TEST_F(GlRendererTest, AtThreeQuartersScaleAnEdgeBlendsAcrossOnePixelAtMost) {
    // Eight white posts on black, without multisampling, their left edges at as many places
    // between the source pixels. Scaled up by 4/3, a row crosses each edge in one step or
    // through a single blended pixel; plain bilinear filtering would blend two pixels at a
    // third of such places.
    QualitySettings::SetQualityLevel(1);
    QualitySettings::SetRenderScale(75);
    camera->clearFlags = CameraClear::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    RenderSettings::Current().fog = false;
    for (int i = 0; i < 8; ++i) {
        auto* post = AddBox({-3.3f + 0.83f * static_cast<float>(i), 0, 6}, {0, 0, 0, 1});
        post->material().SetColor("_EmissionColor", {1, 1, 1, 1});
        post->transform().SetLocalScale({0.1f, 1, 1});
    }
    engine.RunFrame(1.0f / 60.0f);
    QualitySettings::SetRenderScale(QualitySettings::kAutoRenderScale);
    RenderSettings::Current().fog = true;

    // Along the middle row: between each run of black and the next run of white (or back),
    // how many pixels are neither.
    const auto pixels = gl->ReadWindowPixels();
    int edges = 0, between = 0;
    bool bright = false;
    for (size_t x = 0; x < 320; ++x) {
        const int red = pixels[(90u * 320u + x) * 3];
        if (red > 8 && red < 247) {
            ++between;
            continue;
        }
        if ((red >= 247) != bright) {
            EXPECT_LE(between, 1) << "edge before x " << x;
            ++edges;
            bright = !bright;
        }
        between = 0;
    }
    EXPECT_GE(edges, 8);
}

TEST_F(GlRendererTest, TheRoadsBendMovesMeshesParticlesAndFlaresAlike) {
    // One bend for everything drawn in the world: a box, a puff of smoke and a flare at the
    // same point ahead must all show where Bend::Apply puts that point, well off the centre.
    camera->clearFlags = CameraClear::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    RenderSettings::Current().fog = false;
    const Bend bend{{7.0f, 2.5f, 0.0f, 0.0f}, 12.0f};
    Shader::SetGlobalVector("_QOffset", bend.qOffset);
    Shader::SetGlobalFloat("_Dist", bend.dist);
    const glm::vec3 point{0.0f, 0.0f, 12.0f};
    engine.RunFrame(1.0f / 60.0f);
    const glm::vec4 clip =
        camera->ProjectionMatrix() *
        glm::vec4(bend.Apply(glm::vec3(camera->ViewMatrix() * glm::vec4(point, 1))), 1);
    const int x = static_cast<int>(std::lround((clip.x / clip.w * 0.5f + 0.5f) * 320.0f));
    const int y = static_cast<int>(std::lround((0.5f - clip.y / clip.w * 0.5f) * 180.0f));
    ASSERT_GT(x, 160 + 40);  // the bend moves it well to the side
    ASSERT_LT(y, 90 - 20);   // and up

    auto* box = AddBox(point, {0, 0, 0, 1});
    box->material().SetColor("_EmissionColor", {1, 0, 0, 1});
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_GT(PixelAt(x, y).r, 150) << "box";
    EXPECT_LT(PixelAt(160, 90).r, 10) << "box";
    box->gameObject().SetActive(false);

    auto* puff = GameObject::Create("Puff");
    puff->transform().SetPosition(point);
    auto* smoke = puff->AddComponent<ParticleSystem>();
    smoke->playOnAwake = false;
    smoke->startSpeedMin = smoke->startSpeedMax = 0.0f;
    smoke->startSizeMin = smoke->startSizeMax = 2.0f;
    smoke->startColor = smoke->endColor = {0.2f, 0.9f, 0.2f, 1.0f};
    smoke->Emit(1);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_GT(PixelAt(x, y).g, 150) << "smoke";
    puff->SetActive(false);

    auto* flare = GameObject::Create("Lamp")->AddComponent<LensFlare>();
    flare->transform().SetPosition(point);
    flare->color = {0, 0, 1};
    flare->size = 0.2f;
    engine.RunFrames(20);
    RenderSettings::Current().fog = true;
    EXPECT_GT(PixelAt(x, y).b, 150) << "flare";
}

TEST_F(GlRendererTest, WindowEventsQuitAndToggleFullScreen) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F11;
    const bool before = Screen::fullScreen();
    gl->window().HandleEvent(key);
    EXPECT_NE(Screen::fullScreen(), before);
    gl->window().HandleEvent(key);
    EXPECT_EQ(Screen::fullScreen(), before);

    EXPECT_FALSE(engine.quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    gl->window().HandleEvent(quit);
    EXPECT_TRUE(engine.quitRequested());
}

TEST(GlRendererScreenshot, WritesThePngAtTheTimeAndQuits) {
    // One file per process: CTest may run this on two displays at once.
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("tiltride-render-test-" + std::to_string(getpid()) + ".png"))
                                 .string();
    std::filesystem::remove(file);
    Engine engine;
    RenderOptions options;
    options.width = 200;
    options.height = 100;
    options.screenshotFile = file;
    options.screenshotAt = 0.25f;
    std::string error;
    auto renderer = GlRenderer::Create(options, error);
    if (!renderer) {
        // No display skips; a display whose driver rejects our shaders is a failure.
        ASSERT_EQ(error.find("shaders"), std::string::npos) << error;
        GTEST_SKIP() << "no GL 3.3 window here: " << error;
    }
    engine.SetRenderer(std::move(renderer));
    GameObject::Create("Main Camera")->AddComponent<Camera>();

    engine.RunFrames(10);  // a sixth of a second: not yet
    EXPECT_FALSE(std::filesystem::exists(file));
    engine.RunFrames(100);
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(engine.clock().frameCount, 15);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(std::filesystem::file_size(file), 100u);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace engine::render
