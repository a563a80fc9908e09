#pragma once
// A test's sync relay on loopback runs with a certificate the test made; the test names that one
// certificate file in BARNLOW_LOOPBACK_RELAY_CERT, and the web view accepts it on the loopback host
// alone. Every other certificate, and that one on any other host, is checked as always.
#include <webkit2/webkit2.h>

namespace barnlow {

inline constexpr const char* kLoopbackRelayCertVariable = "BARNLOW_LOOPBACK_RELAY_CERT";

void allow_loopback_relay_certificate(WebKitWebContext* context);

}  // namespace barnlow
