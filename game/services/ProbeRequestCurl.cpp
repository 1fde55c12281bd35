#include <mutex>

#include <curl/curl.h>

#include "game/services/ProbeRequest.h"

namespace game {
namespace {

struct Body {
    std::string* text;
    std::size_t wanted;
};

std::size_t KeepStart(char* data, std::size_t size, std::size_t count, void* user) {
    Body& body = *static_cast<Body*>(user);
    const std::size_t bytes = size * count;
    const std::size_t room = body.wanted - body.text->size();
    body.text->append(data, bytes < room ? bytes : room);
    // Once the start is in, the rest of the page is not waited for: the transfer stops here.
    return body.text->size() < body.wanted ? bytes : 0;
}

}  // namespace

ProbeResponse FetchProbePage(const std::string& address, std::chrono::milliseconds timeout,
                             std::size_t bodyBytes) {
    // Set up once, before the first request on any thread.
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    ProbeResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) return response;
    Body body{&response.body, bodyBytes};
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, KeepStart);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    const CURLcode result = curl_easy_perform(curl);
    const bool stoppedWhenFull = result == CURLE_WRITE_ERROR && response.body.size() == bodyBytes;
    if (result == CURLE_OK || stoppedWhenFull) {
        response.completed = true;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    } else {
        response.body.clear();
    }
    curl_easy_cleanup(curl);
    return response;
}

}  // namespace game
