// Replays the fuzzers' kept inputs: each must load without a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fuzz/loaders.h"
#include "tests/support/gtest_script.h"

namespace {

TEST(FuzzCorpus, KeptInputsLoadCleanly) {
  int replayed = 0;
  for (const char* folder : {"data_file", "collection"}) {
    std::filesystem::path path = std::filesystem::path(FUZZ_CORPUS_DIR) / folder;
    // A folder that is absent is passed over, so the test still runs where only one of the two has
    // been kept.
    if (!std::filesystem::exists(path)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::string bytes((std::istreambuf_iterator<char>(in)), {});
      if (std::string(folder) == "data_file")
        fuzz::LoadDataFileBytes(bytes);
      else
        fuzz::LoadCollectionBytes(bytes);
      ++replayed;
    }
  }
  testsupport::ReportPlatformFailuresToGTest();
  // Guards against passing without having loaded anything, as would happen if both folders were
  // missing or empty.
  EXPECT_GT(replayed, 0);
}

}  // namespace
