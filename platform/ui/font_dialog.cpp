/*
 * Lets the user choose a font, taking a request and giving one back. Under test the answer comes
 * from the script's queue and no window opens; otherwise the request becomes a Qt font, Qt's
 * dialog runs, and the choice is turned back into a request with its height in pixels.
 */
#include "platform/ui/font_dialog.h"

#include <QFontDialog>
#include <algorithm>

#include "platform/ui/printer.h"
#include "platform/ui/qt/script_state.h"
#include "platform/ui/qt/text.h"
#include "platform/ui/qt/window_impl.h"

namespace platform {

namespace {

constexpr double kPointsPerInch = 72.0;

std::optional<FontRequest> Scripted(const FontRequest& initial) {
  auto* state = testing::Script::active();
  if (state != nullptr) state->fontDialogs.push_back(initial);
  if (state == nullptr || state->fonts.empty()) {
    testing::Fail("unscripted font dialog for \"" + initial.face + "\"");
    return std::nullopt;
  }
  // Each answer serves one dialog, so a second dialog needs a second entry.
  std::optional<FontRequest> chosen = state->fonts.front();
  state->fonts.pop_front();
  return chosen;
}

}  // namespace

std::optional<FontRequest> ChooseFontDialog(Window* owner, const FontRequest& initial) {
  if (testing::UnderTest()) return Scripted(initial);
  QFont start(qt::ToQt(initial.face));
  start.setPixelSize(std::max(1, initial.height));
  start.setWeight(static_cast<QFont::Weight>(initial.weight));
  start.setItalic(initial.italic);
  start.setUnderline(initial.underline);
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, start, TopLevelOf(owner), QStringLiteral("Font"),
                                            QFontDialog::ScalableFonts);
  if (!ok) return std::nullopt;
  FontRequest request = initial;
  request.face = qt::FromQt(chosen.family());
  // A font sized in points has no positive pixel size, so its points are converted and rounded: 10
  // points at 96 dots per inch give 13.33, hence 13.
  request.height =
      chosen.pixelSize() > 0
          ? chosen.pixelSize()
          : static_cast<int>(chosen.pointSizeF() * ScreenDpiY() / kPointsPerInch + 0.5);
  request.weight = chosen.weight();
  request.italic = chosen.italic();
  request.underline = chosen.underline();
  return request;
}

}  // namespace platform
