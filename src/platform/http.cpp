/*
 * Runs HTTP GETs on a libcurl worker thread, or answers them from a table, and hands the outcome
 * back through a shared State. In the real client, get() queues a State under the mutex and wakes
 * the worker; run() takes the queue, begin() turns each entry into a curl transfer, and end()
 * sorts the result and calls finish(). The State's atomic is the only synchronisation between
 * worker and reader, so the strings are written before it changes and read only after. The fake
 * goes through the same State and finish(), either inside get() or later from advance().
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <cctype>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "platform/log.h"

namespace tabula {

const char* http_state_name(HttpState state) {
    switch (state) {
        case HttpState::InProgress: return "InProgress";
        case HttpState::Success: return "Success";
        case HttpState::ConnectionError: return "ConnectionError";
        case HttpState::ProtocolError: return "ProtocolError";
        case HttpState::DataError: return "DataError";
    }
    return "?";
}

bool is_http_url(std::string_view url) {
    auto starts = [&](std::string_view scheme) {
        if (url.size() < scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    std::size_t rest;
    if (starts("https://"))
        rest = 8;
    else if (starts("http://"))
        rest = 7;
    else
        return false;
    if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;  // no host
    // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8, would otherwise be
    // negative and be refused as control bytes.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;  // spaces and control bytes
    return true;
}

// --- the request ---------------------------------------------------------------------------------

namespace {
const std::string kEmpty;
}

void HttpRequest::State::finish(HttpState final_state, long status_code, std::string body_text,
                                std::string error_text) {
    // Once a final state is out, readers may hold references to body and error, so a later call
    // must not touch them. Check and store are separate steps, so one State must be finished from
    // one thread only.
    if (state.load(std::memory_order_acquire) != HttpState::InProgress) return;
    status = status_code;
    body = std::move(body_text);
    error = std::move(error_text);
    state.store(final_state, std::memory_order_release);
}

HttpState HttpRequest::state() const noexcept {
    return s_ ? s_->state.load(std::memory_order_acquire) : HttpState::ConnectionError;
}
// done() alone is not enough here: an empty request counts as done but has no State. Before the
// end these accessors return a fallback instead of strings the worker may be writing.
const std::string& HttpRequest::body() const noexcept { return done() && s_ ? s_->body : kEmpty; }
long HttpRequest::status_code() const noexcept { return done() && s_ ? s_->status : 0; }
const std::string& HttpRequest::error() const noexcept { return done() && s_ ? s_->error : kEmpty; }
const std::string& HttpRequest::url() const noexcept { return s_ ? s_->url : kEmpty; }

// The lambda holds its own reference to the State, so the wait stays valid even if the HttpRequest
// it came from is destroyed.
Until HttpRequest::until_done() const {
    return Until{[s = s_] { return !s || s->state.load(std::memory_order_acquire) != HttpState::InProgress; }};
}

// --- libcurl on a worker thread -----------------------------------------------------------------

struct CurlHttpClient::Worker {
    // Held by unique_ptr in the map because libcurl keeps raw pointers to this object and its
    // error buffer; a rehash must not move it.
    struct Active {
        std::shared_ptr<HttpRequest::State> state;
        CURL* easy = nullptr;
        std::string body;
        std::size_t max_body = 0;
        bool too_large = false;
        char error[CURL_ERROR_SIZE] = {};
    };

    HttpOptions options;
    CURLM* multi = nullptr;
    std::mutex mutex;
    std::vector<std::shared_ptr<HttpRequest::State>> incoming;  // guarded by mutex
    bool stopping = false;                                      // guarded by mutex
    std::unordered_map<CURL*, std::unique_ptr<Active>> active;  // worker thread only
    std::thread thread;

    explicit Worker(HttpOptions o) : options(o) {
        static std::once_flag once;
        // The global set-up is per process, so further clients skip it.
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi = curl_multi_init();
        // Started last, since run() uses multi and the other members at once.
        thread = std::thread([this] { run(); });
    }

    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        // The flag is set before the wake-up, so the worker sees it on its next round. The join
        // must precede the multi cleanup because run() still detaches its handles on the way out.
        curl_multi_wakeup(multi);
        thread.join();
        curl_multi_cleanup(multi);
    }

    void submit(std::shared_ptr<HttpRequest::State> s) {
        {
            std::lock_guard lock(mutex);
            incoming.push_back(std::move(s));
        }
        curl_multi_wakeup(multi);
    }

    // Collects the body on the worker thread. A body of exactly max_body bytes is accepted; one
    // byte more returns 0, which differs from n and makes libcurl fail the transfer. That failure
    // is a plain write error, so too_large records the real reason for end().
    static std::size_t on_data(char* data, std::size_t size, std::size_t count, void* user) {
        auto* a = static_cast<Active*>(user);
        const std::size_t n = size * count;
        if (a->body.size() + n > a->max_body) {
            a->too_large = true;
            return 0;  // aborts the transfer
        }
        a->body.append(data, n);
        return n;
    }

    void begin(std::shared_ptr<HttpRequest::State> s) {
        auto a = std::make_unique<Active>();
        a->state = std::move(s);
        a->max_body = options.max_body_bytes;
        a->easy = curl_easy_init();
        if (!a->easy) {
            a->state->finish(HttpState::ConnectionError, 0, {}, "cannot create a request");
            return;
        }
        CURL* e = a->easy;
        curl_easy_setopt(e, CURLOPT_URL, a->state->url.c_str());
#if LIBCURL_VERSION_NUM >= 0x075500
        // 0x075500 is libcurl 7.85.0, which brought the string form of these options. get() checks
        // only the first URL, so redirect targets have to be restricted here.
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
        curl_easy_setopt(e, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, options.max_redirects);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connect_timeout.count()));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(options.total_timeout.count()));
        // Keeps libcurl from using signals for timeouts, which would not suit a worker thread.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_USERAGENT, "Tabula");
        // Stops early when the server announces too large a size; on_data still counts, because
        // the size may not be known in advance.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.max_body_bytes));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Worker::on_data);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, a.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, a->error);
        if (curl_multi_add_handle(multi, e) != CURLM_OK) {
            a->state->finish(HttpState::ConnectionError, 0, {}, "cannot start the request");
            curl_easy_cleanup(e);
            return;
        }
        // From here the map owns the transfer, and end() or the shutdown loop must release it. The
        // early returns above finish the State themselves.
        active.emplace(e, std::move(a));
    }

    // Only reached for failures that on_data did not cause. Lookup, connect, TLS and timeout
    // errors fall to the default.
    static HttpState classify(CURLcode code) {
        switch (code) {
            case CURLE_UNSUPPORTED_PROTOCOL:  // a redirect to another scheme, or an HTTP/0.9 answer
            case CURLE_GOT_NOTHING:
            case CURLE_WEIRD_SERVER_REPLY:
            case CURLE_HTTP2:
            case CURLE_HTTP2_STREAM:
            case CURLE_TOO_MANY_REDIRECTS:
            case CURLE_BAD_CONTENT_ENCODING:
            case CURLE_PARTIAL_FILE:
            case CURLE_HTTP_RETURNED_ERROR: return HttpState::ProtocolError;
            case CURLE_FILESIZE_EXCEEDED: return HttpState::DataError;
            default: return HttpState::ConnectionError;
        }
    }

    // A completed transfer is judged by its status: 204 is a success, 404 a ProtocolError that
    // keeps its body. A failed transfer drops the partial body but keeps any status already
    // received, so a timeout halfway through can report 200 with ConnectionError.
    void end(CURL* e, CURLcode code) {
        auto it = active.find(e);
        if (it == active.end()) return;
        Active& a = *it->second;
        long status = 0;
        curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
        if (code == CURLE_OK && status >= 200 && status < 300) {
            a.state->finish(HttpState::Success, status, std::move(a.body), {});
        } else if (code == CURLE_OK) {
            a.state->finish(HttpState::ProtocolError, status, std::move(a.body), "HTTP status " + std::to_string(status));
        } else if (a.too_large) {
            a.state->finish(HttpState::DataError, status, {},
                            "answer larger than " + std::to_string(options.max_body_bytes) + " bytes");
        } else {
            const std::string why = a.error[0] ? a.error : curl_easy_strerror(code);
            a.state->finish(classify(code), status, {}, why);
        }
        // The handle leaves the multi before it is cleaned up, and the map entry goes last because
        // it holds the buffers the handle points to.
        curl_multi_remove_handle(multi, e);
        curl_easy_cleanup(e);
        active.erase(it);
    }

    void run() {
        std::vector<std::shared_ptr<HttpRequest::State>> taken;
        for (;;) {
            {
                // Only the swap happens under the lock, so submit() never waits for curl work.
                // Requests still in incoming when stopping is seen are cancelled at the end.
                std::lock_guard lock(mutex);
                if (stopping) break;
                taken.swap(incoming);
            }
            for (auto& s : taken) begin(std::move(s));
            taken.clear();
            int running = 0;
            curl_multi_perform(multi, &running);
            int queued = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &queued))
                if (msg->msg == CURLMSG_DONE) end(msg->easy_handle, msg->data.result);
            // Sleeps until a socket is ready, a wake-up comes or a second has passed. libcurl
            // remembers a wake-up sent before the poll begins, so a submit() just after the swap
            // is not delayed.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // Shutting down: nothing unfinished is left in progress.
        for (auto& [e, a] : active) {
            a->state->finish(HttpState::ConnectionError, 0, {}, "cancelled");
            curl_multi_remove_handle(multi, e);
            curl_easy_cleanup(e);
        }
        active.clear();
        std::lock_guard lock(mutex);
        for (auto& s : incoming) s->finish(HttpState::ConnectionError, 0, {}, "cancelled");
        incoming.clear();
    }
};

CurlHttpClient::CurlHttpClient(HttpOptions options) : worker_(std::make_unique<Worker>(options)) {}
CurlHttpClient::~CurlHttpClient() = default;

HttpRequest CurlHttpClient::get(std::string url) {
    auto s = std::make_shared<HttpRequest::State>();
    s->url = std::move(url);
    // Finished on the calling thread; the worker never sees this State.
    if (!is_http_url(s->url)) {
        s->finish(HttpState::ConnectionError, 0, {}, "only http and https URLs are fetched");
        return HttpRequest(s);
    }
    worker_->submit(s);
    return HttpRequest(s);
}

// --- the fake -----------------------------------------------------------------------------------

void FakeHttpClient::set_body(std::string url, std::string body) {
    table_[std::move(url)] = Answer{HttpState::Success, 200, std::move(body)};
}

void FakeHttpClient::set_failure(std::string url, HttpState failure, long status_code) {
    table_[std::move(url)] = Answer{failure, status_code, {}};
}

// The URL check comes first, so a table entry under a non-http URL is never served.
FakeHttpClient::Answer FakeHttpClient::answer_for(const std::string& url) const {
    if (!is_http_url(url)) return Answer{HttpState::ConnectionError, 0, {}};
    auto it = table_.find(url);
    if (it == table_.end()) return Answer{HttpState::ConnectionError, 0, {}};
    return it->second;
}

namespace {
// Status is forced to 0 for a ConnectionError, and a body is passed on only with Success.
void finish_with(HttpRequest::State& s, const std::string& url, HttpState st, long status, const std::string& body) {
    std::string why;
    if (st == HttpState::ConnectionError) why = "no answer for " + url;
    if (st == HttpState::ProtocolError) why = "HTTP status " + std::to_string(status);
    if (st == HttpState::DataError) why = "answer could not be taken";
    s.finish(st, st == HttpState::ConnectionError ? 0 : status, st == HttpState::Success ? body : std::string(), why);
}
}  // namespace

HttpRequest FakeHttpClient::get(std::string url) {
    requested_.push_back(url);
    auto s = std::make_shared<HttpRequest::State>();
    s->url = url;
    // The answer is copied now; later table changes do not affect a pending request.
    Answer a = answer_for(url);
    if (delay_ticks_ <= 0)
        finish_with(*s, url, a.state, a.status, a.body);
    else
        pending_.push_back({s, std::move(a), delay_ticks_});
    return HttpRequest(s);
}

// With a delay of 2, the first call leaves 1 and keeps the request, the second reaches 0 and
// finishes it. Survivors keep their order.
void FakeHttpClient::advance() {
    std::vector<Pending> still;
    for (Pending& p : pending_) {
        if (--p.ticks_left > 0) {
            still.push_back(std::move(p));
            continue;
        }
        finish_with(*p.state, p.state->url, p.answer.state, p.answer.status, p.answer.body);
    }
    pending_.swap(still);
}

}  // namespace tabula
