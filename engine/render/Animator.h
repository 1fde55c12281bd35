#pragma once
// Small procedural animations driven by named boolean parameters, the way the rider's
// hands twist the throttle and change gear and a figure walks. A clip is a function of
// time that poses transforms; it is bound to a parameter's value and starts from its
// beginning whenever the parameter takes that value, or when it is played by name (a door
// that slides open once). A clip may name an event that is sent to the handlers registered
// under that name when it reaches its end, as animation events call a method on the object.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine::render {

struct AnimationClip {
    std::string name;
    float length = 1.0f;  ///< seconds
    bool loop = false;    ///< a looping clip plays while its parameter keeps the value
    /// Poses the transforms at a time in 0..length; captures what it moves.
    std::function<void(float time)> sample;
    std::string endEvent;  ///< sent at the end of each play (each loop); empty: none
};

class Animator : public Component {
  public:
    /// Plays clip whenever parameter becomes value; a looping clip also plays from now on
    /// if the parameter has the value already.
    void AddClip(std::string parameter, bool value, AnimationClip clip);
    /// Calls handler whenever a clip sends the event.
    void AddEventHandler(std::string event, std::function<void()> handler);

    void SetBool(std::string_view parameter, bool value);
    /// Plays every clip of this name from its beginning, whatever its parameter holds;
    /// false when there is none.
    bool Play(std::string_view clipName);
    /// false for a parameter never set.
    bool GetBool(std::string_view parameter) const;
    /// Whether the named clip is playing now.
    bool IsPlaying(std::string_view clipName) const;

    float speed = 1.0f;  ///< time scale of every clip

    void Update() override;

  private:
    struct Binding {
        std::string parameter;
        bool value;
        AnimationClip clip;
        float time = 0.0f;
        bool playing = false;
    };
    struct Parameter {
        std::string name;
        bool value = false;
    };
    struct Handler {
        std::string event;
        std::function<void()> call;
    };

    void Send(const std::string& event);
    Parameter& FindOrAdd(std::string_view name);

    std::vector<Binding> bindings_;
    std::vector<Parameter> parameters_;
    std::vector<Handler> handlers_;
};

}  // namespace engine::render
