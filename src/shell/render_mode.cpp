/*
 * Turns two environment variables and the render nodes under /dev/dri into one decision, and
 * passes it on by setting WebKit's CPU drawing variable. choose_render_mode gathers the facts and
 * acts on them; the other functions work on what they are given, so the rule itself never touches
 * the environment.
 */
#include "shell/render_mode.h"

#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

namespace barnlow {
namespace {

constexpr const char* kCpuDrawing = "WEBKIT_SKIA_ENABLE_CPU_RENDERING";
constexpr const char* kSoftwareGl = "LIBGL_ALWAYS_SOFTWARE";

}  // namespace

bool should_draw_on_cpu(const RenderSetting& setting) {
  // Only the variable's presence counts, so a user's "0" is kept just as "1" is, even when
  // software GL was asked for.
  if (setting.cpu_drawing_chosen) return false;
  return setting.software_gl_asked || !setting.gpu_device;
}

bool has_gpu_render_node(const std::filesystem::path& dri_folder) {
  // The error-code overloads keep a missing or unreadable folder from throwing: the loop ends and
  // the answer is no device, which leads to CPU drawing.
  std::error_code failed;
  for (std::filesystem::directory_iterator entry(dri_folder, failed), end; !failed && entry != end;
       entry.increment(failed)) {
    const std::string name = entry->path().filename().string();
    if (name.starts_with("renderD") && ::access(entry->path().c_str(), R_OK | W_OK) == 0) return true;
  }
  return false;
}

bool asks_software_gl(const char* value) {
  if (value == nullptr) return false;
  std::string lower(value);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // Mesa's reading of a yes-or-no setting: these say no, any other value yes.
  constexpr std::array<std::string_view, 6> kNo{"", "0", "n", "no", "f", "false"};
  return std::find(kNo.begin(), kNo.end(), lower) == kNo.end();
}

void choose_render_mode() {
  const RenderSetting setting{
      .cpu_drawing_chosen = std::getenv(kCpuDrawing) != nullptr,
      .software_gl_asked = asks_software_gl(std::getenv(kSoftwareGl)),
      .gpu_device = has_gpu_render_node("/dev/dri"),
  };
  if (should_draw_on_cpu(setting)) g_setenv(kCpuDrawing, "1", FALSE);
}

}  // namespace barnlow
