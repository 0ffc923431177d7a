// HTTP GET with a result state and the body as text. The real client runs libcurl on one worker
// thread; the waiting task picks the result up on the main thread:
//
//     HttpRequest req = http.get(url);
//     co_await req.until_done();
//     if (req.state() == HttpState::Success) use(req.body());
//
// Only http and https URLs are fetched (redirects too); anything else ends at once as a connection
// error. Tests use FakeHttpClient, a table of URL to body or failure, so no test needs the network.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tasks.h"

namespace tabula {

enum class HttpState {
    InProgress,
    Success,          // a 2xx answer; body() holds it
    ConnectionError,  // no answer: bad or refused URL, name lookup, connect, TLS, timeout, cancelled
    ProtocolError,    // an answer that is an HTTP error (status >= 400) or no valid HTTP
    DataError,        // the answer could not be taken: larger than the client's limit
};
const char* http_state_name(HttpState state);

// True for an absolute http:// or https:// URL with a host (letters of the scheme in any case).
bool is_http_url(std::string_view url);

// The shared result of one request; copies refer to the same request. The worker fills body, status
// and error, then publishes the final state (release); readers on the main thread see a final state
// (acquire) together with all of it. An empty HttpRequest counts as a finished connection error.
class HttpRequest {
public:
    HttpRequest() = default;

    HttpState state() const noexcept;
    bool done() const noexcept { return state() != HttpState::InProgress; }
    // Valid once done().
    const std::string& body() const noexcept;
    long status_code() const noexcept;   // 0 without an answer
    const std::string& error() const noexcept;  // why it failed; empty on success
    const std::string& url() const noexcept;

    // co_await req.until_done(): resumes on the first tick after the request has finished.
    Until until_done() const;

    struct State {
        std::string url;
        std::string body;
        std::string error;
        long status = 0;
        std::atomic<HttpState> state{HttpState::InProgress};
        // Publishes a result; the first one wins.
        void finish(HttpState final_state, long status_code, std::string body_text, std::string error_text);
    };
    explicit HttpRequest(std::shared_ptr<State> state) : s_(std::move(state)) {}

private:
    std::shared_ptr<State> s_;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual HttpRequest get(std::string url) = 0;
};

struct HttpOptions {
    std::chrono::milliseconds connect_timeout{10'000};
    std::chrono::milliseconds total_timeout{30'000};
    std::size_t max_body_bytes = std::size_t{8} << 20;
    long max_redirects = 5;
};

// The libcurl client. Requests run concurrently on one worker thread; destroying the client ends
// every unfinished request as a connection error ("cancelled") and joins the worker.
class CurlHttpClient : public HttpClient {
public:
    explicit CurlHttpClient(HttpOptions options = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpRequest get(std::string url) override;

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

// The headless client of the tests: answers from a table. A request stays in progress for
// `delay_ticks` calls of advance() (0: finished when get() returns), so a test can see a task
// wait on it. A URL not in the table ends as a connection error; a URL that is no http(s) URL too.
class FakeHttpClient : public HttpClient {
public:
    void set_body(std::string url, std::string body);
    void set_failure(std::string url, HttpState failure, long status_code = 0);
    void set_delay_ticks(int ticks) { delay_ticks_ = ticks; }

    HttpRequest get(std::string url) override;
    // Moves every pending request one step on; those whose delay is over finish.
    void advance();

    const std::vector<std::string>& requested() const noexcept { return requested_; }

private:
    struct Answer {
        HttpState state;
        long status;
        std::string body;
    };
    struct Pending {
        std::shared_ptr<HttpRequest::State> state;
        Answer answer;
        int ticks_left;
    };
    Answer answer_for(const std::string& url) const;
    std::map<std::string, Answer, std::less<>> table_;
    std::vector<Pending> pending_;
    std::vector<std::string> requested_;
    int delay_ticks_ = 0;
};

}  // namespace tabula
