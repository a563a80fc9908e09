#pragma once
// The log folder's start-up: create `logs`, delete entries last written more than
// 7 days ago, make it the log's folder and write the start banner.
#include <filesystem>

#include "diag/clock.h"
#include "diag/diagnostic_log.h"

namespace barnlow::diag {

inline constexpr std::uint64_t kLogKeepMs = 7ull * 24 * 3600 * 1000;

// Every failure inside is absorbed; the folder is set on `log` even when it cannot be created.
void start_log_folder(DiagnosticLog& log, const std::filesystem::path& data_folder,
                      const Clock& clock);

// The banner written at every start.
std::string start_banner();

}  // namespace barnlow::diag
