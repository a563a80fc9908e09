#include <gtest/gtest.h>

#include <ostream>

#include "shell/media_permission.h"

using namespace barnlow;

namespace {

struct Case {
  const char* name;
  // Braced values are the request name, then flags for camera, microphone and screen; rows that
  // give only a name leave the flags at their defaults.
  PermissionAsk ask;
  const char* page;
  bool grant;
  // Empty when the request is granted, so a grant that also logs a line fails.
  const char* note;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failures instead
// of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

constexpr std::string_view kMedia = kUserMediaRequest;

const Case kCases[] = {
    {"camera_on_own_page", {kMedia, true, false, false}, "barnlow://app/index.html#/chores", true, ""},
    {"camera_on_own_root", {kMedia, true, false, false}, "barnlow://app/", true, ""},
    {"microphone", {kMedia, false, true, false}, "barnlow://app/index.html", false,
     "barnlow: refused the microphone for barnlow://app/index.html"},
    {"camera_with_microphone", {kMedia, true, true, false}, "barnlow://app/index.html", false,
     "barnlow: refused the camera and the microphone for barnlow://app/index.html"},
    {"screen", {kMedia, false, false, true}, "barnlow://app/index.html", false,
     "barnlow: refused the screen for barnlow://app/index.html"},
    {"camera_on_a_web_page", {kMedia, true, false, false}, "https://example.org/", false,
     "barnlow: refused the camera for https://example.org/"},
    {"camera_on_a_look_alike_host", {kMedia, true, false, false}, "barnlow://app.example/", false,
     "barnlow: refused the camera for barnlow://app.example/"},
    {"camera_on_another_host", {kMedia, true, false, false}, "barnlow://application/", false,
     "barnlow: refused the camera for barnlow://application/"},
    {"camera_with_no_page", {kMedia, true, false, false}, "", false, "barnlow: refused the camera for (no page)"},
    {"nothing_asked", {kMedia, false, false, false}, "barnlow://app/", false,
     "barnlow: refused a media device for barnlow://app/"},
    {"geolocation", {"WebKitGeolocationPermissionRequest"}, "barnlow://app/", false,
     "barnlow: refused WebKitGeolocationPermissionRequest for barnlow://app/"},
    {"device_list", {"WebKitDeviceInfoPermissionRequest"}, "barnlow://app/", false,
     "barnlow: refused WebKitDeviceInfoPermissionRequest for barnlow://app/"},
    {"unnamed", {""}, "barnlow://app/", false, "barnlow: refused an unknown request for barnlow://app/"},
};

class MediaPermission : public testing::TestWithParam<Case> {};

TEST_P(MediaPermission, Decides) {
  const Case& c = GetParam();
  const PermissionAnswer answer = decide_permission(c.ask, c.page);
  EXPECT_EQ(answer.grant, c.grant);
  EXPECT_EQ(answer.note, c.note);
}

// Row names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Requests, MediaPermission, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
