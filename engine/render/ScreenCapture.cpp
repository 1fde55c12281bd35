#include "engine/render/ScreenCapture.h"

#include <utility>

#include "engine/render/PngWriter.h"
#include "engine/render/Window.h"

namespace engine::render {
namespace {

struct Waiting {
    std::string path;
    ScreenCapture::Done done;
};

Waiting& TheRequest() {
    static Waiting waiting;
    return waiting;
}

}  // namespace

bool ScreenCapture::Available() {
    return Window::Current() != nullptr;
}

void ScreenCapture::Request(std::string path, Done done) {
    TheRequest() = {std::move(path), std::move(done)};
}

void ScreenCapture::Cancel() {
    TheRequest() = {};
}

bool ScreenCapture::Pending() {
    return !TheRequest().path.empty();
}

void ScreenCapture::TakeIfRequested(int width, int height,
                                    const std::function<std::vector<std::uint8_t>()>& readPixels) {
    if (!Pending()) return;
    // Taken out first: the answer may ask for another picture.
    Waiting taken = std::exchange(TheRequest(), {});
    const bool written = PngWriter::Write(taken.path, width, height, readPixels());
    if (taken.done) taken.done(written);
}

}  // namespace engine::render
