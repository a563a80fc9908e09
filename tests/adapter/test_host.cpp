// A loopback HTTP endpoint around the real command layer, for browser tests.
// POST /invoke with {"name": ..., "args": {...}} answers {"ok": true, "value": ...}
// or {"ok": false, "error": "..."}; names the host does not handle get the
// shell's not-found text. Prints "listening <port>" once ready.
//
// Usage: barnlow_test_host <data-home>   (sets XDG_DATA_HOME to it)
#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "lib/commands/handle_invoke.h"
#include "lib/setup/setup_step.h"
#include "lib/task_runner.h"

using nlohmann::json;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <data-home>\n", argv[0]);
    return 2;
  }
  setenv("XDG_DATA_HOME", argv[1], 1);
  auto tasks = std::make_shared<barnlow::TaskRunner>(2);
  auto files = std::make_shared<barnlow::TaskRunner>(1);
  // The window thread runs one inline command at a time.
  std::mutex window_thread;

  // The program's setup step (log folder, banner, backups, watchdog), as at start-up.
  // Tasks posted to the "window thread" run under its lock.
  barnlow::setup_step(barnlow::SetupEnv{[&window_thread](std::function<void()> task) {
    std::thread([&window_thread, task = std::move(task)] {
      std::lock_guard lock(window_thread);
      task();
    }).detach();
  }, barnlow::diag::Clock::system(), files});

  httplib::Server server;
  // Answers go out whole at once, not a body held back until its head is acknowledged.
  server.set_tcp_nodelay(true);
  server.Post("/invoke", [&](const httplib::Request& req, httplib::Response& res) {
    json call = json::parse(req.body, nullptr, false);
    if (!call.is_object() || !call.contains("name") || !call["name"].is_string()) {
      res.status = 400;
      return;
    }
    auto reply = std::make_shared<std::promise<barnlow::Reply>>();
    auto answered = reply->get_future();
    std::string name = call["name"].get<std::string>();
    bool handled;
    {
      std::lock_guard lock(window_thread);
      handled = barnlow::handle_invoke(barnlow::CommandCall{
          name, call.value("args", json::object()), barnlow::AppHandle{tasks, files},
          barnlow::Answer([reply](const barnlow::Reply& r) { reply->set_value(r); })});
    }
    json out;
    if (!handled) {
      out = {{"ok", false}, {"error", barnlow::command_not_found_text(name)}};
    } else {
      barnlow::Reply r = answered.get();
      out = r.ok ? json{{"ok", true}, {"value", r.value}} : json{{"ok", false}, {"error", r.error}};
    }
    res.set_content(out.dump(), "application/json");
  });
  server.Post("/quit", [&](const httplib::Request&, httplib::Response&) { server.stop(); });

  int port = server.bind_to_any_port("127.0.0.1");
  if (port <= 0) return 1;
  std::printf("listening %d\n", port);
  std::fflush(stdout);
  server.listen_after_bind();
  return 0;
}
