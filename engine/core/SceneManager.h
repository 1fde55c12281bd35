#pragma once
// Scenes are builder functions registered by name and build index. A load takes effect
// after the current frame: the old scene's objects are destroyed (not the survivors) and
// the builder runs. A background load reports progress up to 0.9 while its activation is
// held and swaps the scenes at the end of the first frame in which it is allowed.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

using SceneBuilder = std::function<void(Scene&)>;

class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

  private:
    friend class Engine;
    float progress_ = 0.0f;
    bool done_ = false;
    std::string sceneName_;
};

class SceneManager {
  public:
    static void Register(std::string name, int buildIndex, SceneBuilder builder);
    static bool IsRegistered(std::string_view name);
    /// Loads after the current frame. Logs an error and does nothing for an unknown scene.
    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static Scene& GetActiveScene();
};

}  // namespace engine
