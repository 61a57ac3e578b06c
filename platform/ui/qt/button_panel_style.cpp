#include "platform/ui/qt/button_panel_style.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace platform::qt {

namespace {

// Narrow panels kept at most; each is a few hundred pixels, and a program uses a handful.
constexpr std::size_t kMaxNarrowPanels = 64;

// Whether Fusion draws the panel through an image of its own and sets that on the painter: the
// painter is moved or scaled at most, and the panel is not empty.
bool DrawnThroughImage(const QStyleOption& option, const QPainter& painter) {
  const int type = painter.deviceTransform().type() | painter.worldTransform().type();
  return !option.rect.isEmpty() && (type <= QTransform::TxTranslate ||
                                    painter.deviceTransform().type() == QTransform::TxScale);
}

// The pixel ratio of Fusion's panel images when it is a whole number, or 0.
int WholePixelRatio() {
  const qreal ratio = qApp->devicePixelRatio();
  return ratio == std::floor(ratio) ? static_cast<int>(ratio) : 0;
}

}  // namespace

ButtonPanelStyle::ButtonPanelStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ButtonPanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  const int ratio = WholePixelRatio();
  QImage panel;
  if (element == PE_PanelButtonCommand && button != nullptr &&
      !(button->features & QStyleOptionButton::Flat) && button->rect.width() >= kNarrowWidth &&
      ratio != 0 && DrawnThroughImage(*button, *painter)) {
    panel = widened(*button, widget, ratio);
  }
  if (panel.isNull()) {  // not one of those panels, or no memory for so large a one
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  painter->drawPixmap(button->rect.topLeft(), QPixmap::fromImage(std::move(panel)));
}

QImage ButtonPanelStyle::widened(const QStyleOptionButton& button, const QWidget* widget,
                                 int ratio) const {
  const QImage& from = narrow(button, widget, ratio);
  const int side = kSideColumns * ratio;
  const int middle = side;  // the first column after the left side
  QImage panel(button.rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  if (panel.isNull() || from.isNull()) return {};
  panel.setDevicePixelRatio(ratio);
  const int width = panel.width();
  for (int y = 0; y < panel.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(from.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(panel.scanLine(y));
    std::copy_n(in, side, out);
    std::fill(out + side, out + width - side, in[middle]);
    std::copy_n(in + from.width() - side, side, out + width - side);
  }
  return panel;
}

bool ButtonPanelStyle::NarrowPanel::drawsLike(const QStyleOptionButton& button, int atRatio) const {
  // Buttons seldom share a palette object, so their palettes are compared by content.
  return height == button.rect.height() && ratio == atRatio && state == button.state &&
         features == button.features && direction == button.direction &&
         colorGroup == button.palette.currentColorGroup() && palette == button.palette;
}

const QImage& ButtonPanelStyle::narrow(const QStyleOptionButton& button, const QWidget* widget,
                                       int ratio) const {
  for (const NarrowPanel& panel : narrowPanels_) {
    if (panel.drawsLike(button, ratio)) return panel.image;
  }
  QStyleOptionButton narrowButton = button;
  narrowButton.rect = QRect(0, 0, kNarrowWidth, button.rect.height());
  QImage image(narrowButton.rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  baseStyle()->drawPrimitive(PE_PanelButtonCommand, &narrowButton, &painter, widget);
  painter.end();
  if (narrowPanels_.size() >= kMaxNarrowPanels) narrowPanels_.clear();
  narrowPanels_.push_back({button.rect.height(), ratio, button.state, button.features,
                           button.direction, button.palette.currentColorGroup(), button.palette,
                           std::move(image)});
  return narrowPanels_.back().image;
}

}  // namespace platform::qt
