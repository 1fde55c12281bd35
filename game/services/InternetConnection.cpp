#include "game/services/InternetConnection.h"

#include <chrono>

#include "engine/core/BackgroundWork.h"
#include "engine/core/Log.h"

namespace game {

bool InternetConnection::isActive = false;

void InternetConnection::Awake() {
    if (address.empty()) {
        Publish({});
        return;
    }
    const auto timeout = std::chrono::milliseconds(static_cast<long long>(timeoutSeconds * 1000));
    pending_ =
        std::async(engine::BackgroundLaunch(), FetchProbePage, address, timeout, kPageTextLength);
}

void InternetConnection::Update() {
    if (!pending_.valid()) return;
    if (pending_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return;
    Publish(PageText(pending_.get()));
}

std::string InternetConnection::PageText(const ProbeResponse& response) {
    if (!response.completed || response.status < 200 || response.status > 298) return {};
    std::string text = response.body.substr(0, kPageTextLength);
    text.resize(kPageTextLength, '\0');
    return text;
}

bool InternetConnection::Verdict(const std::string& pageText, const std::string& marker) {
    return !pageText.empty() && pageText.find(marker) != std::string::npos;
}

void InternetConnection::Publish(const std::string& pageText) {
    isActive = Verdict(pageText, marker);
    engine::Log::Info(std::string("InternetConnection: ") + (isActive ? "True" : "False"));
}

}  // namespace game
