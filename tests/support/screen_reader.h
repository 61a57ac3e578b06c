#pragma once
// A screen reader's view of a running book program: tests/support/screen_reader_client.py runs the
// program under a private X server and session bus and reads it over the accessibility bus.
#include <map>
#include <string>
#include <vector>

namespace testsupport {

using Reading = std::vector<std::string>;

// Runs `walk` ("fendal" or "pathwik") of the client on `program` in `folder`: what it read, by
// kind, each line's fields after the kind. A client that did not end its walk fails the test.
std::map<std::string, std::vector<Reading>> ReadWithScreenReader(const std::string& walk,
                                                                 const std::string& program,
                                                                 const std::string& folder);

}  // namespace testsupport
