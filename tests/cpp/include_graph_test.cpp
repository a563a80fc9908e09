// The host's folders form layers: no folder reaches, through its includes, back to itself,
// and only the platform layer (and the GTK shell) calls the system's own headers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

using FolderGraph = std::map<std::string, std::set<std::string>>;

fs::path source_root() {
  const char* dir = std::getenv("BARNLOW_SOURCE_DIR");
  // The environment variable wins over the path compiled in, so a built test can be pointed at
  // another checkout.
  return dir != nullptr ? fs::path(dir) : fs::path(BARNLOW_SOURCE_ROOT);
}

std::vector<fs::path> host_sources(const fs::path& root) {
  std::vector<fs::path> files;
  for (const char* top : {"src", "context"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const auto ext = entry.path().extension();
      if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
    }
  }
  return files;
}

// Every include of `file` written as `quoted ? "…" : <…>`.
std::vector<std::string> includes_of(const fs::path& file, bool quoted) {
  // The backslash before the last quote keeps the raw string going: a bare `)"` there would end
  // the literal early. To the regex it is still a plain quote.
  static const std::regex quoted_include(R"(^\s*#\s*include\s+"([^"]+)\")");
  static const std::regex system_include(R"(^\s*#\s*include\s+<([^>]+)>)");
  std::ifstream in(file);
  std::vector<std::string> found;
  std::smatch match;
  for (std::string line; std::getline(in, line);) {
    if (std::regex_search(line, match, quoted ? quoted_include : system_include)) found.push_back(match[1]);
  }
  return found;
}

std::string folder_of(const fs::path& root, const fs::path& file) {
  // Works on the text of the paths alone: `<root>/src/lib/a.h` gives `src/lib`, the form used for
  // the graph's keys.
  return file.parent_path().lexically_relative(root).generic_string();
}

// The folder-level include graph of the host, includes resolved as the build resolves them
// (from the repository root, then from src/).
FolderGraph host_folder_graph(const fs::path& root) {
  FolderGraph graph;
  for (const auto& file : host_sources(root)) {
    const std::string from = folder_of(root, file);
    // Indexing creates the entry, so a folder without outgoing includes still shows up as a node.
    graph[from];
    for (const auto& name : includes_of(file, true)) {
      // The first base that holds the file wins. A name found under neither, such as a third-party
      // header, adds no edge.
      for (const fs::path& base : {root, root / "src"}) {
        if (!fs::exists(base / name)) continue;
        const std::string to = folder_of(root, base / name);
        // Includes within one folder are dropped; kept, they would count as a cycle of length one.
        if (to != from) graph[from].insert(to);
        break;
      }
    }
  }
  return graph;
}

// One cycle of folders (its first folder repeated at the end), or nothing.
std::optional<std::vector<std::string>> find_cycle(const FolderGraph& graph) {
  enum class Mark { unseen, open, done };
  std::map<std::string, Mark> marks;
  std::vector<std::string> path;
  std::optional<std::vector<std::string>> cycle;
  // Depth-first walk in which `path` holds the folders from the start to the current one. It is a
  // std::function so that the lambda can call itself by name.
  std::function<void(const std::string&)> visit = [&](const std::string& folder) {
    marks[folder] = Mark::open;
    path.push_back(folder);
    const auto edges = graph.find(folder);
    if (edges != graph.end()) {
      for (const auto& next : edges->second) {
        if (cycle) break;
        // An open folder is still on `path`, so this edge closes a loop. Looking up a folder not
        // met before inserts it as unseen, the enum's zero value.
        if (marks[next] == Mark::open) {
          // Copying starts at the repeated folder, which leaves out the lead-in: with path x, a, b
          // and an edge from b to a, the result is a, b, a.
          cycle.emplace(std::find(path.begin(), path.end(), next), path.end());
          cycle->push_back(next);
        } else if (marks[next] == Mark::unseen) {
          visit(next);
        }
      }
    }
    path.pop_back();
    // Done folders aren't walked again, which keeps shared dependencies cheap: in the layered
    // graph of the first test, c is visited once though both a and b lead to it.
    marks[folder] = Mark::done;
  };
  for (const auto& [folder, _] : graph) {
    if (!cycle && marks[folder] == Mark::unseen) visit(folder);
  }
  return cycle;
}

std::string joined(const std::vector<std::string>& folders) {
  std::string text;
  for (const auto& folder : folders) text += (text.empty() ? "" : " -> ") + folder;
  return text;
}

TEST(IncludeGraph, FindsACycleThroughSeveralFolders) {
  const FolderGraph layered = {{"a", {"b", "c"}}, {"b", {"c"}}, {"c", {}}};
  EXPECT_EQ(find_cycle(layered), std::nullopt);
  const FolderGraph looped = {{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}};
  const auto cycle = find_cycle(looped);
  ASSERT_TRUE(cycle.has_value());
  EXPECT_EQ(joined(*cycle), "a -> b -> c -> a");
}

TEST(IncludeGraph, TheHostsFoldersHaveNoCycle) {
  const FolderGraph graph = host_folder_graph(source_root());
  // An empty or edgeless graph has no cycle either, so these two checks keep the test from passing
  // on a walk that found nothing.
  ASSERT_TRUE(graph.contains("src/lib/commands")) << "the walk found the host's folders";
  ASSERT_TRUE(graph.at("src/lib/commands").contains("src/lib/platform")) << "the walk resolves includes";
  const auto cycle = find_cycle(graph);
  EXPECT_EQ(cycle, std::nullopt) << joined(cycle.value_or(std::vector<std::string>{}));
}

TEST(IncludeGraph, OnlyThePlatformLayerCallsTheSystemDirectly) {
  // GLib, POSIX and file-name matching belong to src/lib/platform; the desktop shell is a
  // GTK program through and through.
  static const std::regex system_header(R"(^(glib|gio/|fnmatch\.h|fcntl\.h|unistd\.h|pthread\.h|sys/|windows\.h))");
  const fs::path root = source_root();
  std::vector<std::string> strays;
  for (const auto& file : host_sources(root)) {
    const std::string folder = folder_of(root, file);
    if (folder.starts_with("src/lib/platform") || folder.starts_with("src/shell")) continue;
    for (const auto& name : includes_of(file, false)) {
      // The pattern is anchored at the start of the name: `sys/stat.h` and `glib-object.h` are
      // caught, `my/sys/x.h` is not.
      if (std::regex_search(name, system_header)) strays.push_back(file.lexically_relative(root).string() + ": " + name);
    }
  }
  EXPECT_EQ(strays, std::vector<std::string>{});
}

}  // namespace
