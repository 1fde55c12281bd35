#include "engine/audio/AudioListener.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/engine/audio/AudioFixture.h"

namespace engine::test {
namespace {

class AudioListenerTest : public AudioFixture {};

TEST_F(AudioListenerTest, MasterVolumeScalesEverythingHeard) {
    MakeSource(LevelClip(1.0), true)->Play();
    AudioListener::SetVolume(0.25f);
    EXPECT_EQ(AudioListener::volume(), 0.25f);
    engine.RunFrames(2);
    EXPECT_NEAR(Listen(0.01).back(), 0.25f, 1e-5f);
    AudioListener::SetVolume(3.0f);
    EXPECT_EQ(AudioListener::volume(), 1.0f) << "at most full volume";
}

TEST_F(AudioListenerTest, TheLastListenerEnabledIsHeardFromItsTransform) {
    GameObject* camera = GameObject::Create("Camera");
    camera->AddComponent<AudioListener>();
    GameObject* mirror = GameObject::Create("MirrorCamera");
    mirror->AddComponent<AudioListener>();
    camera->transform().SetPosition({1, 2, 3});
    camera->transform().SetEulerAngles({0, 90, 0});
    mirror->transform().SetPosition({9, 9, 9});
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(output.listener().position, glm::vec3(9, 9, 9));

    mirror->SetActive(false);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(output.listener().position, glm::vec3(1, 2, 3));
    EXPECT_NEAR(output.listener().forward.x, 1.0f, 1e-5f) << "turned to face +x";

    camera->SetActive(false);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(audio.listener(), nullptr);
    EXPECT_EQ(output.listener().position, glm::vec3(0.0f)) << "no ears: heard from the origin";
}

}  // namespace
}  // namespace engine::test
