#pragma once
// The reference digest: `openssl dgst -sha256 -binary | base64` of a file, as a CSP source.
#include <cstdio>
#include <string>

inline std::string openssl_csp_hash(const std::string& file) {
  std::string command = "openssl dgst -sha256 -binary '" + file + "' | base64";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buf[128];
    while (fgets(buf, sizeof buf, pipe) != nullptr) out += buf;
    pclose(pipe);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return "'sha256-" + out + "'";
}
