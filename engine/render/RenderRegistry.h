#pragma once
// The drawable components that are active and enabled right now. Components add
// themselves in OnEnable and leave in OnDisable, so the renderer walks only these lists
// and never the scene.

#include <algorithm>
#include <vector>

namespace engine::render {

class MeshRenderer;
class Camera;
class Light;
class Projector;
class LensFlare;
class ParticleSystem;

class RenderRegistry {
  public:
    static RenderRegistry& Current();
    /// Room for more than a ride ever has on at once (the lamps of a road with its tunnels
    /// switch on as the road is laid ahead), so that the lists never grow in a ride.
    RenderRegistry();

    std::vector<MeshRenderer*> meshRenderers;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Projector*> projectors;
    std::vector<LensFlare*> lensFlares;
    std::vector<ParticleSystem*> particleSystems;

    template <class T>
    static void Add(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    template <class T>
    static void Remove(std::vector<T*>& list, T* item) {
        std::erase(list, item);
    }
};

}  // namespace engine::render
