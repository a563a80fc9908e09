#pragma once
// One command call from the pages: a name, its argument record, the
// application's handle and an answer channel that takes exactly one answer.
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace barnlow {

class TaskRunner;

// What a command answers: a JSON value (null, a string or an array of strings) or an error text.
struct Reply {
  bool ok = true;
  nlohmann::json value;
  std::string error;

  static Reply success(nlohmann::json v = nullptr) { return {true, std::move(v), {}}; }
  static Reply failure(std::string text) { return {false, nullptr, std::move(text)}; }
};

// The answer channel. The first answer is delivered; any later one is dropped.
class Answer {
 public:
  using Sink = std::function<void(const Reply&)>;
  explicit Answer(Sink sink) : state_(std::make_shared<State>(std::move(sink))) {}

  void send(const Reply& reply) const {
    if (!state_->answered.exchange(true)) state_->sink(reply);
  }
  bool answered() const { return state_->answered.load(); }

 private:
  struct State {
    explicit State(Sink s) : sink(std::move(s)) {}
    Sink sink;
    std::atomic<bool> answered{false};
  };
  std::shared_ptr<State> state_;
};

// What the shell hands to every call; never taken from the page.
struct AppHandle {
  std::shared_ptr<TaskRunner> tasks;  // the workers of task commands
  std::shared_ptr<TaskRunner> files;  // one worker: the file commands, in call order; none runs them inline
};

struct CommandCall {
  std::string name;
  nlohmann::json args;
  AppHandle app;
  Answer answer;
};

}  // namespace barnlow
