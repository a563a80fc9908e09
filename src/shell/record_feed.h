#pragma once
// The record file, streamed to the main window's page under the program's own scheme:
// the page reads it as it arrives instead of receiving one whole copy through a command's
// answer, and the host never holds it whole. The address carries a token made for this run,
// which only the bridge in the main window's top frame is given.
#include <webkit2/webkit2.h>

#include <string>
#include <string_view>

namespace barnlow {

class RecordFeed {
 public:
  RecordFeed();

  // The page's address of the feed, "barnlow://app/.records/<token>".
  std::string address() const;

  // True for every path of the feed's folder, right token or not: none of them is a page.
  static bool claims(std::string_view path);

  // Answers a request for `path` (claimed above): the record file as it stands, read as it is
  // sent; empty when there is none; status 500 with the failure text when it can't be read;
  // 404 to anything but a GET of this run's address from the main window's own page.
  void serve(WebKitURISchemeRequest* request, std::string_view path) const;

 private:
  std::string token_;
};

}  // namespace barnlow
