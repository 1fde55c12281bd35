// The share button: a picture of the results, kept on the player's own machine.

#include <ctime>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/PersistentDataPath.h"
#include "engine/render/ScreenCapture.h"
#include "game/hud/GameUIController.h"
#include "game/hud/MessageBlock.h"
#include "game/hud/SharePicture.h"

namespace game {

void GameUIController::ShareImage() {
    if (!engine::render::ScreenCapture::Available()) {
        engine::Log::Info("No picture to share: the game runs without a window");
        return;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string path =
        NewSharePicturePath(SharePicturesFolder(engine::PersistentDataPath()), local).string();
    // The frame drawn now, before the message below appears in it.
    engine::render::ScreenCapture::Request(path, [this, path](bool written) {
        if (!written) {
            shareMessage->Show("The picture could not be saved");
            return;
        }
        engine::Log::Info("Picture of the results saved to " + path);
        shareMessage->Show("Saved to " + path);
    });
}

void GameUIController::OnDestroy() {
    // The answer would come to a HUD that is gone.
    if (engine::render::ScreenCapture::Pending()) engine::render::ScreenCapture::Cancel();
}

}  // namespace game
