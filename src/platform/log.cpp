/*
 * Sends a message to the innermost living capture or, from a threshold level up, to stderr.
 * Captures form a linked list headed by g_capture, each pointing to the one it covers. One mutex
 * guards the list, the threshold and the captured entries; it is not recursive, so code that holds
 * it must not call log or another function that locks it.
 */
#include "platform/log.h"

#include <cstdio>
#include <mutex>

namespace tabula {
namespace {

// Built on first use, so a message logged while other globals are being constructed finds a
// working mutex.
std::mutex& log_mutex() {
    static std::mutex m;
    return m;
}
LogCapture* g_capture = nullptr;       // guarded by log_mutex()
LogLevel g_threshold = LogLevel::Info;  // guarded by log_mutex()

}  // namespace

const char* log_level_name(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void set_log_threshold(LogLevel level) {
    std::lock_guard lock(log_mutex());
    g_threshold = level;
}

void log(LogLevel level, std::string_view message) {
    std::lock_guard lock(log_mutex());
    if (g_capture) {
        g_capture->entries_.push_back({level, std::string(message)});
        return;
    }
    if (level < g_threshold) return;
    // The length is passed along because a string_view need not end in a zero byte.
    std::fprintf(stderr, "[%s] %.*s\n", log_level_name(level), static_cast<int>(message.size()), message.data());
}

LogCapture::LogCapture() {
    std::lock_guard lock(log_mutex());
    outer_ = g_capture;
    g_capture = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(log_mutex());
    // Captures end in reverse order of creation; one that ends out of order is unlinked where it is.
    for (LogCapture** link = &g_capture; *link; link = &(*link)->outer_) {
        if (*link == this) {
            *link = outer_;
            break;
        }
    }
}

std::vector<LogEntry> LogCapture::entries() const {
    std::lock_guard lock(log_mutex());
    return entries_;
}

std::size_t LogCapture::count(std::string_view text) const {
    std::lock_guard lock(log_mutex());
    std::size_t n = 0;
    for (const LogEntry& e : entries_) n += e.message.find(text) != std::string::npos;
    return n;
}

void LogCapture::clear() {
    std::lock_guard lock(log_mutex());
    entries_.clear();
}

}  // namespace tabula
