#pragma once
// A read-only multi-line edit that is only scrolled, never typed into or clicked: a column of
// lines shown from a first line. It keeps the lines as one text and draws only the lines in
// sight, so filling it costs no more than copying the text, however many lines it holds.
#include <QAbstractScrollArea>
#include <QPointer>
#include <QRawFont>
#include <QString>
#include <vector>

namespace platform::qt {

class LineColumn : public QAbstractScrollArea {
 public:
  // Only a column with `scrollBar` is scrolled by the user (its bar or the mouse wheel).
  LineColumn(QWidget* parent, Qt::Alignment alignment, bool scrollBar);
  // The mouse wheel over this column, when it has no bar, scrolls `leader` as if over it.
  void setWheelLeader(QAbstractScrollArea* leader) { wheelLeader_ = leader; }

  // The lines, each ended by "\r\n", "\r" or "\n".
  void setText(const QString& text);
  const QString& text() const { return text_; }
  int lineCount() const { return static_cast<int>(starts_.size()); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // A character of the font's own, with its advance; glyph 0 where the font lacks it. An advance
  // below 0 marks a character not yet looked up.
  struct Glyph {
    quint32 index = 0;
    qreal advance = -1;
  };
  const Glyph& glyph(QChar c) {
    if (c.unicode() < kCachedCharacters) {
      const Glyph& g = (*glyphs_)[c.unicode()];
      if (g.advance >= 0) return g;
    }
    return lookUp(c);
  }
  const Glyph& lookUp(QChar c);
  qreal glyphsWidth(QStringView line);
  qreal textWidth(QStringView line);
  void measure();
  // The widest line and the scroll ranges, after a change of the text or the font.
  void layOut();
  void updateScrollBars();
  QStringView line(int index) const;

  Qt::Alignment alignment_;
  QPointer<QAbstractScrollArea> wheelLeader_;
  QString text_;
  std::vector<int> starts_;    // where each line starts in text_
  std::vector<int> ends_;      // and where it ends, before its line break
  std::vector<qreal> widths_;  // of each line, in pixels
  qreal widest_ = 0;
  int lineHeight_ = 1;
  static constexpr char16_t kCachedCharacters = 256;
  // The glyphs of the characters U+0000 to U+00FF, looked up when first met; every column in
  // the same font shares them for the rest of the run.
  static std::vector<Glyph>& GlyphsOf(const QFont& font);
  QRawFont rawFont_;
  std::vector<Glyph>* glyphs_ = nullptr;
  Glyph other_;
};

}  // namespace platform::qt
