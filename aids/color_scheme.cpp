/*
 * Holds the palette index of each screen element and moves the whole set to and from a file.
 * Single values and whole sets both enter through setValue(), which replaces an index outside the
 * palette, so color() can look up what it finds without checking again. The file is a plain run of
 * 32-bit words in element order, with no names or count.
 */
#include "aids/color_scheme.h"

#include "aids/aids_state.h"
#include "aids/palette.h"
#include "core/object_stream.h"
#include "core/settings_file.h"

namespace aids {
namespace {

// In the order of ColorElement, as is kBuiltIn below: an element's number is the index into both,
// so a new element must take the same place in all three.
constexpr std::array<const char*, kColorElementCount> kElementNames{
    "TofC - Summary Button Text",
    "TofC - Summary Button Background",
    "TofC - Labels Text",
    "TofC - Labels Background",
    "TofC - Pages",
    "TofC - Tool Bar",
    "TofC - Window Background",
    "DW - Top Line Text",
    "DW - Top Line Background",
    "DW - Other Fields Text",
    "DW - Other Fields Background",
    "DW - Balance Text",
    "DW - Balance Background",
    "DW - Labels Text",
    "DW - Labels Background",
    "DW - Pages",
    "DW - Tool Bar",
    "DW - Window Background",
};

constexpr ColorValues kBuiltIn{15, 11, 15, 3, 1, 1, 1, 15, 2, 15, 0, 15, 3, 12, 1, 1, 1, 1};

bool IsElement(int element) {
  return element >= 0 && element < kColorElementCount;
}

}  // namespace

const char* ColorElementName(int element) {
  return IsElement(element) ? kElementNames[static_cast<std::size_t>(element)] : "";
}

// A bad value falls back to its own element's default: for element 1 that is 11. An unknown
// element has no default and gets black.
std::uint32_t SoundColorValue(int element, std::uint32_t value) {
  if (IsPaletteIndex(value)) return value;
  return IsElement(element) ? kBuiltIn[static_cast<std::size_t>(element)] : kPaletteBlack;
}

ColorScheme::ColorScheme() : values_(kBuiltIn) {}

const ColorValues& ColorScheme::BuiltIn() {
  return kBuiltIn;
}

std::uint32_t ColorScheme::value(int element) const {
  return IsElement(element) ? values_[static_cast<std::size_t>(element)] : kPaletteBlack;
}

void ColorScheme::setValue(int element, std::uint32_t value) {
  if (IsElement(element))
    values_[static_cast<std::size_t>(element)] = SoundColorValue(element, value);
}

void ColorScheme::setValues(const ColorValues& values) {
  // Going through setValue() repairs each bad value singly and keeps the good ones beside it.
  for (int e = 0; e < kColorElementCount; ++e) setValue(e, values[static_cast<std::size_t>(e)]);
}

platform::Color ColorScheme::color(int element) const {
  return PaletteColor(static_cast<int>(value(element)));
}

ColorScheme& TheColorScheme() {
  return TheAidsState().colorScheme;
}

bool LoadColorScheme(const std::string& fileName) {
  std::string bytes;
  if (!core::ReadSettingsFile(fileName, bytes)) return false;
  // Reads past the end of a short file give zeros, that is white.
  core::ObjectStream stream;
  stream.openBytes(std::move(bytes));
  ColorValues values{};
  // A 40-byte file fills elements 0 to 9 and leaves 10 to 17 at zero. The scheme itself changes
  // only after all the words are read.
  for (std::uint32_t& value : values) value = stream.readLong();
  core::SettingsFileReadWhole(fileName, stream);
  TheColorScheme().setValues(values);
  return true;
}

bool SaveColorScheme(const std::string& fileName) {
  core::ObjectStream stream;
  stream.openBytes({});
  for (std::uint32_t value : TheColorScheme().values()) stream.writeLong(value);
  return core::WriteSettingsFile(fileName, stream.bytes());
}

}  // namespace aids
