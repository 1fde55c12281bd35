#include "game/sound/Memoized.h"

#include <map>
#include <memory>
#include <tuple>
#include <utility>

namespace game::sound {

engine::synth::Instrument Memoized(
    std::function<engine::synth::Samples(const engine::synth::Note&, int)> render) {
    using Key = std::tuple<float, double, int>;
    auto rendered = std::make_shared<std::map<Key, engine::synth::Samples>>();
    return [render = std::move(render), rendered](const engine::synth::Note& note, int sampleRate) {
        const Key key{note.frequency, note.duration, sampleRate};
        auto found = rendered->find(key);
        if (found == rendered->end())
            found = rendered->emplace(key, render(note, sampleRate)).first;
        return found->second;
    };
}

}  // namespace game::sound
