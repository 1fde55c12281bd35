#pragma once
// Makes sure the service objects that live through every scene exist: when it is made, each
// one not found by its name is made from its template, given that name and kept through scene
// loads. A second loader (the start-up scene loaded again) makes nothing new.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace game {

class ServiceObjectLoader : public engine::Component {
  public:
    struct Service {
        std::string name;  ///< "my_GPServicesController", "ImageAdsManager", "VideoAdsManager"
        engine::Prefab prefab;
    };
    std::vector<Service> services;

    void Awake() override;
};

}  // namespace game
