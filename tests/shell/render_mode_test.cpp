/*
 * Tests the choice between CPU and GL drawing in three parts: finding a usable render node in a
 * folder, combining that with the environment's settings, and reading the software GL switch. The
 * folder tests use a temporary directory in place of the real device folder.
 */
#include "shell/render_mode.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace barnlow {
namespace {

namespace fs = std::filesystem;

// Gives each test a fresh folder and removes it afterwards, so nodes made by one test can't affect
// another.
struct DriFolder : ::testing::Test {
  fs::path folder;
  void SetUp() override {
    // mkdtemp overwrites the X characters in place, so this must be a writable array.
    char name[] = "/tmp/barnlow-dri-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    folder = name;
  }
  void TearDown() override { fs::remove_all(folder); }
  // Makes a plain empty file, so the check under test must go by name and access, not by device
  // type.
  void node(const char* name) { std::ofstream(folder / name) << ""; }
};

TEST_F(DriFolder, OnlyARenderNodeTheUserCanOpenCountsAsAGpu) {
  EXPECT_FALSE(has_gpu_render_node(folder / "missing"));
  EXPECT_FALSE(has_gpu_render_node(folder));
  node("card0");
  node("by-path");
  EXPECT_FALSE(has_gpu_render_node(folder)) << "a display node alone draws nothing for WebKit";
  node("renderD128");
  EXPECT_TRUE(has_gpu_render_node(folder));
  // Root opens any node; another user needs the node's group.
  if (::geteuid() != 0) {
    ::chmod((folder / "renderD128").c_str(), 0);
    // Mode 0 shuts out even the file's owner, so a node that exists but can't be opened doesn't
    // count.
    EXPECT_FALSE(has_gpu_render_node(folder));
  }
}

TEST(RenderMode, CpuDrawingWhereGlWouldBeSoftwareUnlessTheEnvironmentChose) {
  struct Case {
    RenderSetting setting;
    bool cpu;
  };
  // A missing GPU or a request for software GL each leads to CPU drawing, but cpu_drawing_chosen
  // overrides both, as the last row shows.
  const Case cases[] = {
      {{.cpu_drawing_chosen = false, .software_gl_asked = false, .gpu_device = true}, false},
      {{.cpu_drawing_chosen = false, .software_gl_asked = false, .gpu_device = false}, true},
      {{.cpu_drawing_chosen = false, .software_gl_asked = true, .gpu_device = true}, true},
      {{.cpu_drawing_chosen = true, .software_gl_asked = true, .gpu_device = false}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(should_draw_on_cpu(c.setting), c.cpu)
        << c.setting.cpu_drawing_chosen << c.setting.software_gl_asked << c.setting.gpu_device;
  }
}

TEST(RenderMode, SoftwareGlIsAskedAsMesaReadsTheSwitch) {
  for (const char* yes : {"1", "true", "TRUE", "yes", "y", "on"}) EXPECT_TRUE(asks_software_gl(yes)) << yes;
  for (const char* no : {"", "0", "n", "No", "f", "FALSE"}) EXPECT_FALSE(asks_software_gl(no)) << no;
  // getenv returns null for an unset variable, which must read as not asked.
  EXPECT_FALSE(asks_software_gl(nullptr));
}

}  // namespace
}  // namespace barnlow
