#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace corvadine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends the log somewhere other than standard error; an empty sink sends it back.
void SetLogSink(LogSink sink);

/// Any thread may log.
void Log(LogLevel level, std::string_view line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// For what should never happen in a sound game: a logged error fails a test.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Ends the program over a mistake in the code that it cannot run past.
[[noreturn]] void Fatal(std::string_view reason);

}  // namespace corvadine
