/*
 * Turns the distance calculator's state into a fixed block of bytes and back, and works out its
 * distance and notes text. Saving encodes the state and writes the block; loading reads the file,
 * cuts it to the block's size and decodes it. Both directions share one set of field positions, so
 * a change to these changes the stored format.
 */
#include "pathwik/distance_calc_state.h"

#include <algorithm>
#include <string_view>

#include "core/amount_text.h"
#include "core/settings_file.h"

namespace pathwik {
namespace {

struct TextField {
  std::size_t offset;
  std::size_t width;
};

// The offsets follow from the widths: start fills bytes 0 to 11, end 12 to 23, the flag word 24
// and 25, label 1 26 to 56 and label 2 57 to 87, which makes 88 bytes.
constexpr TextField kStart{0, kReadingLimit + 1};
constexpr TextField kEnd{12, kReadingLimit + 1};
constexpr std::size_t kCopyFlag = 24;
constexpr TextField kLabel1{26, kLabelLimit + 1};
constexpr TextField kLabel2{57, kLabelLimit + 1};

// A text longer than its field leaves room for the terminating zero.
void Put(std::string& block, TextField field, const std::string& text) {
  const std::size_t n = std::min(text.size(), field.width - 1);
  block.replace(field.offset, n, text, 0, n);
}

std::string Get(const std::string& block, TextField field) {
  const std::string_view area(block.data() + field.offset, field.width);
  return std::string(area.substr(0, area.find('\0')));
}

}  // namespace

std::string EncodeDistanceCalc(const DistanceCalcState& state) {
  std::string block(kDistanceCalcBytes, '\0');
  Put(block, kStart, state.start);
  Put(block, kEnd, state.end);
  block[kCopyFlag] = state.copyToNotes ? 1 : 0;
  Put(block, kLabel1, state.label1);
  Put(block, kLabel2, state.label2);
  return block;
}

DistanceCalcState DecodeDistanceCalc(const std::string& bytes) {
  // Get does not check the block's length, so this test must come before the first field is read.
  if (bytes.size() < static_cast<std::size_t>(kDistanceCalcBytes)) return {};
  DistanceCalcState state;
  state.start = Get(bytes, kStart);
  state.end = Get(bytes, kEnd);
  // The flag is a 16-bit word: 1 means checked.
  state.copyToNotes = bytes[kCopyFlag] == 1 && bytes[kCopyFlag + 1] == 0;
  state.label1 = Get(bytes, kLabel1);
  state.label2 = Get(bytes, kLabel2);
  return state;
}

DistanceCalcState LoadDistanceCalc(const std::string& fileName) {
  std::string bytes;
  if (!core::ReadSettingsFile(fileName, bytes)) return {};
  // A longer file is reported as not read whole, yet its first 88 bytes are still decoded.
  core::SettingsFileReadWhole(fileName, bytes.size() == kDistanceCalcBytes);
  return DecodeDistanceCalc(bytes.substr(0, kDistanceCalcBytes));
}

bool SaveDistanceCalc(const std::string& fileName, const DistanceCalcState& state) {
  return core::WriteSettingsFile(fileName, EncodeDistanceCalc(state));
}

std::string CalculatedDistance(const DistanceCalcState& state) {
  // Readings of 100.00 and 155.50 become 10000 and 15550, and the difference 5550 comes back as
  // "55.50".
  const std::int64_t distance =
      static_cast<std::int64_t>(core::AmountToCents(state.end)) - core::AmountToCents(state.start);
  return core::CentsToAmount(distance);
}

std::string NotesCopy(const DistanceCalcState& state) {
  return state.label1 + state.start + "\r\n" + state.label2 + state.end + "\r\n";
}

}  // namespace pathwik
