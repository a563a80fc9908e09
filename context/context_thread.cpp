#include "context/context_thread.h"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>

namespace barnlow {
namespace {

struct ThreadJob {
  const ContextThreadMain* body;
  AssetSet assets;
  std::optional<AppContext> result;
  std::string failure;
};

void* thread_entry(void* raw) {
  auto* job = static_cast<ThreadJob*>(raw);
  pthread_setname_np(pthread_self(), "gen-app-context");
  try {
    job->result = (*job->body)(std::move(job->assets));
  } catch (const std::exception& e) {
    job->failure = e.what();
  } catch (...) {
    job->failure = "unknown failure";
  }
  return nullptr;
}

[[noreturn]] void stop(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
  std::_Exit(kStartFailureExitCode);
}

}  // namespace

AppContext context_thread_main(AssetSet assets) { return build_app_context(std::move(assets)); }

AppContext create_app_context(AssetSet assets, const ContextThreadMain& body) {
  ThreadJob job{&body, std::move(assets), std::nullopt, {}};
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  int rc = pthread_attr_setstacksize(&attr, kContextStackBytes);
  pthread_t thread{};
  if (rc == 0) rc = pthread_create(&thread, &attr, thread_entry, &job);
  pthread_attr_destroy(&attr);
  if (rc != 0) {
    stop(std::string("unable to create thread with 8MiB stack: ") + std::strerror(rc) + " (os error " +
         std::to_string(rc) + ")");
  }
  pthread_join(thread, nullptr);
  if (!job.result) {
    stop("the generated application context panicked during creation: " + job.failure);
  }
  return std::move(*job.result);
}

}  // namespace barnlow
