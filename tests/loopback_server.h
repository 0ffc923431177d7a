// A small HTTP server on 127.0.0.1 for tests of the real HTTP client and of what downloads through it,
// one thread per connection. Any test program can use it:
//
//     testnet::LoopbackServer server;                         // a free port, every path 404
//     server.set("/version.json", testnet::Route::ok(R"({"CurrentVersionOnStore_Corvel":"1.0"})"));
//     server.set("/news", testnet::Route::redirect("/news_EN.json"));
//     server.set("/slow", testnet::Route::ok("{}", 200));     // answers after 200 ms
//     server.set("/hang", testnet::Route::stall());           // reads the request, never answers
//     menu.links.version = server.url("/version.json");
//     EXPECT_EQ(server.requests("/version.json"), 1);
//
// Routes can be changed while the server runs (the next request of that path takes the new one). A
// path without a route answers 404 with the body "not found". The server stops when it is destroyed,
// and by itself 30 s after it started, so a test that forgets it never hangs; a stalled connection is
// held until then.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testnet {

// What the server does for a path.
struct Route {
    enum class Kind {
        Answer,    // an HTTP answer with `status` and `body`
        Redirect,  // 302 to `body` (a path or an absolute URL)
        Stall,     // reads the request and never answers
        Close,     // reads the request and closes the connection without a byte
        Garbage,   // a reply that is no HTTP
    };
    Kind kind = Kind::Answer;
    int status = 200;
    std::string body;
    int delay_ms = 0;  // waited before the answer

    static Route ok(std::string body, int delay_ms = 0) { return {Kind::Answer, 200, std::move(body), delay_ms}; }
    static Route answer(int status, std::string body) { return {Kind::Answer, status, std::move(body), 0}; }
    static Route not_found() { return answer(404, "not found"); }
    static Route redirect(std::string location) { return {Kind::Redirect, 302, std::move(location), 0}; }
    static Route stall() { return {Kind::Stall, 0, {}, 0}; }
    static Route closed() { return {Kind::Close, 0, {}, 0}; }
    static Route garbage() { return {Kind::Garbage, 0, {}, 0}; }
    // A body of `bytes` bytes, for a client's size limit.
    static Route oversized(std::size_t bytes) { return ok(std::string(bytes, 'b')); }
};

class LoopbackServer {
public:
    LoopbackServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 32);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        accept_thread_ = std::thread([this] { accept_loop(); });
    }
    ~LoopbackServer() {
        stop_ = true;
        accept_thread_.join();
        for (std::thread& t : workers_) t.join();
        ::close(fd_);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void set(const std::string& path, Route route) {
        std::lock_guard lock(mutex_);
        routes_[path] = std::move(route);
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int port() const { return port_; }

    // Requests received for a path (the path as the request line names it, query included).
    int requests(const std::string& path) const {
        std::lock_guard lock(mutex_);
        auto it = counts_.find(path);
        return it == counts_.end() ? 0 : it->second;
    }
    int connections() const { return connections_; }

    // A loopback port where nothing listens: connecting to it is refused.
    static int closed_port() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        ::close(fd);
        return ntohs(a.sin_port);
    }

private:
    void accept_loop() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!stop_ && std::chrono::steady_clock::now() < deadline) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            ++connections_;
            workers_.emplace_back([this, c] { serve(c); });
        }
    }

    // Sleeps up to `ms`, ending early when the server stops.
    void pause(int ms) const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!stop_ && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    void serve(int c) {
        std::string request;
        char buf[2048];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0) break;
            const ssize_t n = ::read(c, buf, sizeof buf);
            if (n <= 0) break;
            request.append(buf, static_cast<std::size_t>(n));
        }
        const std::size_t sp1 = request.find(' ');
        const std::size_t sp2 = sp1 == std::string::npos ? sp1 : request.find(' ', sp1 + 1);
        const std::string path = sp2 == std::string::npos ? "" : request.substr(sp1 + 1, sp2 - sp1 - 1);
        Route route = Route::not_found();
        {
            std::lock_guard lock(mutex_);
            ++counts_[path];
            auto it = routes_.find(path);
            if (it != routes_.end()) route = it->second;
        }
        pause(route.delay_ms);
        std::string out;
        switch (route.kind) {
            case Route::Kind::Answer: out = answer(route.status, route.body); break;
            case Route::Kind::Redirect:
                out = "HTTP/1.1 302 Found\r\nLocation: " + route.body + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                break;
            case Route::Kind::Stall: pause(60'000); break;
            case Route::Kind::Close: break;
            case Route::Kind::Garbage: out = "this is no http\r\n\r\n"; break;
        }
        std::size_t sent = 0;
        while (sent < out.size()) {
            const ssize_t n = ::send(c, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        ::close(c);
    }

    static std::string answer(int status, const std::string& body) {
        const char* reason = status == 200 ? "OK" : (status == 404 ? "Not Found" : "Status");
        return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Type: application/json\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;  // guarded by mutex_
    std::map<std::string, int> counts_;    // guarded by mutex_
    std::thread accept_thread_;
    std::vector<std::thread> workers_;  // touched by the accept thread only until it is joined
};

}  // namespace testnet
