#pragma once
// The first scene's only work: before its first frame it loads the scene at build index 1,
// the splash with the passing motorbike.

#include "engine/core/Component.h"

namespace game {

class LoadLevel : public engine::Component {
  public:
    static constexpr int kSplashBuildIndex = 1;

    void Start() override;
};

}  // namespace game
