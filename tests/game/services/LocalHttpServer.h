#pragma once
// A web server on the loopback interface for the connectivity probe's tests: it answers every
// request with the same raw response, or, made silent, takes connections and never answers.

#include <atomic>
#include <optional>
#include <string>
#include <thread>

namespace game {

class LocalHttpServer {
  public:
    /// response: the whole answer, status line and headers included; nullopt: silent.
    explicit LocalHttpServer(std::optional<std::string> response);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    /// "http://127.0.0.1:PORT" followed by path.
    std::string Address(const std::string& path = "/probe") const;
    int requests() const { return requests_; }

  private:
    void Serve();

    int listener_ = -1;
    int port_ = 0;
    std::string response_;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

/// An HTTP/1.1 answer with that status line, extra headers and body.
std::string HttpAnswer(const std::string& status, const std::string& body,
                       const std::string& headers = "");

}  // namespace game
