/*
 * Reads a certificate path from the environment and, if the file loads, makes the web context
 * accept that certificate for two loopback hosts; an unset or empty variable changes nothing, and
 * a load failure is only reported.
 */
#include "shell/loopback_relay_certificate.h"

#include <cstdio>
#include <initializer_list>

namespace barnlow {

void allow_loopback_relay_certificate(WebKitWebContext* context) {
  const char* path = g_getenv(kLoopbackRelayCertVariable);
  if (path == nullptr || *path == '\0') return;
  GError* error = nullptr;
  GTlsCertificate* certificate = g_tls_certificate_new_from_file(path, &error);
  if (certificate == nullptr) {
    std::fprintf(stderr, "barnlow: no loopback relay certificate from %s: %s\n", path,
                 error != nullptr ? error->message : "unreadable");
    g_clear_error(&error);
    return;
  }
  // Exceptions are kept per host name, so the address and the name each need one.
  for (const char* host : {"127.0.0.1", "localhost"}) {
    webkit_web_context_allow_tls_certificate_for_host(context, certificate, host);
  }
  g_object_unref(certificate);
}

}  // namespace barnlow
