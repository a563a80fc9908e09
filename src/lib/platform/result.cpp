/*
 * Builds failed Results and gives the platform layer's own failures a std::error_code category. A
 * Failure turns into a code through make_error_code, which its is_error_code_enum specialisation
 * allows; system error numbers keep the system category.
 */
#include "lib/platform/result.h"

#include "lib/platform/platform.h"

namespace barnlow::platform {
namespace {

class FailureCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "barnlow.platform"; }
  std::string message(int value) const override {
    switch (static_cast<Failure>(value)) {
      case Failure::not_regular_file: return "is not a regular file";
      case Failure::refused: return "the request was refused";
      case Failure::unsupported: return "not available on this system";
    }
    // Reached for a value outside the enum, since an error_code can hold any int.
    return "unknown failure";
  }
};

}  // namespace

const std::error_category& failure_category() {
  // One object serves the whole program, because error categories compare by address.
  static const FailureCategory category;
  return category;
}

std::error_code make_error_code(Failure failure) { return {static_cast<int>(failure), failure_category()}; }

Result Result::failure(std::error_code code, std::string message) {
  // A failure always carries a code, so that ok() can never mistake it for success.
  if (!code) code = Failure::refused;
  return {code, std::move(message)};
}

Result Result::failure(Failure failure) {
  const std::error_code code = failure;
  return {code, code.message()};
}

Result Result::system_error(int error_number) {
  return failure(std::error_code(error_number, std::system_category()), system_error_message(error_number));
}

}  // namespace barnlow::platform
