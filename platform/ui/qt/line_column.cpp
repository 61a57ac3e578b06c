#include "platform/ui/qt/line_column.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/ui/qt/whole_pixels.h"

namespace platform::qt {

namespace {
// The space between the frame and the text, as a multi-line edit leaves it.
constexpr int kMargin = 4;
}  // namespace

LineColumn::LineColumn(QWidget* parent, Qt::Alignment alignment, bool scrollBar)
    : QAbstractScrollArea(parent), alignment_(alignment & Qt::AlignHorizontal_Mask) {
  setFocusPolicy(Qt::NoFocus);
  // The bar stays in place (inert while every line fits), so the column keeps its width.
  setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  measure();
  setText({});
}

void LineColumn::setText(const QString& text) {
  text_ = text;
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  layOut();
}

QStringView LineColumn::line(int index) const {
  const auto k = static_cast<std::size_t>(index);
  return QStringView(text_).mid(starts_[k], ends_[k] - starts_[k]);
}

// The characters of a column are few and recur on every line: each is looked up in the font
// once. A character beyond U+00FF is looked up where it is met.
const LineColumn::Glyph& LineColumn::lookUp(QChar c) {
  const bool cached = c.unicode() < kCachedCharacters;
  Glyph& g = cached ? (*glyphs_)[c.unicode()] : other_;
  const QList<quint32> indexes = rawFont_.glyphIndexesForString(QString(c));
  g.index = indexes.size() == 1 ? indexes.front() : 0;
  g.advance = g.index != 0 ? rawFont_.advancesForGlyphIndexes(indexes).front().x()
                           : QFontMetricsF(font()).horizontalAdvance(c);
  return g;
}

// The width of a line of the font's own glyphs, or less than 0 when a character is not one.
qreal LineColumn::glyphsWidth(QStringView line) {
  qreal width = 0;
  for (QChar c : line) {
    const Glyph& g = glyph(c);
    if (g.index == 0) return -1;
    width += g.advance;
  }
  return width;
}

qreal LineColumn::textWidth(QStringView line) {
  const qreal width = glyphsWidth(line);
  return width >= 0 ? width : QFontMetricsF(font()).horizontalAdvance(line.toString());
}

// The text is split into its lines and each line measured in one pass over its characters.
void LineColumn::layOut() {
  const auto* chars = reinterpret_cast<const char16_t*>(text_.utf16());
  const qsizetype n = text_.size();
  const auto lines = static_cast<std::size_t>(std::count(chars, chars + n, u'\n')) + 1;
  for (auto* list : {&starts_, &ends_}) {
    list->clear();
    list->reserve(lines);
  }
  widths_.clear();
  widths_.reserve(lines);
  qsizetype start = 0;
  qreal width = 0;
  bool ownGlyphs = true;
  const auto endLine = [&](qsizetype end) {
    starts_.push_back(static_cast<int>(start));
    ends_.push_back(static_cast<int>(end));
    widths_.push_back(ownGlyphs ? width : textWidth(QStringView(chars + start, end - start)));
  };
  for (qsizetype at = 0; at < n; ++at) {
    if (chars[at] == u'\r' || chars[at] == u'\n') {
      endLine(at);
      if (chars[at] == u'\r' && at + 1 < n && chars[at + 1] == u'\n') ++at;
      start = at + 1;
      width = 0;
      ownGlyphs = true;
      continue;
    }
    const Glyph& g = glyph(QChar(chars[at]));
    ownGlyphs = ownGlyphs && g.index != 0;
    width += g.advance;
  }
  endLine(n);
  widest_ = *std::max_element(widths_.begin(), widths_.end());
  updateScrollBars();
  viewport()->update();
}

void LineColumn::measure() {
  lineHeight_ = std::max(1, fontMetrics().lineSpacing());
  rawFont_ = QRawFont::fromFont(font());
  glyphs_ = &GlyphsOf(font());
}

std::vector<LineColumn::Glyph>& LineColumn::GlyphsOf(const QFont& font) {
  static std::map<QString, std::vector<Glyph>> glyphsOfFont;
  std::vector<Glyph>& glyphs = glyphsOfFont[font.key()];
  if (glyphs.empty()) glyphs.assign(kCachedCharacters, Glyph{});
  return glyphs;
}

void LineColumn::updateScrollBars() {
  const int inSight = std::max(1, (viewport()->height() - 2 * kMargin) / lineHeight_);
  verticalScrollBar()->setRange(0, std::max(0, lineCount() - inSight));
  verticalScrollBar()->setPageStep(inSight);
  verticalScrollBar()->setSingleStep(1);
  const int room = viewport()->width() - 2 * kMargin;
  horizontalScrollBar()->setRange(0, std::max(0, static_cast<int>(std::ceil(widest_)) - room));
  horizontalScrollBar()->setPageStep(std::max(1, room));
}

// The lines in sight go out as one run of glyphs; a line with a character the font lacks is
// drawn as text, so that the toolkit finds it another font.
void LineColumn::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
  const qreal width = std::max<qreal>(viewport()->width() - 2 * kMargin, widest_);
  const qreal left = kMargin - horizontalScrollBar()->value();
  const int ascent = fontMetrics().ascent();
  const bool wholePixels = DrawsAtWholePixels(painter);
  QList<quint32> indexes;
  QList<QPointF> positions;
  for (int k = verticalScrollBar()->value(), y = kMargin;
       k < lineCount() && y < viewport()->height(); ++k, y += lineHeight_) {
    const QStringView text = line(k);
    const qreal room = width - widths_[static_cast<std::size_t>(k)];
    qreal x = alignment_ & Qt::AlignRight     ? left + room
              : alignment_ & Qt::AlignHCenter ? left + room / 2
                                              : left;
    if (glyphsWidth(text) < 0) {
      painter.drawText(QPointF(x, y + ascent), text.toString());
      continue;
    }
    for (QChar c : text) {
      const Glyph& g = glyph(c);
      indexes.push_back(g.index);
      positions.push_back(QPointF(wholePixels ? std::round(x) : x, y + ascent));
      x += g.advance;
    }
  }
  if (indexes.isEmpty()) return;
  QGlyphRun run;
  run.setRawFont(rawFont_);
  run.setGlyphIndexes(indexes);
  run.setPositions(positions);
  painter.drawGlyphRun(QPointF(0, 0), run);
}

void LineColumn::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollBars();
}

void LineColumn::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    measure();
    layOut();
  }
}

void LineColumn::scrollContentsBy(int, int) {
  viewport()->update();
}

void LineColumn::wheelEvent(QWheelEvent* event) {
  if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
    if (wheelLeader_ != nullptr) {
      QCoreApplication::sendEvent(wheelLeader_->viewport(), event);
    } else {
      event->ignore();
    }
    return;
  }
  QAbstractScrollArea::wheelEvent(event);
}

}  // namespace platform::qt
