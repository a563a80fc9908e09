/*
 * Takes a command call through its stages: look the name up in the table, decode the JSON
 * arguments, run the command inline or on a task runner, and send one answer. Calls are built with
 * an Answer that records what arrives, so a test can check both the reply and how often it came.
 * Tests that involve a runner wait on a future before they read the record. The last tests check
 * the answer channel and the task runner by themselves.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <optional>

#include "lib/commands/command_table.h"
#include "lib/commands/handle_invoke.h"
#include "lib/task_runner.h"
#include "support/host_support.h"

using namespace barnlow;
using namespace barnlow::testing;
using nlohmann::json;

namespace {

// Shared between the test and the answer callback, because the call itself is moved into
// handle_invoke and the test still has to read the result afterwards.
struct Captured {
  int count = 0;
  Reply last;
};

// Without a runner the handle holds a null pointer, which is enough for calls that end before a
// task is started: unknown names and argument errors.
CommandCall make_call(std::string name, json args, std::shared_ptr<Captured> seen,
                      std::shared_ptr<TaskRunner> tasks = nullptr) {
  return CommandCall{std::move(name), std::move(args), AppHandle{std::move(tasks)},
                     Answer([seen](const Reply& r) {
                       seen->count++;
                       seen->last = r;
                     })};
}

// Runs only the lookup and the decoding, so no command is executed. The name must be in the table,
// since its entry supplies the argument list. An empty result means the arguments were accepted.
std::optional<std::string> decode_error(const char* name, const json& args) {
  const CommandEntry* entry = find_command(name);
  EXPECT_NE(entry, nullptr) << name;
  return decode_arguments(entry->name, args, entry->args).error;
}

}  // namespace

TEST(CommandTable, HoldsTheSeventeenCommands) {
  EXPECT_EQ(command_table().size(), 17u);
  for (const auto& entry : command_table()) {
    // The bounds match the shortest and longest names: "open_tel" has 8 characters and
    // "append_events" has 13. A new command outside that range has to change these two lines.
    EXPECT_GE(entry.name.size(), 8u);
    EXPECT_LE(entry.name.size(), 13u);
    // Exactly one of the two entry points is set: the two null tests differ only when one pointer
    // is null and the other is not.
    EXPECT_NE(entry.run_inline == nullptr, entry.run_task == nullptr) << entry.name;
  }
}

TEST(CommandLayer, UnknownNamesAreNotHandled) {
  // Some of these fall outside the 8 to 13 characters of real names, but "Append_events",
  // "load_logs" and "diag_read\n" fall inside, so length alone can't reject them. Case and
  // trailing characters count.
  for (const char* name : {"Append_events", "append_events ", "APPEND_EVENTS", "load", "", "plugin:app|version",
                           "load_logs", "diag_read\n"}) {
    auto seen = std::make_shared<Captured>();
    EXPECT_FALSE(handle_invoke(make_call(name, json::object(), seen))) << name;
    // An unhandled call gets no answer here; the false return leaves that to the caller.
    EXPECT_EQ(seen->count, 0) << name;
  }
  // The name is quoted unchanged, so its trailing space and the one in the text make two.
  EXPECT_EQ(command_not_found_text("append_events "), "Command append_events  not found");
}

// Expected texts are compared whole, so the wording is part of the contract. Arguments are checked
// in order and the first bad one is reported: show_and_mail with no keys names `path`, and names
// `mailto` once `path` is there. Unknown keys are ignored, which makes "Lines" just another extra
// key beside "lines". The `preview` flag may be missing or null, but a value of another type is
// refused. A command that needs no arguments accepts null in place of an object.
TEST(CommandLayer, ArgumentErrorTable) {
  struct Case {
    const char* command;
    json args;
    std::optional<std::string> error;
  };
  const Case cases[] = {
      {"append_events", json::object(),
       "invalid args `lines` for command `append_events`: command append_events missing required key lines"},
      {"append_events", json{{"lines", nullptr}},
       "invalid args `lines` for command `append_events`: invalid type: null, expected a sequence"},
      {"append_events", json{{"lines", json::array({"{}", 3})}},
       "invalid args `lines` for command `append_events`: invalid type: integer `3`, expected a string"},
      {"append_events", json{{"lines", json::array()}, {"extra", 1}, {"Lines", false}}, std::nullopt},
      {"open_tel", json{{"number", 5551234}},
       "invalid args `number` for command `open_tel`: invalid type: integer `5551234`, expected a string"},
      {"open_link", json{{"url", 1.5}},
       "invalid args `url` for command `open_link`: invalid type: floating point `1.5`, expected a string"},
      {"delete_photo", json{{"id", "p1"}, {"preview", nullptr}}, std::nullopt},
      {"delete_photo", json{{"id", "p1"}}, std::nullopt},
      {"delete_photo", json{{"id", "p1"}, {"preview", "yes"}},
       "invalid args `preview` for command `delete_photo`: invalid type: string \"yes\", expected a boolean"},
      {"show_and_mail", json::object(),
       "invalid args `path` for command `show_and_mail`: command show_and_mail missing required key path"},
      {"show_and_mail", json{{"path", "/x"}},
       "invalid args `mailto` for command `show_and_mail`: command show_and_mail missing required key mailto"},
      {"export_files", json{{"folder", "x"}, {"files", json{{"a.csv", 1}}}},
       "invalid args `files` for command `export_files`: invalid type: integer `1`, expected a string"},
      {"export_files", json{{"folder", "x"}, {"files", json::array()}},
       "invalid args `files` for command `export_files`: invalid type: sequence, expected a map"},
      {"diag_log", json{{"text", json::object()}},
       "invalid args `text` for command `diag_log`: invalid type: map, expected a string"},
      {"load_log", nullptr, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decode_error(c.command, c.args), c.error) << c.command << " " << c.args.dump();
  }
}

// Decoding neither trims nor cleans: the spaces around the folder name survive. Making it fit for
// a file system is left to the export.
TEST(CommandLayer, DecodedValuesAreKeptExactly) {
  const CommandEntry* entry = find_command("export_files");
  auto decoded = decode_arguments(entry->name,
                                  json{{"folder", "  Name \u00e9 "}, {"files", {{"b.txt", ""}, {"a.csv", "x"}}},
                                       {"photos", false}},
                                  entry->args);
  ASSERT_FALSE(decoded.error);
  EXPECT_EQ(decoded.args.text("folder"), "  Name \u00e9 ");
  EXPECT_EQ(decoded.args.map("files").size(), 2u);
  EXPECT_EQ(decoded.args.flag("photos"), std::optional<bool>(false));
}

TEST(CommandLayer, ArgumentErrorsAnswerOnceAndSkipTheCommand) {
  auto seen = std::make_shared<Captured>();
  // True means the call was recognised, even though it failed. The call has no runner and the
  // count is read at once, so the answer has to arrive before handle_invoke returns.
  EXPECT_TRUE(handle_invoke(make_call("append_events", json::object(), seen)));
  EXPECT_EQ(seen->count, 1);
  EXPECT_FALSE(seen->last.ok);
  EXPECT_EQ(seen->last.error,
            "invalid args `lines` for command `append_events`: command append_events missing required key lines");
}

// Each command gets an empty object, so those with required keys answer with an argument error and
// the rest really run. Either way the answer must come, whether from this thread or from a runner.
TEST(CommandLayer, EveryRecognisedCallIsAnsweredExactlyOnce) {
  auto tasks = std::make_shared<TaskRunner>(2);
  auto files = std::make_shared<TaskRunner>(1);
  for (const auto& entry : command_table()) {
    std::promise<void> done;
    auto fut = done.get_future();
    auto seen = std::make_shared<Captured>();
    CommandCall call{std::string(entry.name), json::object(), AppHandle{tasks, files}, Answer([&done, seen](const Reply& r) {
                       seen->count++;
                       seen->last = r;
                       // Set last, so that the count and the reply are complete before the waiting
                       // thread reads them.
                       done.set_value();
                     })};
    EXPECT_TRUE(handle_invoke(std::move(call))) << entry.name;
    ASSERT_EQ(fut.wait_for(std::chrono::seconds(10)), std::future_status::ready) << entry.name;
    EXPECT_EQ(seen->count, 1) << entry.name;
  }
}

TEST(CommandLayer, FileCommandsLeaveTheCallerAndAnswerInCallOrder) {
  TempHome home;
  // One worker means the tasks run one after another in the order they were queued, which the
  // final check relies on.
  auto files = std::make_shared<TaskRunner>(1);
  std::promise<void> release;
  // Holds that worker until the promise is set. Nothing queued behind it can start, so the
  // zero-second waits below give the same result on a fast or a slow machine.
  files->spawn([gate = release.get_future().share()] { gate.wait(); });  // the queue is busy

  std::vector<std::future<Reply>> answers;
  for (int i = 0; i < 5; ++i) {
    answers.push_back(start("append_events", {{"lines", json::array({std::to_string(i)})}}, {nullptr, files}));
  }
  answers.push_back(start("load_log", json::object(), {nullptr, files}));
  // The caller (the window thread) got its hands back before any file was touched.
  for (auto& answer : answers) EXPECT_EQ(answer.wait_for(std::chrono::seconds(0)), std::future_status::timeout);

  release.set_value();
  for (auto& answer : answers) ASSERT_EQ(answer.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  // The read was queued after five appends, so it has to see all five lines, in call order.
  EXPECT_EQ(answers.back().get().value, "0\n1\n2\n3\n4\n");
}

TEST(AnswerChannel, DeliversOnlyTheFirstAnswer) {
  int count = 0;
  Answer answer([&](const Reply&) { count++; });
  answer.send(Reply::success());
  answer.send(Reply::failure("again"));
  EXPECT_EQ(count, 1);
  EXPECT_TRUE(answer.answered());
}

// The task owns a reference to the runner that executes it. If the block's pointer is already
// gone, keep.reset() destroys the runner on its own worker thread, where a plain join would be a
// thread waiting for itself. The lambda is mutable because reset changes the captured pointer.
TEST(TaskRunner, MayBeReleasedByItsOwnTask) {
  std::promise<void> done;
  auto fut = done.get_future();
  {
    auto tasks = std::make_shared<TaskRunner>(1);
    tasks->spawn([keep = tasks, &done]() mutable {
      keep.reset();
      done.set_value();
    });
  }
  ASSERT_EQ(fut.wait_for(std::chrono::seconds(5)), std::future_status::ready);
}
