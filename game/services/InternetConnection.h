#pragma once
// The connectivity probe, run once when its object is made: it fetches the probe page (an
// address from the build, ServiceSettings.h) off the game thread, so a slow or silent network
// never holds a frame, and publishes its verdict in isActive when the answer comes, with
// "InternetConnection: True" or "... False" in the log. True when the page answered with a
// status from 200 to 298 and its first 80 characters hold the marker text; no redirect is
// followed, and no answer within the timeout is false. With no address nothing is fetched and
// the verdict is false at once.

#include <future>
#include <string>

#include "engine/core/Component.h"
#include "game/services/ProbeRequest.h"

namespace game {

class InternetConnection : public engine::Component {
  public:
    /// The probe's verdict; nothing else in the game reads it.
    static bool isActive;
    /// How much of the page the verdict reads.
    static constexpr std::size_t kPageTextLength = 80;

    std::string address;          ///< the probe page; empty: no request
    std::string marker;           ///< what the page's first 80 characters must hold
    float timeoutSeconds = 4.0f;  ///< for the whole request (real time)

    /// Starts the probe.
    void Awake() override;
    /// Publishes the verdict once the answer is in.
    void Update() override;

    /// The request is still out.
    bool IsProbing() const { return pending_.valid(); }

    /// What the verdict reads of a response: the first 80 characters of the body, padded to
    /// 80 with NULs, for a status from 200 to 298; empty for anything else.
    static std::string PageText(const ProbeResponse& response);
    static bool Verdict(const std::string& pageText, const std::string& marker);

  private:
    void Publish(const std::string& pageText);

    std::future<ProbeResponse> pending_;
};

}  // namespace game
