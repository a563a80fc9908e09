// The entry of every host test binary. Before any test runs, HOME and the XDG
// folders point into a fresh temporary folder, so no test can reach the data
// folder of the person running them. A death test's child process keeps the
// folder its parent made.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "host_support.h"

namespace {

bool is_death_test_child(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--gtest_internal_run_death_test", 31) == 0) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  namespace t = barnlow::testing;
  std::unique_ptr<t::TempFolder> root;
  t::ScopedEnv env;
  if (!is_death_test_child(argc, argv)) {
    root = std::make_unique<t::TempFolder>();
    t::point_home_at(root->path(), env);
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
