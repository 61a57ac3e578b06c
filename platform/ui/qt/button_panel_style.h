#pragma once
// The programs' look: the toolkit's Fusion style, whose command button panels are put together
// from one narrow panel per height and state instead of being drawn anew for every button size.
//
// A Fusion panel is a vertical gradient inside a rounded frame, drawn into an image of the
// button's size that is then set on the button. All of its rounding lies in the first and last
// few columns; every column between them is alike. So the narrow panel's side columns and one of
// its middle columns, repeated, give the very image that Fusion would draw at the full width,
// which is then set on the button the way Fusion sets its own. Where Fusion would not draw
// through such an image (a turned painter, a fractional pixel ratio, a flat or very narrow
// button), Fusion draws the panel itself.
#include <QImage>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>
#include <vector>

namespace platform::qt {

class ButtonPanelStyle : public QProxyStyle {
 public:
  // Columns taken from each side of the narrow panel: its corners, frame and inner line lie
  // within them.
  static constexpr int kSideColumns = 5;
  // The narrow panel: both sides and one middle column.
  static constexpr int kNarrowWidth = 2 * kSideColumns + 1;

  ButtonPanelStyle();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

 private:
  // A narrow panel and what its pixels depend on.
  struct NarrowPanel {
    int height;
    int ratio;
    QStyle::State state;
    QStyleOptionButton::ButtonFeatures features;
    Qt::LayoutDirection direction;
    QPalette::ColorGroup colorGroup;
    QPalette palette;
    QImage image;
    bool drawsLike(const QStyleOptionButton& button, int ratio) const;
  };

  // The panel of `button`, as Fusion would draw it at `ratio`, from the narrow panel.
  QImage widened(const QStyleOptionButton& button, const QWidget* widget, int ratio) const;
  const QImage& narrow(const QStyleOptionButton& button, const QWidget* widget, int ratio) const;

  // Few: a program's buttons share a handful of heights, states and palettes.
  mutable std::vector<NarrowPanel> narrowPanels_;
};

}  // namespace platform::qt
