#pragma once
// The colour scheme of the book window: eighteen elements, each holding a palette index. One
// program-wide scheme is read at start-up and written when the book window is destroyed.
#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/color.h"

namespace aids {

// Elements in the order of the files, the templates and the colours dialog.
enum ColorElement : int {
  // Table of contents.
  kTocButtonText = 0,
  kTocButtonBackground = 1,
  kTocLabelsText = 2,
  kTocLabelsBackground = 3,
  kTocPages = 4,
  kTocToolBar = 5,
  kTocWindowBackground = 6,
  // Detail window.
  kDetailTopLineText = 7,
  kDetailTopLineBackground = 8,
  kDetailOtherFieldsText = 9,
  kDetailOtherFieldsBackground = 10,
  kDetailBalanceText = 11,
  kDetailBalanceBackground = 12,
  kDetailLabelsText = 13,
  kDetailLabelsBackground = 14,
  kDetailPages = 15,
  kDetailToolBar = 16,
  kDetailWindowBackground = 17,
};

constexpr int kColorElementCount = 18;
// color.lst: one 32-bit word per element.
constexpr int kColorSchemeBytes = 4 * kColorElementCount;

using ColorValues = std::array<std::uint32_t, kColorElementCount>;

// The element's name as the colours dialog lists it ("TofC - Pages").
const char* ColorElementName(int element);
// A value as the scheme may hold it: a palette index, or, for anything a damaged or foreign file
// gives outside the palette, the element's built-in value.
std::uint32_t SoundColorValue(int element, std::uint32_t value);

class ColorScheme {
 public:
  ColorScheme();  // the built-in scheme

  static const ColorValues& BuiltIn();

  std::uint32_t value(int element) const;
  void setValue(int element, std::uint32_t value);  // made sound, see SoundColorValue
  const ColorValues& values() const { return values_; }
  void setValues(const ColorValues& values);
  // The element's palette colour; an element number outside 0..17 gives black.
  platform::Color color(int element) const;

 private:
  ColorValues values_;
};

// The program-wide scheme.
ColorScheme& TheColorScheme();

// Reads the scheme from `fileName` (color.lst, color1.lst). A missing file leaves the scheme as it
// is; a short one gives white to every element whose four bytes are missing. False when the file
// did not open.
bool LoadColorScheme(const std::string& fileName);
// Writes the 72 bytes; false when the file could not be written (callers stay silent).
bool SaveColorScheme(const std::string& fileName);

}  // namespace aids
