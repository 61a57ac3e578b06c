/*
 * Turns a help text record into a dialog template by working down the page: each text's height is
 * estimated from its length, and the panel, button and dialog heights follow from the sum. The
 * finished templates go to the help registry, where ShowHelp finds them by number.
 */
#include "aids/help_text.h"

#include <algorithm>

#include "aids/help_resources.h"
#include "platform/ui/dialog.h"

namespace aids {
namespace {

// Layout in dialog units: texts of kTextWidth stacked in a panel, OK centred below.
constexpr int kWidth = 220;
constexpr int kMargin = 6;
constexpr int kTextWidth = kWidth - 4 * kMargin;
constexpr int kLineHeight = 9;
constexpr int kCharactersPerLine = 46;  // a safe estimate of what wraps into kTextWidth
constexpr int kButtonWidth = 40;
constexpr int kButtonHeight = 14;

// Rounds each newline-separated piece up to whole lines: 46 characters give 1, 47 give 2. An empty
// piece still counts as one line, so a trailing newline adds height.
int LinesOf(const std::string& text) {
  int lines = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const int length = static_cast<int>(end - start);
    lines += std::max(1, (length + kCharactersPerLine - 1) / kCharactersPerLine);
    start = end + 1;
  }
  return lines;
}

}  // namespace

platform::DialogTemplate HelpDialogTemplate(const HelpText& help, const std::string& name) {
  platform::DialogTemplate t;
  t.name = name;
  t.caption = help.caption;
  t.cx = kWidth;
  int y = 2 * kMargin;
  std::vector<platform::ControlTemplate> texts;
  for (const std::string& text : help.texts) {
    const int height = LinesOf(text) * kLineHeight;
    texts.push_back({-1, platform::ControlKind::Static, text, 2 * kMargin, y, kTextWidth, height});
    y += height + kMargin;
  }
  // The last text left a gap of kMargin in y, which serves as the panel's lower padding. One
  // single-line text gives y = 27, panel height 21, button top 33 and dialog height 53.
  const int panelHeight = y - kMargin;
  t.controls.push_back(
      {-1, platform::ControlKind::Frame, "", kMargin, kMargin, kWidth - 2 * kMargin, panelHeight});
  t.controls.insert(t.controls.end(), texts.begin(), texts.end());
  const int buttonTop = kMargin + panelHeight + kMargin;
  t.controls.push_back({platform::kOk, platform::ControlKind::DefaultButton, "OK",
                        (kWidth - kButtonWidth) / 2, buttonTop, kButtonWidth, kButtonHeight});
  t.cy = buttonTop + kButtonHeight + kMargin;
  return t;
}

void RegisterHelpTexts(const std::vector<HelpText>& texts) {
  for (const HelpText& help : texts) RegisterHelpResource(help.number, HelpDialogTemplate(help));
}

}  // namespace aids
