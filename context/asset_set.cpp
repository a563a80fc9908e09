/*
 * Looks up compressed assets and unpacks them on request. A requested path goes through resolve
 * first, which applies the fallbacks and yields a stored key; get and hashes_for look for an exact
 * key and apply none. Passing "/about" to hashes_for when the page is stored as "/about.html"
 * would therefore lose that page's inline script hashes.
 */
#include "context/asset_set.h"

#include <brotli/decode.h>
#include <brotli/encode.h>

namespace barnlow {

// The whole input is handed over at once and the output is drained in blocks of up to 64 KiB. A
// decoder that still asks for input has met a truncated stream, which counts as failure like
// corrupt data.
std::optional<std::string> brotli_decompress(std::string_view compressed) {
  BrotliDecoderState* state = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
  if (state == nullptr) return std::nullopt;
  std::string out;
  size_t available_in = compressed.size();
  auto next_in = reinterpret_cast<const uint8_t*>(compressed.data());
  // This starting value makes the loop run at least once.
  BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
  uint8_t buffer[1 << 16];
  while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
    size_t available_out = sizeof buffer;
    uint8_t* next_out = buffer;
    result = BrotliDecoderDecompressStream(state, &available_in, &next_in, &available_out, &next_out,
                                           nullptr);
    // available_out now holds the unused room, so the difference is what this round produced.
    out.append(reinterpret_cast<char*>(buffer), sizeof buffer - available_out);
  }
  // Released before the result is tested, so success and failure both free the decoder.
  BrotliDecoderDestroyInstance(state);
  if (result != BROTLI_DECODER_RESULT_SUCCESS) return std::nullopt;
  return out;
}

std::string brotli_compress(std::string_view plain, int quality) {
  size_t size = BrotliEncoderMaxCompressedSize(plain.size());
  // The library reports a bound of zero when it can't express one.
  if (size == 0) size = plain.size() + 1024;
  std::string out(size, '\0');
  // size goes in as the buffer's capacity and comes back as the compressed length, which the
  // resize below relies on.
  if (!BrotliEncoderCompress(quality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, plain.size(),
                             reinterpret_cast<const uint8_t*>(plain.data()), &size,
                             reinterpret_cast<uint8_t*>(out.data()))) {
    return {};
  }
  out.resize(size);
  return out;
}

std::optional<std::string> AssetSet::get(std::string_view path) const {
  auto it = compressed.find(path);
  if (it == compressed.end()) return std::nullopt;
  return brotli_decompress(it->second);
}

std::vector<std::string> AssetSet::list() const {
  std::vector<std::string> paths;
  paths.reserve(compressed.size());
  for (const auto& [path, bytes] : compressed) paths.push_back(path);
  return paths;
}

std::vector<std::string> AssetSet::hashes_for(std::string_view page) const {
  std::vector<std::string> out;
  // An unknown page is no error: it gets the global hashes alone.
  if (auto it = page_hashes.find(page); it != page_hashes.end()) out = it->second;
  out.insert(out.end(), global_hashes.begin(), global_hashes.end());
  return out;
}

std::optional<std::string> AssetSet::resolve(std::string_view path) const {
  auto has = [this](const std::string& key) { return compressed.find(key) != compressed.end(); };
  std::string exact(path);
  if (has(exact)) return exact;
  if (has(exact + ".html")) return exact + ".html";
  // Trailing slashes are dropped so that "/docs/" finds "/docs/index.html"; "/" becomes empty and
  // finds "/index.html".
  std::string folder = exact;
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  if (has(folder + "/index.html")) return folder + "/index.html";
  // This must come before the start page fallback, or a missing manual page would be answered with
  // the start page.
  if (is_manual_path(exact)) return std::nullopt;
  if (has("/index.html")) return std::string("/index.html");
  return std::nullopt;
}

bool is_manual_path(std::string_view path) {
  if (!path.starts_with(kManualFolder)) return false;
  // "/manual" and "/manual/a" pass, "/manuals" does not. The size test comes first, so the index
  // stays within the text.
  return path.size() == kManualFolder.size() || path[kManualFolder.size()] == '/';
}

std::string content_type_for(std::string_view path) {
  struct Type {
    std::string_view ending, type;
  };
  static constexpr Type kTypes[] = {
      {".html", "text/html; charset=utf-8"}, {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"}, {".css", "text/css; charset=utf-8"},
      {".json", "application/json"}, {".txt", "text/plain; charset=utf-8"},
      {".png", "image/png"}, {".jpg", "image/jpeg"}, {".jpeg", "image/jpeg"},
      {".gif", "image/gif"}, {".webp", "image/webp"}, {".svg", "image/svg+xml"},
      {".ico", "image/x-icon"}, {".woff2", "font/woff2"}, {".woff", "font/woff"},
      {".ttf", "font/ttf"}, {".wasm", "application/wasm"}, {".pdf", "application/pdf"},
  };
  for (const Type& t : kTypes) {
    // The comparison is case-sensitive and includes the dot, so ".mjs" is not caught by ".js".
    if (path.size() >= t.ending.size() && path.substr(path.size() - t.ending.size()) == t.ending) {
      return std::string(t.type);
    }
  }
  return "application/octet-stream";
}

}  // namespace barnlow
