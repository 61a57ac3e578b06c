// Replays the fuzzers' kept inputs: each must load without a crash (and, under the sanitizers,
// without a fault or a leak). Every loader keeps a corpus, and every corpus has its loader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "fuzz/loaders.h"

namespace fuzz {

// A loader is shown by its name.
void PrintTo(const NamedLoader& loader, std::ostream* out) {
  *out << loader.name;
}

}  // namespace fuzz

namespace {

const std::filesystem::path kCorpora = FUZZ_CORPUS_DIR;

class FuzzCorpus : public ::testing::TestWithParam<fuzz::NamedLoader> {};

TEST_P(FuzzCorpus, KeptInputsLoadCleanly) {
  const std::filesystem::path folder = kCorpora / GetParam().name;
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    SCOPED_TRACE(entry.path().string());
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    GetParam().load(bytes);
    ++replayed;
  }
  EXPECT_GT(replayed, 0) << "no input is kept for " << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Loaders, FuzzCorpus, ::testing::ValuesIn(fuzz::Loaders()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FuzzCorpusFolders, EachBelongsToALoader) {
  for (const auto& entry : std::filesystem::directory_iterator(kCorpora)) {
    EXPECT_NE(fuzz::LoaderNamed(entry.path().filename().string()), nullptr)
        << entry.path() << " is replayed by no loader";
  }
}

}  // namespace
