#include "game/modes/CheckPointSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/GameNames.h"

namespace game {

void CheckPointSound::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(tag::Player)) audioSource->PlayOneShot(winFastJetSound);
}

}  // namespace game
