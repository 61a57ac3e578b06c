#pragma once
// A full book saved once in a folder of its own, and the measurements of loading and saving it
// against reading and writing its bytes raw.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "core/data_file.h"
#include "platform/testing/testing.h"

namespace bench {

using MakeRecord = core::RecordPtr (*)(std::mt19937& random);
using ComputeTotals = void (*)(core::RecordCollection& book);

// Lower-case letters, between `shortest` and `longest` of them.
std::string RandomText(std::mt19937& random, int shortest, int longest);
// A stored date between 1990 and 2019.
std::string RandomDate(std::mt19937& random);
// `entries` records made by `make`, always the same ones.
void FillWith(core::DataFile& book, MakeRecord make, int entries);

struct SavedBook {
  // Makes the folder the current directory, answers the program's messages quietly and saves the
  // book of `entries` records with their totals as DATA.dat.
  SavedBook(std::string bookKind, MakeRecord make, int entries, ComputeTotals totals);

  std::string bookKind;
  int entries;
  std::string folder;
  std::unique_ptr<platform::testing::Script> script;
  std::unique_ptr<core::DataFile> book;
  std::string bytes;
};

void MeasureRawRead(benchmark::State& state, const SavedBook& saved);
void MeasureLoad(benchmark::State& state, const SavedBook& saved);
void MeasureRawWrite(benchmark::State& state, const SavedBook& saved);
void MeasureSave(benchmark::State& state, SavedBook& saved);

}  // namespace bench
