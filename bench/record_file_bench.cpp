// The record file commands against the plain file operations they are built on:
// append_events of a 300-line batch against one write and fsync of the same bytes,
// load_log of a 50 MB record file against one read of it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lib/commands/commands.h"
#include "lib/platform/file_io.h"

namespace {
namespace fs = std::filesystem;
using namespace barnlow;

// A data folder of its own under the temporary folder, removed at exit.
struct BenchFolder {
  // Setting up the folder also points XDG_DATA_HOME at it for the whole process, so this object
  // has to exist before a benchmark runs a command. record_file() repeats the path below that
  // folder so the benchmarks can create, measure and remove the same file.
  fs::path root;
  BenchFolder() {
    std::string pattern = (fs::temp_directory_path() / "barnlow-bench-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, which is why the pattern is a writable
    // string.
    root = ::mkdtemp(pattern.data());
    ::setenv("XDG_DATA_HOME", root.c_str(), 1);
  }
  ~BenchFolder() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(root, ec);
  }
  fs::path record_file() const { return root / "com.barnlow.farm" / "barnlow-log.jsonl"; }
};

// The folder is made on the first call, so each benchmark calls this before its timed loop.
BenchFolder& folder() {
  static BenchFolder f;
  return f;
}

std::string event_line(int i) {
  return R"({"id":"m5x2k1a-d19f3c-)" + std::to_string(i) +
         R"(-q7rz","at":"2025-03-01T07:15:00.000Z","dev":"d17f0a9c3b2e4d51","by":"p-anna","kind":"weight.add",)"
         R"("uid":"u-bess-)" + std::to_string(i % 40) +
         R"(","date":"2025-03-01","kg":412.5,"note":"after morning feed, \"calm\" \u00e9t\u00e9"})";
}

std::vector<std::string> batch_of(int n) {
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i) lines.push_back(event_line(i));
  return lines;
}

void BM_AppendEvents300(benchmark::State& state) {
  fs::create_directories(folder().record_file().parent_path());
  // Starting without a file lets the final size stand for this run's appends alone.
  fs::remove(folder().record_file());
  DecodedArgs args;
  args.set("lines", batch_of(300));
  for (auto _ : state) {
    Reply r = commands::append_events({}, args);
    if (!r.ok) state.SkipWithError(r.error.c_str());
  }
  // The file grows by one batch per iteration, so size divided by iterations is the batch's bytes:
  // 600,000 bytes after 10 iterations count as 60,000 each. The max keeps the divisor from being
  // zero.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(folder().record_file()) /
                                                                    std::max<int64_t>(1, state.iterations())));
}

void BM_PlainWriteFsync300(benchmark::State& state) {
  const fs::path file = folder().root / "plain-append.jsonl";
  std::string bytes;
  for (const auto& line : batch_of(300)) bytes += line + "\n";
  for (auto _ : state) {
    // Opening and closing are inside the timed loop, and O_APPEND makes the file grow as it does
    // in the append benchmark.
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    // A short write counts as a failure; it is not continued.
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) state.SkipWithError("write");
    ::fsync(fd);
    ::close(fd);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

// A 50 MB record file of event lines.
void make_large_record_file() {
  const fs::path file = folder().record_file();
  fs::create_directories(file.parent_path());
  std::string text;
  // The size is tested before each line is added, so the text ends on a whole line at or just past
  // 50,000,000 bytes.
  for (int i = 0; text.size() < 50u * 1000 * 1000; ++i) text += event_line(i) + "\n";
  platform::write_whole_file(file, text);
}

void BM_LoadLog50MB(benchmark::State& state) {
  make_large_record_file();
  const DecodedArgs none;
  for (auto _ : state) {
    Reply r = commands::load_log({}, none);
    if (!r.ok) state.SkipWithError(r.error.c_str());
    // Keeps the compiler from discarding the unused reply.
    benchmark::DoNotOptimize(r);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(folder().record_file())));
}

void BM_PlainRead50MB(benchmark::State& state) {
  make_large_record_file();
  const fs::path file = folder().record_file();
  for (auto _ : state) {
    // Allocating and zero-filling the buffer is part of the measured time.
    std::string text(fs::file_size(file), '\0');
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    size_t used = 0;
    // read may return fewer bytes than asked, so used moves the target forward until the buffer is
    // full or read returns zero or an error.
    for (ssize_t n; used < text.size() && (n = ::read(fd, text.data() + used, text.size() - used)) > 0;) used += n;
    ::close(fd);
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(file)));
}

}  // namespace

BENCHMARK(BM_AppendEvents300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainWriteFsync300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadLog50MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead50MB)->Unit(benchmark::kMillisecond);
