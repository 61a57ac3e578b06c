/*
 * Shows lines of text in a scroll area without taking the keyboard focus. Setting the text records
 * where each line starts, measures the line widths and sets the scroll ranges; painting then draws
 * only the lines in sight from those stored values. The vertical scroll bar counts lines, the
 * horizontal one pixels. A font change discards the measurements and lays the text out again.
 */
#include "platform/qt/line_column.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace platform::qt {

namespace {
// The space between the frame and the text, as a multi-line edit leaves it.
constexpr int kMargin = 4;
constexpr int kMeasuredCharacters = 256;
}  // namespace

LineColumn::LineColumn(QWidget* parent, Qt::Alignment alignment, bool scrollBar)
    : QAbstractScrollArea(parent), alignment_(alignment & Qt::AlignHorizontal_Mask) {
  setFocusPolicy(Qt::NoFocus);
  setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  // measure() has to run before setText, which needs the advance table and the line height.
  // Setting the empty text gives the column its first line start, so later code can count on at
  // least one line.
  measure();
  setText({});
}

void LineColumn::setText(const QString& text) {
  text_ = text;
  // "ab\ncd" gives the starts 0 and 3, and a text ending in a line feed gets an empty last line.
  starts_.assign(1, 0);
  for (qsizetype at = text_.indexOf('\n'); at >= 0; at = text_.indexOf('\n', at + 1)) {
    starts_.push_back(static_cast<int>(at + 1));
  }
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  layOut();
}

void LineColumn::layOut() {
  widths_.resize(starts_.size());
  for (int k = 0; k < lineCount(); ++k) widths_[static_cast<std::size_t>(k)] = textWidth(line(k));
  widest_ = *std::max_element(widths_.begin(), widths_.end());
  updateScrollBars();
  viewport()->update();
}

// The view points into text_ and is valid only until the text is next set. The 1 taken from the
// next start leaves out the line feed.
QStringView LineColumn::line(int index) const {
  const int start = starts_[static_cast<std::size_t>(index)];
  const int end = index + 1 < lineCount() ? starts_[static_cast<std::size_t>(index) + 1] - 1
                                          : static_cast<int>(text_.size());
  return QStringView(text_).mid(start, end - start);
}

int LineColumn::textWidth(QStringView text) {
  int width = 0;
  for (QChar c : text) {
    if (c.unicode() >= kMeasuredCharacters) {
      width += fontMetrics().horizontalAdvance(c);
      continue;
    }
    // A negative entry is not measured yet; each character below the limit is measured once per
    // font.
    int& advance = advances_[c.unicode()];
    if (advance < 0) advance = fontMetrics().horizontalAdvance(c);
    width += advance;
  }
  return width;
}

void LineColumn::measure() {
  // At least 1, because updateScrollBars divides by it.
  lineHeight_ = std::max(1, fontMetrics().lineSpacing());
  advances_.assign(kMeasuredCharacters, -1);
}

void LineColumn::updateScrollBars() {
  // With a viewport 108 high and lines of 20, (108 - 8) / 20 puts 5 lines in sight, so 12 lines
  // give a range of 0 to 7.
  const int inSight = std::max(1, (viewport()->height() - 2 * kMargin) / lineHeight_);
  verticalScrollBar()->setRange(0, std::max(0, lineCount() - inSight));
  verticalScrollBar()->setPageStep(inSight);
  verticalScrollBar()->setSingleStep(1);
  const int room = viewport()->width() - 2 * kMargin;
  horizontalScrollBar()->setRange(0, std::max(0, widest_ - room));
  horizontalScrollBar()->setPageStep(std::max(1, room));
}

void LineColumn::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::Text));
  // Lines are aligned within the widest line when that exceeds the viewport, so right-aligned text
  // keeps a common edge while scrolled sideways.
  const int width = std::max(viewport()->width() - 2 * kMargin, widest_);
  const int left = kMargin - horizontalScrollBar()->value();
  const int ascent = fontMetrics().ascent();
  const int first = verticalScrollBar()->value();
  for (int k = first, y = kMargin; k < lineCount() && y < viewport()->height();
       ++k, y += lineHeight_) {
    const int room = width - widths_[static_cast<std::size_t>(k)];
    const int x = alignment_ & Qt::AlignRight     ? left + room
                  : alignment_ & Qt::AlignHCenter ? left + room / 2
                                                  : left;
    // drawText takes the baseline, hence the ascent added to the line's top.
    painter.drawText(QPoint(x, y + ascent), line(k).toString());
  }
}

void LineColumn::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollBars();
}

void LineColumn::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    // The stored advances belong to the old font and must go before layOut adds them up again.
    measure();
    layOut();
  }
}

void LineColumn::scrollContentsBy(int, int) {
  viewport()->update();
}

void LineColumn::wheelEvent(QWheelEvent* event) {
  if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
    // An ignored event goes on to the parent, so a surrounding scroll area can still use the
    // wheel.
    event->ignore();
    return;
  }
  QAbstractScrollArea::wheelEvent(event);
}

}  // namespace platform::qt
