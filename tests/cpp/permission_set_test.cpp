/*
 * Follows a page's call from the permission tables to its answer. The catalogue's default sets are
 * expanded into a sorted list of command keys, the authority turns these into grants for one
 * window, and the dispatcher asks it before running a built-in command. The tests rebuild the
 * expansion by hand, probe the authority with near misses, send calls through the dispatcher and
 * read the recorded answers, then check the token that guards incoming messages and the text of
 * replies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "context/app_context.h"
#include "lib/bridge/bridge_message.h"
#include "lib/bridge/page_call.h"
#include "support/host_support.h"

using namespace barnlow;
using nlohmann::json;

namespace {

// The context is static, so it is built once on first use and the returned reference stays valid
// for the tests that share it.
const PermissionAuthority& authority() {
  static const AppContext ctx = build_app_context(AssetSet{});
  return ctx.permissions;
}

}  // namespace

TEST(PermissionSet, CatalogueHoldsElevenManifestsOfPairedPermissions) {
  PermissionCatalogue catalogue = build_permission_catalogue();
  EXPECT_EQ(catalogue.size(), 11u);
  std::size_t permissions = 0;
  for (const auto& [id, manifest] : catalogue) permissions += manifest.permissions.size();
  EXPECT_EQ(permissions, 364u);
  EXPECT_TRUE(catalogue.at("core").permissions.empty());
  // Core has no permissions of its own; its default set names the default sets of other
  // components, which the next test expands.
  EXPECT_EQ(catalogue.at("core").default_set.size(), 9u);
  // Permissions come in pairs: the allow- form lists the command under `allow` and leaves `deny`
  // empty, the deny- form lists it under `deny`.
  const Permission& allow = catalogue.at("core:window").permissions.at("allow-set-title");
  EXPECT_EQ(allow.allow, std::vector<std::string>{"set_title"});
  EXPECT_TRUE(allow.deny.empty());
  EXPECT_EQ(catalogue.at("core:window").permissions.at("deny-set-title").deny, std::vector<std::string>{"set_title"});
}

TEST(PermissionSet, ResolvedSetIsTheUnionOfTheDefaultSetsInByteOrder) {
  PermissionCatalogue catalogue = build_permission_catalogue();
  std::set<std::string> union_of_defaults;
  std::vector<std::string> sets = catalogue.at("core").default_set;
  sets.push_back("notification:default");
  for (const auto& set : sets) {
    // Cuts the 8 characters of `:default` off the end, so `core:window:default` becomes
    // `core:window`, the key of a manifest.
    const std::string component = set.substr(0, set.size() - std::string(":default").size());
    for (const auto& permission : catalogue.at(component).default_set) {
      // Two steps lead from a set to its commands: the default set names permissions, and a
      // permission names commands. `at` throws if a name has no entry, so a dangling reference
      // fails the test.
      for (const auto& command : catalogue.at(component).permissions.at(permission).allow) {
        union_of_defaults.insert(command_key(component, command));
      }
    }
  }
  const auto& resolved = resolved_allowed_commands();
  EXPECT_EQ(resolved.size(), 109u);
  // Order needs its own check because the comparison below goes through a std::set, which sorts
  // whatever it is given.
  EXPECT_TRUE(std::is_sorted(resolved.begin(), resolved.end()));
  EXPECT_EQ(std::set<std::string>(resolved.begin(), resolved.end()), union_of_defaults);

  const auto& allowed = authority().allowed();
  EXPECT_EQ(allowed.size(), 109u);
  for (const auto& [key, grants] : allowed) {
    ASSERT_EQ(grants.size(), 1u) << key;
    ASSERT_EQ(grants[0].windows.size(), 1u);
    EXPECT_EQ(grants[0].windows[0].text(), "main");
    // The grant is tied to the window named main; the webview list stays empty.
    EXPECT_TRUE(grants[0].webviews.empty());
  }
}

TEST(PermissionSet, AnswersByKeyWindowAndOrigin) {
  const auto& acl = authority();
  EXPECT_TRUE(acl.allows("plugin:window|title", "main", true));
  EXPECT_TRUE(acl.allows("plugin:notification|cancel", "main", true));
  EXPECT_TRUE(acl.allows("plugin:notification|batch", "main", true));
  EXPECT_FALSE(acl.allows("plugin:window|title", "other", true));
  // Same command and window as the first check, so the last argument alone causes the refusal.
  EXPECT_FALSE(acl.allows("plugin:window|title", "main", false));
  for (const char* refused : {"plugin:window|set_title", "plugin:app|exit", "plugin:webview|print",
                              "plugin:window|close", "plugin:Window|title", "plugin:window|title "}) {
    // Keys are compared exactly: a capital W or a trailing space is enough to be refused, and so
    // is a command outside the default sets.
    EXPECT_FALSE(acl.allows(refused, "main", true)) << refused;
  }
}

namespace {

struct Outcome {
  int answers = 0;
  Reply last;
};

Outcome dispatch(BuiltinCommands& builtins, const std::string& name, json args = json::object()) {
  // The callback shares ownership of the outcome, so it can still write to it if it outlives this
  // function. The returned copy holds just the answers given before the dispatcher came back.
  auto seen = std::make_shared<Outcome>();
  dispatch_page_call(authority(), builtins, "main",
                     CommandCall{name, std::move(args), AppHandle{}, Answer([seen](const Reply& r) {
                                   // Counting instead of setting a flag lets a test notice a call
                                   // that was answered twice.
                                   seen->answers++;
                                   seen->last = r;
                                 })});
  return *seen;
}

}  // namespace

TEST(PageCall, BuiltinsUnderTheSetHostCommandsBeside) {
  std::vector<DesktopNotification> shown;
  std::vector<std::string> withdrawn;
  // The services write into the two vectors by reference, so these are declared first and outlive
  // the commands.
  BuiltinCommands builtins(ShellServices{
      [] { return std::string("Barnlow Farm Manager"); },
      [&](const DesktopNotification& n) { shown.push_back(n); },
      [&](const std::string& id) { withdrawn.push_back(id); }});

  struct Case {
    std::string name;
    json args;
    bool ok;
    json value;
    std::string error;
  };
  // The order matters because the cases share one set of built-ins: notification 3 is shown, 4
  // follows by batch, then 3 is cancelled, which leaves 4 active. Two kinds of refusal differ:
  // "not allowed by ACL" comes from the permission check, while `resolve_directory` gets past it
  // and has no command behind it. A name without the plugin prefix, such as `load_log ` with its
  // stray space, is reported as not found.
  const Case cases[] = {
      {"plugin:window|title", json::object(), true, "Barnlow Farm Manager", ""},
      {"plugin:app|version", json::object(), true, barnlow::testing::version_in_file(), ""},
      {"plugin:app|identifier", json::object(), true, "com.barnlow.farm", ""},
      {"plugin:window|set_title", {{"value", "x"}}, false, nullptr, "Command plugin:window|set_title not allowed by ACL"},
      {"plugin:app|exit", json::object(), false, nullptr, "Command plugin:app|exit not allowed by ACL"},
      {"plugin:fs|read_file", json::object(), false, nullptr, "Command plugin:fs|read_file not allowed by ACL"},
      {"plugin:path|resolve_directory", json::object(), false, nullptr,
       "Command plugin:path|resolve_directory not found"},
      {"plugin:notification|is_permission_granted", json::object(), true, true, ""},
      {"plugin:notification|request_permission", json::object(), true, "granted", ""},
      {"plugin:notification|notify", {{"options", {{"id", 3}, {"title", "T"}, {"body", "<i>b</i>"}}}}, true,
       nullptr, ""},
      {"plugin:notification|batch", {{"notifications", json::array({{{"id", 4}, {"title", "U"}}})}}, true, nullptr,
       ""},
      {"plugin:notification|cancel", {{"notifications", json::array({3})}}, true, nullptr, ""},
      {"plugin:notification|notify", {{"options", {{"title", 5}}}}, false, nullptr,
       "invalid args `options` for command `notify`: title must be a text"},
      {"plugin:app|register_listener", {{"event", "x"}, {"handler", 1}}, true, nullptr, ""},
      {"load_log ", json::object(), false, nullptr, "Command load_log  not found"},
      {"append_events", json::object(), false, nullptr,
       "invalid args `lines` for command `append_events`: command append_events missing required key lines"},
  };
  for (const Case& c : cases) {
    Outcome out = dispatch(builtins, c.name, c.args);
    EXPECT_EQ(out.answers, 1) << c.name;
    EXPECT_EQ(out.last.ok, c.ok) << c.name;
    if (c.ok) EXPECT_EQ(out.last.value, c.value) << c.name;
    if (!c.ok) EXPECT_EQ(out.last.error, c.error) << c.name;
  }
  // One from `notify` and one from `batch`; the `notify` with a number for its title is refused
  // before it reaches the shell.
  ASSERT_EQ(shown.size(), 2u);
  // The page sent the number 3, and the shell receives it as text.
  EXPECT_EQ(shown[0].id, "3");
  EXPECT_EQ(shown[0].body, "<i>b</i>");
  EXPECT_EQ(withdrawn, std::vector<std::string>{"3"});
  // Number 4 is what remains after the cancel, and its missing body is reported as an empty text.
  EXPECT_EQ(dispatch(builtins, "plugin:notification|get_active").last.value,
            json::array({{{"id", "4"}, {"title", "U"}, {"body", ""}}}));
}

TEST(BridgeMessage, OnlyTheRunsTokenOpensTheEnvelope) {
  const std::string token = new_bridge_token();
  EXPECT_EQ(token.size(), 32u);
  EXPECT_NE(token, new_bridge_token());
  auto ok = parse_bridge_message(R"({"t":")" + token + R"(","n":"device_id","a":{"x":1}})", token);
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->name, "device_id");
  EXPECT_EQ(ok->args, (json{{"x", 1}}));
  // In turn: a wrong token, no token, no command name, JSON that isn't an object, and text that
  // isn't JSON.
  for (const std::string& bad :
       {std::string(R"({"t":"0000","n":"device_id","a":{}})"), std::string(R"({"n":"device_id","a":{}})"),
        R"({"t":")" + token + R"(","a":{}})", std::string("[1]"), std::string("{not json")}) {
    EXPECT_FALSE(parse_bridge_message(bad, token)) << bad;
  }
  EXPECT_FALSE(parse_bridge_message(R"({"t":"","n":"x"})", ""));
  // The JSON library keeps object keys in alphabetical order, so "error" stands before "ok" and
  // "ok" before "value"; the exact texts rely on that.
  EXPECT_EQ(reply_text(Reply::failure("bad record")), R"({"error":"bad record","ok":false})");
  EXPECT_EQ(reply_text(Reply::success(json::array({"a"}))), R"({"ok":true,"value":["a"]})");
}
