#pragma once
// Work the game may spread over the processor's cores while a scene loads (music, sprites):
// std::async with this launch policy runs on threads where the platform has them and in
// place, when its result is asked for, where it has none (the browser build without worker
// threads). The work must share nothing but its result.

#include <future>

namespace engine {

constexpr std::launch BackgroundLaunch() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return std::launch::deferred;
#else
    return std::launch::async;
#endif
}

}  // namespace engine
