#pragma once
// The baselines the benchmarks measure against: a file read and written raw in blocks of the
// stream's buffer size, and the toolkit's start of an empty dialog; and the way a start is
// measured, in a fresh child process each time.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace bench {

// Reads `name` whole, 2048 bytes at a time; the bytes read.
std::size_t RawRead(const std::string& name);
// Writes `bytes` to `name` 2048 bytes at a time, then renames it to `renamed`.
void RawWrite(const std::string& name, const std::string& bytes, const std::string& renamed);

// Runs `start` in a child process once an iteration; the child must end with status 0.
void RunInChild(benchmark::State& state, const std::function<void()>& start);
// The application object and an empty dialog of `cx` × `cy` dialog units in a frame, shown.
void StartEmptyDialog(int cx, int cy);

}  // namespace bench
