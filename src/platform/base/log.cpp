/*
 * Sends log lines to the one sink, or to standard error while that is empty, under a mutex that
 * keeps lines from several threads apart.
 */
#include "platform/base/log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace corvadine {
namespace {

std::mutex logMutex;
LogSink logSink;

}  // namespace

void SetLogSink(LogSink sink) {
    const std::scoped_lock lock(logMutex);
    logSink = std::move(sink);
}

void Log(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(logMutex);
    // The sink runs with the lock held, so it must not call Log or SetLogSink itself.
    if (logSink) return logSink(level, line);
    constexpr const char* prefixes[] = {"", "warning: ", "error: "};
    fmt::print(stderr, "{}{}\n", prefixes[static_cast<int>(level)], line);
}

void Fatal(std::string_view reason) {
    fmt::print(stderr, "fatal: {}\n", reason);
    std::abort();
}

}  // namespace corvadine
