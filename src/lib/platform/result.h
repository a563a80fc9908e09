#pragma once
// The one answer of every platform call that can fail: success, or the failure's code
// and its message. The code keeps its category, so a caller can ask what kind of failure
// it was (`result.code() == std::errc::no_such_file_or_directory`); the message is the
// system's words for it, ready to show.
#include <string>
#include <system_error>
#include <type_traits>

namespace barnlow::platform {

// Failures that the platform layer reports itself rather than the system.
enum class Failure {
  not_regular_file = 1,  // a folder, FIFO or device stands where a regular file was asked for
  refused,               // the desktop or the system did not take the request
  unsupported,           // this system has no such service
};

const std::error_category& failure_category();
std::error_code make_error_code(Failure failure);

class Result {
 public:
  // Success.
  Result() = default;

  // A failure with its own message.
  static Result failure(std::error_code code, std::string message);
  // A failure that the platform layer reports, with the category's message for it.
  static Result failure(Failure failure);
  // A system error number, with the system's message for it.
  static Result system_error(int error_number);

  bool ok() const { return !code_; }
  const std::error_code& code() const { return code_; }
  const std::string& message() const { return message_; }

 private:
  Result(std::error_code code, std::string message) : code_(code), message_(std::move(message)) {}

  std::error_code code_;
  std::string message_;
};

}  // namespace barnlow::platform

template <>
struct std::is_error_code_enum<barnlow::platform::Failure> : std::true_type {};
