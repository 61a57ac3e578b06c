/*
 * Checks how the default report font is scaled to a printer and how a font is turned into bytes
 * and back without loss.
 */
#include "reports/engine/report_font.h"

#include <gtest/gtest.h>

#include "tests/support/hex.h"

namespace reports {
namespace {

// The height is 13 * printer dpi / screen dpi, rounded to the nearest: 300 / 96 gives 40.6 and so
// 41, 1200 / 96 gives 162.5 and so 163.
TEST(ReportFont, DefaultIsThirteenScreenPixelsInPrinterPixels) {
  const struct {
    int printerDpi;
    int screenDpi;
    int height;
  } cases[] = {{96, 96, 13}, {300, 96, 41}, {600, 96, 81}, {1200, 96, 163}, {600, 120, 65}};
  for (const auto& c : cases) {
    const ReportFontDescription font = DefaultReportFont(c.printerDpi, c.screenDpi);
    EXPECT_EQ(font.height, c.height) << c.printerDpi << "/" << c.screenDpi;
    EXPECT_EQ(font.face(), "Times New Roman");
  }
}

TEST(ReportFont, FiftyBytesInTheirOrder) {
  const auto bytes = EncodeReportFont(DefaultReportFont(300, 96));
  // 18 bytes come before the face, whose 15 characters are filled up with 17 zeros to 32.
  const std::string expected =
      testsupport::Hex("29 00 00 00 00 00 00 00 90 01 00 00 00 00 07 02 02 02") +
      std::string("Times New Roman") + std::string(17, '\0');
  EXPECT_EQ(testsupport::ToHex(std::string(bytes.begin(), bytes.end())),
            testsupport::ToHex(expected));
  EXPECT_EQ(DecodeReportFont(bytes), DefaultReportFont(300, 96));
}

}  // namespace
}  // namespace reports
