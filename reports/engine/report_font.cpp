/*
 * Converts the report font between its description with fixed-width fields, its stored 50 bytes
 * and the request from which a drawing font is made. Heights in the description are printer
 * pixels, so the default font's screen height is scaled by ConvertHeight when it is built.
 * Encoding and decoding walk the same fields in the same order, so a change to one needs the same
 * change to the other.
 */
#include "reports/engine/report_font.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "reports/engine/line_style.h"

namespace reports {
namespace {

constexpr int kDefaultScreenHeight = 13;
constexpr const char* kDefaultFace = "Times New Roman";
// The platform's values of the default font: TrueType only, clip by stroke, proof quality,
// variable pitch.
constexpr std::uint8_t kTrueTypeOnly = 7;
constexpr std::uint8_t kClipStroke = 2;
constexpr std::uint8_t kProofQuality = 2;
constexpr std::uint8_t kVariablePitch = 2;

void PutWord(std::uint8_t*& out, std::int16_t value) {
  // The shift works on the unsigned value, so a negative number splits cleanly: -13 is 0xFFF3 and
  // is stored as F3, then FF, whatever the byte order of the machine.
  const auto v = static_cast<std::uint16_t>(value);
  *out++ = static_cast<std::uint8_t>(v & 0xFF);
  *out++ = static_cast<std::uint8_t>(v >> 8);
}

std::int16_t GetWord(const std::uint8_t*& in) {
  const auto v = static_cast<std::uint16_t>(in[0] | (in[1] << 8));
  in += 2;
  return static_cast<std::int16_t>(v);
}

}  // namespace

std::string ReportFontDescription::face() const {
  const auto end = std::find(faceName.begin(), faceName.end(), '\0');
  return std::string(faceName.begin(), end);
}

void ReportFontDescription::setFace(const std::string& face) {
  // The whole field is cleared because all 32 bytes are encoded and compared, so remains of a
  // longer earlier name would make equal fonts differ. At most 31 bytes are copied, which keeps
  // the last one zero.
  faceName.fill('\0');
  const std::size_t n = std::min(face.size(), faceName.size() - 1);
  std::memcpy(faceName.data(), face.data(), n);
}

// Division cuts toward zero, so half the divisor is first added away from zero. With 13 pixels
// from 96 to 600 dpi, (7800 + 48) / 96 gives 81; -13 gives -81. A `fromDpi` of zero or less
// returns the value unchanged.
int ConvertHeight(int value, int toDpi, int fromDpi) {
  if (fromDpi <= 0) return value;
  const long long scaled = static_cast<long long>(value) * toDpi;
  const long long half = fromDpi / 2;
  return static_cast<int>(scaled >= 0 ? (scaled + half) / fromDpi : (scaled - half) / fromDpi);
}

ReportFontDescription DefaultReportFont(int printerDpiY, int screenDpiY) {
  ReportFontDescription font;
  font.height =
      static_cast<std::int16_t>(ConvertHeight(kDefaultScreenHeight, printerDpiY, screenDpiY));
  font.weight = platform::kNormalWeight;
  font.outPrecision = kTrueTypeOnly;
  font.clipPrecision = kClipStroke;
  font.quality = kProofQuality;
  font.pitchAndFamily = kVariablePitch;
  font.setFace(kDefaultFace);
  return font;
}

std::array<std::uint8_t, kReportFontBytes> EncodeReportFont(const ReportFontDescription& font) {
  std::array<std::uint8_t, kReportFontBytes> bytes{};
  std::uint8_t* out = bytes.data();
  for (std::int16_t w : {font.height, font.width, font.escapement, font.orientation, font.weight}) {
    PutWord(out, w);
  }
  for (std::uint8_t b :
       {font.italic, font.underline, font.strikeOut, font.charSet, font.outPrecision,
        font.clipPrecision, font.quality, font.pitchAndFamily}) {
    *out++ = b;
  }
  // Five words, eight single bytes and the 32 of the name fill the 50 bytes exactly; a new field
  // would need a larger kReportFontBytes.
  std::memcpy(out, font.faceName.data(), kFaceNameBytes);
  return bytes;
}

ReportFontDescription DecodeReportFont(const std::array<std::uint8_t, kReportFontBytes>& bytes) {
  ReportFontDescription font;
  const std::uint8_t* in = bytes.data();
  for (std::int16_t* w :
       {&font.height, &font.width, &font.escapement, &font.orientation, &font.weight}) {
    *w = GetWord(in);
  }
  for (std::uint8_t* b :
       {&font.italic, &font.underline, &font.strikeOut, &font.charSet, &font.outPrecision,
        &font.clipPrecision, &font.quality, &font.pitchAndFamily}) {
    *b = *in++;
  }
  std::memcpy(font.faceName.data(), in, kFaceNameBytes);
  // A face name without its zero byte ends before the field does.
  font.faceName.back() = '\0';
  return font;
}

platform::FontRequest ReportFontRequest(const ReportFontDescription& font, char styleCode) {
  platform::FontRequest request;
  request.face = font.face();
  request.height = std::abs(static_cast<int>(font.height));
  request.weight = font.weight > 0 ? font.weight : platform::kNormalWeight;
  request.italic = font.italic != 0;
  request.underline = font.underline != 0;
  // The code adds to what the font already has: kBold on an italic font gives bold italic. An
  // unknown code, or 0, leaves the font's own look.
  switch (styleCode) {
    case kUnderlined:
      request.underline = true;
      break;
    case kItalic:
      request.italic = true;
      break;
    case kBold:
      request.weight = platform::kBoldWeight;
      break;
    case kBoldUnderlined:
      request.weight = platform::kBoldWeight;
      request.underline = true;
      break;
    case kItalicUnderlined:
      request.italic = true;
      request.underline = true;
      break;
    default:
      break;
  }
  return request;
}

}  // namespace reports
