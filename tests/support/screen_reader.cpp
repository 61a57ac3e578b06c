#include "tests/support/screen_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace testsupport {

namespace {

Reading Fields(std::string line) {
  if (!line.empty() && line.back() == '\n') line.pop_back();
  Reading fields;
  std::stringstream split(line);
  for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
  if (!line.empty() && line.back() == '\t') fields.emplace_back();  // an empty last field
  return fields;
}

}  // namespace

std::map<std::string, std::vector<Reading>> ReadWithScreenReader(const std::string& walk,
                                                                 const std::string& program,
                                                                 const std::string& folder) {
  // The client's complaints go to the test's standard error as they come.
  const std::string command =
      std::string(SCREEN_READER_CLIENT) + " " + walk + " " + program + " '" + folder + "'";
  std::map<std::string, std::vector<Reading>> read;
  FILE* out = ::popen(command.c_str(), "r");
  if (out == nullptr) {
    ADD_FAILURE() << "cannot run " << command;
    return read;
  }
  char buffer[4096];
  std::string all;
  while (std::fgets(buffer, sizeof buffer, out) != nullptr) {
    all += buffer;
    Reading fields = Fields(buffer);
    if (fields.empty()) continue;
    const std::string kind = fields.front();
    fields.erase(fields.begin());
    read[kind].push_back(fields);
  }
  // What the client read, for the log of a failed run.
  std::fputs(all.c_str(), stdout);
  EXPECT_EQ(::pclose(out), 0);
  EXPECT_EQ(read.count("done"), 1u);
  return read;
}

}  // namespace testsupport
