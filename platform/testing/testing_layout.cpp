// Where the controls of a dialog lie and whether their texts fit, for tests of the layout at
// every screen density.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <cmath>

#include "platform/testing/testing.h"
#include "platform/ui/dialog.h"
#include "platform/ui/qt/control_widgets.h"
#include "platform/ui/qt/dialog_controls.h"
#include "platform/ui/qt/text.h"

namespace platform::testing {
namespace {

// A label wraps at its words: the wrapped text is no wider and no taller than the label's inside.
bool LabelFits(const QLabel& label) {
  if (label.text().isEmpty()) return true;
  const QRect inside = label.contentsRect();
  // Wrapping breaks only between words, so one long word can exceed the width while too many lines
  // exceed the height. If a line takes 13 pixels, an inside height of 26 holds two lines; a third
  // needs 39.
  const QRect needed = label.fontMetrics().boundingRect(
      inside, static_cast<int>(label.alignment()) | Qt::TextWordWrap, label.text());
  return needed.width() <= inside.width() && needed.height() <= inside.height();
}

// The indicator of a check box or radio button comes before its text.
bool IndicatorButtonFits(const QAbstractButton& b, QStyle::PixelMetric indicator) {
  const QStyle& style = *b.style();
  // Everything left of the text. An indicator of 13, a spacing of 6 and a text of 50 need 69
  // pixels, so a width of 69 fits and 68 does not.
  const int label = style.pixelMetric(indicator, nullptr, &b) +
                    style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &b);
  const QFontMetrics metrics = b.fontMetrics();
  return label + metrics.horizontalAdvance(qt::StripMnemonic(b.text())) <= b.width() &&
         metrics.height() <= b.height();
}

bool PushButtonFits(const QAbstractButton& b) {
  const QFontMetrics metrics = b.fontMetrics();
  // The margins are added once, so the constant has to cover both sides together.
  return metrics.horizontalAdvance(qt::StripMnemonic(b.text())) + qt::kButtonLabelMargins <=
             b.width() &&
         metrics.height() <= b.height();
}

// An edit scrolls its text, but its line shows whole: the font's height within its frame.
bool LineFits(const QWidget& w) {
  // The frame takes its width at the top and at the bottom: a height of 20 with a frame of 2
  // leaves 16 for the font.
  const int frame = w.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &w);
  return w.fontMetrics().height() <= w.height() - 2 * frame;
}

bool TextFits(const QWidget& w) {
  if (const auto* label = qobject_cast<const QLabel*>(&w)) return LabelFits(*label);
  if (const auto* box = qobject_cast<const QCheckBox*>(&w))
    return IndicatorButtonFits(*box, QStyle::PM_IndicatorWidth);
  if (const auto* radio = qobject_cast<const QRadioButton*>(&w))
    return IndicatorButtonFits(*radio, QStyle::PM_ExclusiveIndicatorWidth);
  // Check boxes and radio buttons are abstract buttons too, so they must be tested above, or their
  // indicators would be left out.
  if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) return PushButtonFits(*button);
  if (qobject_cast<const QLineEdit*>(&w) != nullptr ||
      qobject_cast<const QComboBox*>(&w) != nullptr)
    return LineFits(w);
  if (const auto* group = qobject_cast<const QGroupBox*>(&w))
    return group->fontMetrics().horizontalAdvance(group->title()) <= group->width();
  // Any other kind of widget counts as fitting.
  return true;
}

// Gives the text as the widget holds it, mnemonic marks included; for edits and combo boxes that
// is the current content. Other kinds give an empty string.
QString TextOf(const QWidget& w) {
  if (const auto* label = qobject_cast<const QLabel*>(&w)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) return button->text();
  if (const auto* edit = qobject_cast<const QLineEdit*>(&w)) return edit->text();
  if (const auto* combo = qobject_cast<const QComboBox*>(&w)) return combo->currentText();
  if (const auto* group = qobject_cast<const QGroupBox*>(&w)) return group->title();
  return {};
}

// Halves round away from zero: 5 layout pixels at a ratio of 1.5 are 7.5, which gives 8.
int DevicePixels(int layoutPixels, double ratio) {
  return static_cast<int>(std::lround(layoutPixels * ratio));
}

}  // namespace

std::vector<ControlPlace> ControlPlaces(Dialog& dialog) {
  std::vector<ControlPlace> places;
  const Dialog::Controls& c = dialog.controls();
  // Without a dialog widget there is nothing to map positions to, so the list is empty.
  if (!c.widget) return places;
  for (const Dialog::Controls::Control& control : c.list) {
    const QWidget& w = *control.widget;
    const double ratio = w.devicePixelRatioF();
    const QPoint at = w.mapTo(c.widget.data(), QPoint(0, 0));
    // Both corners are scaled, not the size, so controls that touch in the layout still touch on
    // the screen. At 1.5, a control at 5 with width 5 runs from 8 to 15, where its neighbour at 10
    // begins; a scaled width of 8 would end at 16 and overlap it.
    const Rect pixels{DevicePixels(at.x(), ratio), DevicePixels(at.y(), ratio),
                      DevicePixels(at.x() + w.width(), ratio),
                      DevicePixels(at.y() + w.height(), ratio)};
    places.push_back({control.id, qt::FromQt(TextOf(w)), pixels, TextFits(w)});
  }
  return places;
}

}  // namespace platform::testing
