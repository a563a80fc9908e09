/*
 * Runs a callback on a fresh pthread with a chosen stack size and blocks until it ends. The start
 * data lies on the caller's stack and is passed by pointer, which holds because the caller joins
 * the thread before returning.
 */
#include <pthread.h>

#include <string>

#include "lib/platform/platform.h"

namespace barnlow::platform {
namespace {

// Thread names hold at most 15 bytes and the terminating zero.
constexpr std::size_t kLongestThreadName = 15;

struct ThreadStart {
  const std::function<void()>* body;
  std::string name;
};

void* thread_entry(void* raw) {
  auto* start = static_cast<ThreadStart*>(raw);
  ::pthread_setname_np(::pthread_self(), start->name.c_str());
  (*start->body)();
  return nullptr;
}

}  // namespace

Result run_on_own_thread(std::size_t stack_bytes, const char* name, const std::function<void()>& body) {
  ThreadStart start{&body, std::string(name).substr(0, kLongestThreadName)};
  pthread_attr_t attr;
  int rc = ::pthread_attr_init(&attr);
  if (rc != 0) return Result::system_error(rc);
  rc = ::pthread_attr_setstacksize(&attr, stack_bytes);
  pthread_t thread{};
  // A refused stack size skips the creation; either error is reported below, once the attributes
  // are destroyed.
  if (rc == 0) rc = ::pthread_create(&thread, &attr, thread_entry, &start);
  ::pthread_attr_destroy(&attr);
  if (rc != 0) return Result::system_error(rc);
  ::pthread_join(thread, nullptr);
  return {};
}

}  // namespace barnlow::platform
