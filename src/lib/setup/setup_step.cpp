#include "lib/setup/setup_step.h"

#include <system_error>

#include "context/app_context.h"
#include "diag/diagnostic_log.h"
#include "diag/log_folder_startup.h"
#include "diag/window_watchdog.h"
#include "lib/data_folder.h"
#include "lib/platform/file_io.h"
#include "lib/setup/daily_copy_pruning.h"
#include "lib/setup/record_copies.h"

namespace barnlow {
namespace fs = std::filesystem;

namespace {

template <typename Step>
void absorbing_failure(Step step) {
  try {
    step();
  } catch (...) {
    // Start-up maintenance never keeps the program from starting.
  }
}

void prepare_log_folder(const diag::Clock& clock) {
  if (auto data_folder = data_folder_location()) {
    diag::start_log_folder(diag::process_log(), *data_folder, clock);
  }
}

void start_watchdog(const SetupEnv& env) {
  diag::window_heartbeat().stamp(env.clock.mono_ms());
  diag::start_window_watchdog(env.post_to_window, env.clock);
}

void guard_records(const diag::Clock& clock) {
  const auto folder = data_dir();
  if (!folder.ok()) return;
  const fs::path& data_folder = folder.path;
  const fs::path record_file = data_folder / kRecordFileName;
  if (!platform::path_exists(record_file)) return;
  const fs::path backups = data_folder / kBackupsFolderName;
  std::error_code ec;
  fs::create_directories(backups, ec);
  if (ec) return;
  absorbing_failure([&] { setup::make_daily_copy(record_file, backups, clock.wall_ms()); });
  absorbing_failure([&] { setup::check_version_change(record_file, data_folder, backups, kVersion); });
  absorbing_failure([&] { setup::prune_daily_copies(backups); });
}

}  // namespace

void setup_step(const SetupEnv& env) {
  absorbing_failure([&] { prepare_log_folder(env.clock); });
  absorbing_failure([&] { start_watchdog(env); });
  // A copy reads the whole record file (and waits for the disk to hold it): seconds on a big farm
  // and a slow disk, which the window does not wait for.
  auto copies = [clock = env.clock] { absorbing_failure([&] { guard_records(clock); }); };
  if (env.file_queue) env.file_queue->spawn(copies);
  else copies();
}

}  // namespace barnlow
