#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"

namespace engine::render {

void Animator::AddClip(std::string parameter, bool value, AnimationClip clip) {
    // The parameter is made with its clip, so that setting it in a ride allocates nothing.
    FindOrAdd(parameter);
    Binding binding{std::move(parameter), value, std::move(clip)};
    // A one-shot clip is a change of pose and waits for its parameter to change; a loop
    // (an idle, a walk) is a state and runs while its parameter holds the value.
    binding.playing = binding.clip.loop && GetBool(binding.parameter) == value;
    if (binding.playing && binding.clip.sample) binding.clip.sample(0.0f);
    bindings_.push_back(std::move(binding));
}

void Animator::AddEventHandler(std::string event, std::function<void()> handler) {
    handlers_.push_back({std::move(event), std::move(handler)});
}

Animator::Parameter& Animator::FindOrAdd(std::string_view name) {
    auto it = std::find_if(parameters_.begin(), parameters_.end(),
                           [&](const Parameter& p) { return p.name == name; });
    if (it != parameters_.end()) return *it;
    return parameters_.emplace_back(Parameter{std::string(name), false});
}

void Animator::SetBool(std::string_view parameter, bool value) {
    Parameter& p = FindOrAdd(parameter);
    if (p.value == value) return;
    p.value = value;
    for (Binding& b : bindings_) {
        if (b.parameter != parameter) continue;
        b.playing = b.value == value;
        b.time = 0.0f;
        if (b.playing && b.clip.sample) b.clip.sample(0.0f);
    }
}

bool Animator::Play(std::string_view clipName) {
    bool found = false;
    for (Binding& b : bindings_) {
        if (b.clip.name != clipName) continue;
        found = true;
        b.playing = true;
        b.time = 0.0f;
        if (b.clip.sample) b.clip.sample(0.0f);
    }
    return found;
}

bool Animator::GetBool(std::string_view parameter) const {
    for (const Parameter& p : parameters_) {
        if (p.name == parameter) return p.value;
    }
    return false;
}

bool Animator::IsPlaying(std::string_view clipName) const {
    return std::any_of(bindings_.begin(), bindings_.end(),
                       [&](const Binding& b) { return b.playing && b.clip.name == clipName; });
}

void Animator::Update() {
    const float dt = Time::deltaTime() * speed;
    for (size_t i = 0; i < bindings_.size(); ++i) {
        Binding& b = bindings_[i];
        if (!b.playing) continue;
        b.time += dt;
        const float length = std::max(b.clip.length, 0.0001f);
        bool ended = b.time >= length;
        if (ended && b.clip.loop) {
            b.time = std::fmod(b.time, length);
        } else if (ended) {
            b.time = length;
            b.playing = false;
        }
        if (b.clip.sample) b.clip.sample(b.time);
        // A handler may set parameters or add clips, so the event leaves as a copy and
        // after the pose is set.
        if (ended && !b.clip.endEvent.empty()) Send(std::string(b.clip.endEvent));
    }
}

void Animator::Send(const std::string& event) {
    for (size_t i = 0; i < handlers_.size(); ++i) {
        if (handlers_[i].event == event) handlers_[i].call();
    }
}

}  // namespace engine::render
