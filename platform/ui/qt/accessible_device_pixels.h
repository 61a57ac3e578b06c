#pragma once
// A screen reader's client (a magnifier that follows the focus) finds every control by its place
// in the X screen's own pixels. The toolkit works in logical pixels, which a dense screen
// multiplies by its pixel ratio (QT_SCALE_FACTOR, Xft.dpi), and its accessible objects give their
// places in them; so every accessible object of the programs gives its place in screen pixels:
// the programs' own through AccessibleWidgetInDevicePixels and ToDevicePixels, the toolkit's own
// through the stand-in that ToolkitWidgetInDevicePixels makes for each of them.
#include <QAccessibleWidget>
#include <QPoint>
#include <QRect>

namespace platform::qt {

// A place on the screen of `on`, from the toolkit's logical pixels into the screen's own and back.
// A null rectangle stays null.
QRect ToDevicePixels(const QRect& logical, const QWidget* on);
QPoint ToLogicalPixels(const QPoint& device, const QWidget* on);

// The base of the accessible objects that the programs make for their own widgets.
class AccessibleWidgetInDevicePixels : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;
  QRect rect() const override { return ToDevicePixels(logicalRect(), widget()); }

 protected:
  QRect logicalRect() const { return QAccessibleWidget::rect(); }
};

// The toolkit's own accessible object of a widget, with every place it gives (its own, its
// characters', those of its children that are no widgets) in screen pixels, and every other
// answer its own. Null for an object that is no widget, and while the toolkit's own is made.
QAccessibleInterface* ToolkitWidgetInDevicePixels(QObject* object);

}  // namespace platform::qt
