/*
 * Checks how amounts and dates are read, written and typed as text, mostly from tables of
 * examples. Amounts go from text to whole cents and back to grouped text with two decimals, and
 * the different ways of reading one are compared over some 300,000 generated texts. Dates are
 * turned between the year-first stored form and the form shown, and typed dates are held to a
 * picture. The tests share no data; the clock's day, set by one of them, is cleared there again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/amount_field.h"
#include "core/amount_text.h"
#include "core/date_field.h"
#include "core/date_text.h"
#include "platform/os/clock.h"

namespace core {
namespace {

TEST(FormatAmount, Examples) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"1234.5", "1,234.50"},
      {"0.5", "0.50"},
      {"007", "7.00"},
      {"1234567.891", "1,234,567.89"},
      {"-1234.5", "-1,234.50"},
      {"1,234.50", "1,234.50"},
      {"", "0.00"},
      {".", "0.00"},
      {"12.", "12.00"},
      {"-123", "-123.00"},
      {"0", "0.00"},
      {"12a", "12.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormattedAmount(c.in), c.out) << c.in;
}

TEST(AmountToCents, ReadsCapsAndNeverOverflows) {
  struct Case {
    const char* text;
    std::int32_t cents;
  } cases[] = {
      {"abc", 0},
      {"2,000,000", 99999999},
      {"1,234.50", 123450},
      {"-5", -500},
      {"999999.99", 99999999},
      {"999999.994", 99999999},
      {"0.005", 1},
      {"-0.005", -1},
      {"0.004", 0},
      {"1.5e2", 15000},
      {"1e999999999999", 99999999},
      {"-1e999999999999", -99999999},
      {"-99999999999999999999", -99999999},
      {"1e-999999", 0},
      {"12abc", 0},
      {"", 0},
      {" 7 ", 700},
      // The plain forms as typed and stored, and their neighbours that take the general reading.
      {"1,000", 100000},
      {"+5", 500},
      {"-,5", -500},
      {",-5", -500},
      {"5-", 0},
      {"1.2,5", 125},
      {".5", 50},
      {"5.", 500},
      {".", 0},
      {",", 0},
      {"-", 0},
      {"-0.00", 0},
      {"1,000,000", 99999999},
      {"999999.999", 99999999},
      {"0000000000012.34", 1234},
      {"1.005", 101},
      {"12 km", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(AmountToCents(c.text), c.cents) << c.text;
}

// Plain texts are read in one pass, every other text the general way: both must agree on every
// text. A trailing blank sends a text the general way without changing its value.
TEST(AmountToCents, PlainTextsReadAsTheGeneralWayReadsThem) {
  const std::string alphabet = "059,.-e ";
  std::vector<std::string> texts = {"999999.99",
                                    "999999.995",
                                    "1,000,000",
                                    "-999,999.999",
                                    "0000000000001.5",
                                    "99999999999999999999.99",
                                    "1.2,5",
                                    "12.3,4",
                                    "1.999",
                                    "+5",
                                    "-,5",
                                    "0-5",
                                    "12,345,678.90",
                                    "999999999999.99",
                                    "9999999999999.99",
                                    "0,,,5.55",
                                    ",.05",
                                    "1234567.8",
                                    "999,999.99",
                                    "1,000,000.00",
                                    "00,0.05",
                                    "0,05.00",
                                    ",00.00",
                                    "0,123.45"};
  // Each round adds one of the eight characters to every text of the round before: 8, 64, 512 and
  // so on up to 262144, together 299592 texts. The empty seed is not among them; the table of the
  // test above has it.
  std::vector<std::string> shorter = {""};
  for (int length = 1; length <= 6; ++length) {
    std::vector<std::string> longer;
    for (const std::string& text : shorter) {
      for (char c : alphabet) longer.push_back(text + c);
    }
    texts.insert(texts.end(), longer.begin(), longer.end());
    // The move must follow the copy into texts, because it takes the strings out of longer.
    shorter = std::move(longer);
  }
  // ASSERT rather than EXPECT, so that a broken reading stops at its first text instead of
  // reporting thousands.
  for (const std::string& text : texts) {
    ASSERT_EQ(AmountToCents(text), AmountToCents(text + " ")) << "[" << text << "]";
    // The one-step reading must equal formatting first and reading the result, which can differ
    // from reading the text itself: 12a formats to 12.00 and so counts as 1200.
    ASSERT_EQ(FormattedAmountCents(text), AmountToCents(FormattedAmount(text) + " "))
        << "[" << text << "]";
    ASSERT_EQ(ShownAmount(text), FormattedAmount(text)) << "[" << text << "]";
  }
}

TEST(CentsToAmount, Examples) {
  EXPECT_EQ(CentsToAmount(123450), "1,234.50");
  EXPECT_EQ(CentsToAmount(-500), "-5.00");
  EXPECT_EQ(CentsToAmount(5), "0.05");
  // The whole part of -50 cents is 0, so the sign has to come from the cents and not from that
  // part.
  EXPECT_EQ(CentsToAmount(-50), "-0.50");
  EXPECT_EQ(CentsToAmount(0), "0.00");
  EXPECT_EQ(CentsToAmount(300000000000), "3,000,000,000.00");
  EXPECT_EQ(CentsToAmount(-99999999), "-999,999.99");
  EXPECT_EQ(CentsToAmount(100000), "1,000.00");
  // The magnitude of INT64_MIN does not fit in a signed 64-bit integer, so plain negation would
  // overflow.
  EXPECT_EQ(CentsToAmount(INT64_MIN), "-92,233,720,368,547,758.08");
  EXPECT_EQ(CentsToAmount(INT64_MAX), "92,233,720,368,547,758.07");
  EXPECT_EQ(AmountText(-12345).view(), "-123.45");
}

TEST(DateText, StoredAndShownForms) {
  struct Case {
    DateFormat format;
    const char* stored;
    const char* shown;
  } cases[] = {
      {DateFormat::YearMonthDay, "1998/02/01", "1998/02/01"},
      {DateFormat::MonthDayYear, "1998/02/01", "02/01/1998"},
      {DateFormat::DayMonthYear, "1998/02/01", "01/02/1998"},
      {DateFormat::MonthDayYear, "1999/12/31", "12/31/1999"},
      {DateFormat::DayMonthYear, "", ""},
  };
  // Both conversions work in place, so the second starts from what the first left and must restore
  // the stored text. An empty date stays empty and gains no slashes.
  for (const Case& c : cases) {
    std::string text = c.stored;
    StorageToDisplay(text, c.format);
    EXPECT_EQ(text, c.shown);
    DisplayToStorage(text, c.format);
    EXPECT_EQ(text, c.stored);
  }
  std::string shortText = "1998";  // moved by position; missing characters stay missing
  StorageToDisplay(shortText, DateFormat::MonthDayYear);
  EXPECT_EQ(shortText, "//1998");
}

TEST(DateText, TodayInStoredForm) {
  // A single-digit month and day show the zero padding.
  platform::testing::SetToday({2026, 3, 7});
  EXPECT_EQ(TodayText(), "2026/03/07");
  // Reached even when the check fails, since EXPECT does not leave the test; otherwise the fixed
  // day would carry over into later tests.
  platform::testing::ClearToday();
}

TEST(DateField, PictureTypingAndCheck) {
  const std::string ymd = DatePicture(DateFormat::YearMonthDay);
  EXPECT_EQ(ymd, "####/##/##");
  EXPECT_EQ(DatePicture(DateFormat::DayMonthYear), "##/##/####");
  struct Case {
    const char* typed;
    // When set, a slash that comes next in the picture is added at once, 1998 to 1998/; otherwise
    // it waits for the next digit, 19980 to 1998/0.
    bool autoFill;
    // nullopt means the input is refused: too long, a letter, or a separator other than the
    // picture's.
    std::optional<std::string> result;
  } cases[] = {
      {"1998", true, "1998/"},
      {"1998", false, "1998"},
      {"19980", false, "1998/0"},
      {"1998/02/01", true, "1998/02/01"},
      {"1998/02/011", true, std::nullopt},
      {"19a", true, std::nullopt},
      {"1998-", true, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PictureInput(ymd, c.typed, c.autoFill), c.result) << c.typed;
  EXPECT_TRUE(DateFieldValid("", ymd));
  EXPECT_TRUE(DateFieldValid("1998/02/01", ymd));
  EXPECT_FALSE(DateFieldValid("1998/02", ymd));
  EXPECT_EQ(PictureErrorText(ymd), "Input does not conform to picture:\n    ####/##/##");
}

TEST(AmountField, CharactersRangeAndReformat) {
  for (char c : std::string("0123456789+,.")) EXPECT_TRUE(IsAmountCharacter(c)) << c;
  // A minus sign cannot be typed in the field, although AmountToCents reads one.
  for (char c : std::string("-e a")) EXPECT_FALSE(IsAmountCharacter(c)) << c;
  struct Case {
    const char* text;
    bool valid;
    // An invalid text stays as typed, and so do some valid ones: 1.2.3 and 999999.5 pass the check
    // but are not reformatted.
    const char* onLeave;
  } cases[] = {
      {"", true, ""},
      {"12.5", true, "12.50"},
      {"999,999.99", true, "999,999.99"},
      {"1234567", false, "1234567"},
      {"1,000,000", false, "1,000,000"},
      {"+5", true, "5.00"},
      {"1.2.3", true, "1.2.3"},
      {"999999.5", true, "999999.5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AmountFieldValid(c.text), c.valid) << c.text;
    EXPECT_EQ(AmountFieldOnLeave(c.text), c.onLeave) << c.text;
  }
  EXPECT_EQ(AmountRangeErrorText(), "Value is not in the range 0 to 999999.");
}

}  // namespace
}  // namespace core
