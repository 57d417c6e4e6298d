#include "framework/utils/logging.h"

namespace mivo {

MivoException::MivoException(std::string_view message, const std::exception& inner)
    : std::runtime_error(fmt::format("{} Exception[{}]", message, Log::Explain(inner))) {}

void Utils::SystemLog(std::string_view message) { Log::Write(LogLevel::Info, message); }

void Utils::SystemLogError(std::string_view message, Owner context) {
  context ? Log::Error("{} (at {})", message, context->Describe()) : Log::Write(LogLevel::Error, message);
}

void Utils::SystemLogException(std::string_view message, const std::exception& inner, Owner context) {
  SystemLogError(MivoException(message, inner).what(), context);
}

bool Utils::CallLoggingFailure(std::string_view message, const std::function<void()>& call, Owner context) {
  try {
    call();
    return true;
  } catch (const std::exception& error) {
    SystemLogException(message, error, context);
    return false;
  }
}

}  // namespace mivo
