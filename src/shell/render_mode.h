#pragma once
// How WebKit draws the page's content: on the GPU through GL (its default), or on the CPU.
//
// Where GL has no GPU behind it (Mesa's software renderer: no GPU device this user may open, or
// software asked for), WebKit's GPU drawing runs on an emulated GPU. A farm of 100,000 records
// then reached the screen 1.1-1.7 s after its page was drawn, and the page's process held about
// 100 MB more than with CPU drawing, which shows it within a few hundred ms. There the program
// asks WebKit to draw on the CPU; a choice already in the environment is left as it is.

#include <filesystem>

namespace barnlow {

// What decides the drawing: the environment's own choice, and whether GL would be software.
struct RenderSetting {
  bool cpu_drawing_chosen = false;  // WEBKIT_SKIA_ENABLE_CPU_RENDERING is already set
  bool software_gl_asked = false;   // LIBGL_ALWAYS_SOFTWARE asks Mesa for its software renderer
  bool gpu_device = false;          // a GPU render node this user can open
};

// Whether the program should ask WebKit for CPU drawing.
bool should_draw_on_cpu(const RenderSetting& setting);

// Whether `dri_folder` holds a render node ("renderD…") this user can read and write.
bool has_gpu_render_node(const std::filesystem::path& dri_folder);

// Whether Mesa reads `value` of LIBGL_ALWAYS_SOFTWARE as asking for software (unset or a "no" is not).
bool asks_software_gl(const char* value);

// Reads the environment and /dev/dri and, when CPU drawing should be asked for, sets it for the
// page's processes, which take the program's environment. Call before the first web view is made.
void choose_render_mode();

}  // namespace barnlow
