#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The app's log, which goes to the standard error stream. Safe on any thread.
namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

void Write(LogLevel level, std::string_view message);
/// Sends the log elsewhere; an empty sink brings the standard one back.
void SetSink(Sink sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs an error the first time that this very text comes up in a run.
void ErrorOnce(const std::string& message);

/// The exception's text, followed by those of the exceptions nested in it.
std::string Explain(const std::exception& error);

/// How many errors were logged in this run.
int GetErrorCount();
/// How many callbacks threw in this run.
int GetThrownCount();

}  // namespace Log

namespace detail {
void ReportThrown(ObjectId owner, std::exception_ptr error) noexcept;
}

/// Calls into game code. What it throws is logged with the owner's path, and costs only this call.
template <class F>
void Guarded(Owner owner, F&& call) {
  try {
    call();
  } catch (...) {
    detail::ReportThrown(owner.GetId(), std::current_exception());
  }
}

}  // namespace engine
