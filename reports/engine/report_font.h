#pragma once
// The report font: one description with the fields of the platform's logical font, kept in this
// order and these widths (its 50-byte form is what report templates store).
#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/font.h"

namespace reports {

constexpr int kFaceNameBytes = 32;
constexpr int kReportFontBytes = 50;

struct ReportFontDescription {
  std::int16_t height = 0;  // printer pixels; positive is the cell height
  std::int16_t width = 0;
  std::int16_t escapement = 0;
  std::int16_t orientation = 0;
  std::int16_t weight = platform::kNormalWeight;
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t strikeOut = 0;
  std::uint8_t charSet = 0;
  std::uint8_t outPrecision = 0;
  std::uint8_t clipPrecision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitchAndFamily = 0;
  std::array<char, kFaceNameBytes> faceName{};  // zero-terminated

  std::string face() const;
  void setFace(const std::string& face);
  friend bool operator==(const ReportFontDescription&, const ReportFontDescription&) = default;
};

// The default report font: "Times New Roman", 13 screen pixels high in printer pixels.
ReportFontDescription DefaultReportFont(int printerDpiY, int screenDpiY);

// `value` pixels at `fromDpi` expressed at `toDpi`, rounded to the nearest.
int ConvertHeight(int value, int toDpi, int fromDpi);

// The 50 bytes, little-endian; decoding always leaves a terminated face name.
std::array<std::uint8_t, kReportFontBytes> EncodeReportFont(const ReportFontDescription& font);
ReportFontDescription DecodeReportFont(const std::array<std::uint8_t, kReportFontBytes>& bytes);

// The font to draw with, changed by a line style code (0 for none).
platform::FontRequest ReportFontRequest(const ReportFontDescription& font, char styleCode = 0);

}  // namespace reports
