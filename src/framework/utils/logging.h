#pragma once

#include <stdexcept>

#include "framework/mivo.h"

namespace mivo {

/// An error of the app's own. It can wrap the one that caused it.
class MivoException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  MivoException(std::string_view message, const std::exception& inner);
};

/// Messages are short sentences with their values in square brackets. The context is the object that an error is about.
namespace Utils {

void SystemLog(std::string_view message);
void SystemLogError(std::string_view message, Owner context = {});
void SystemLogException(std::string_view message, const std::exception& inner, Owner context = {});

/// For a value that a switch does not handle: "No case found for screenType[Tall]".
template <class T>
void LogNoCaseFound(std::string_view name, const T& value, Owner context = {}) {
  SystemLogError(fmt::format("No case found for {}[{}]", name, value), context);
}

/// Runs the call. If it throws, that is logged under this message, and the result is false.
bool CallLoggingFailure(std::string_view message, const std::function<void()>& call, Owner context = {});

}  // namespace Utils

}  // namespace mivo
