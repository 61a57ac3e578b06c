#pragma once
// The distance calculator's settings: the odometer readings, the copy choice and the two labels,
// one raw block of 88 bytes that is also the whole content of distrip.opt.
#include <array>
#include <cstdint>
#include <string>

namespace pathwik {

inline constexpr const char* kDistanceCalcFile = "distrip.opt";

constexpr int kDistanceCalcBytes = 88;
constexpr int kReadingLimit = 11;
constexpr int kLabelLimit = 30;

struct DistanceCalcState {
  std::string start;
  std::string end;
  bool copyToNotes = false;
  std::string label1;
  std::string label2;
  friend bool operator==(const DistanceCalcState&, const DistanceCalcState&) = default;
};

// The block as it is stored: each text ended by a zero byte within its field, the rest zeros.
std::string EncodeDistanceCalc(const DistanceCalcState& state);
// Reads a block within its fields: a text runs to its zero byte or to the end of its field, never
// beyond. A block shorter than 88 bytes gives the built-in state.
DistanceCalcState DecodeDistanceCalc(const std::string& bytes);

// distrip.opt: a file that is missing or short leaves the built-in state.
DistanceCalcState LoadDistanceCalc(const std::string& fileName);
// Failures are silent (false); the previous file stays when the write fails.
bool SaveDistanceCalc(const std::string& fileName, const DistanceCalcState& state);

// end − start in hundredths, as amount text ("55.50", "-150.00").
std::string CalculatedDistance(const DistanceCalcState& state);
// What the copy puts into the notes: label 1, start, CR LF, label 2, end, CR LF.
std::string NotesCopy(const DistanceCalcState& state);

}  // namespace pathwik
