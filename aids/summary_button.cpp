/*
 * Draws one book entry as a framed row of clipped text columns and turns mouse and keys into a
 * click notice or a popup request. paint() works from a layout that is measured once and kept
 * until the columns, the colours or the size change; the pressed look and the focus need no new
 * one. A mouse press lives in pressed_ from leftDown() to leftUp(), and clearing it in between
 * cancels the click.
 */
#include "aids/summary_button.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "aids/aids_state.h"
#include "aids/help_dialog.h"
#include "platform/ui/dialog.h"
#include "platform/ui/drawing_context.h"
#include "platform/ui/window.h"

namespace aids {
namespace {

std::weak_ptr<const platform::Font>& SharedFont() {
  static std::weak_ptr<const platform::Font> font;
  return font;
}

int& LastPopupButton() {
  return TheAidsState().lastPopupButton;
}

// A button made before the book window's font falls back on a font of its own.
std::shared_ptr<const platform::Font> SubstituteFont() {
  if (auto shared = SharedFont().lock()) return shared;
  return std::make_shared<const platform::Font>(
      platform::FontRequest{"Times New Roman", 16, platform::kBoldWeight});
}

// The points of the outline of `r`, clockwise from its top-left corner.
std::vector<platform::Point> Outline(platform::Rect r) {
  std::vector<platform::Point> points;
  // Each side stops one short of the corner that the next side starts with, so no corner comes
  // twice: a 4 by 3 rectangle gives 3 + 2 + 3 + 2 = 10 points.
  for (int x = r.left; x < r.right - 1; ++x) points.push_back({x, r.top});
  for (int y = r.top; y < r.bottom - 1; ++y) points.push_back({r.right - 1, y});
  for (int x = r.right - 1; x > r.left; --x) points.push_back({x, r.bottom - 1});
  for (int y = r.bottom - 1; y > r.top; --y) points.push_back({r.left, y});
  return points;
}

}  // namespace

std::shared_ptr<const platform::Font> CreateSharedSummaryFont() {
  auto font = std::make_shared<const platform::Font>(platform::FontRequest{"MS Sans Serif", 8});
  // Only a weak pointer stays here: if nobody holds the font when a button is made, that button
  // gets one of its own.
  SharedFont() = font;
  return font;
}

SummaryButton::SummaryButton(SummaryColours colours)
    : colours_(colours), substitute_(SubstituteFont()) {}

SummaryButton::~SummaryButton() = default;

void SummaryButton::setColumns(std::optional<ColumnList> columns) {
  columns_ = std::move(columns);
  // The cells point at the texts of the old columns, so the layout must not outlive them.
  layout_.reset();
  pressed_ = false;
  refresh();
}

std::string SummaryButton::text() const {
  return columns_ && !columns_->empty() ? columns_->front().text : std::string();
}

void SummaryButton::setColours(SummaryColours colours) {
  if (colours.text == colours_.text && colours.back == colours_.back) return;
  colours_ = colours;
  // The cells carry the text colour, so they go stale although nothing moves.
  layout_.reset();
  refresh();
}

void SummaryButton::setPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  refresh();
}

std::intptr_t SummaryButton::message(int number, std::intptr_t, std::intptr_t lParam) {
  if (const SummaryColours* colours = kSetSummaryColours.valueOf(number, lParam)) {
    setColours(*colours);
  }
  return 0;
}

int SummaryButton::lastPopupButtonId() {
  return LastPopupButton();
}

void SummaryButton::refresh() {
  if (attached()) repaint();
}

void SummaryButton::paint(platform::DrawingContext& dc) {
  const platform::Size s = size();
  dc.setPen(platform::kBlack);
  dc.setBrush(colours_.back);
  dc.rectangle({0, 0, s.width, s.height});
  dc.setBackColor(colours_.back);
  dc.setOpaque(true);
  const Layout& laidOut = layout(dc);
  // A kept layout leaves the context's font alone, so the substitute is selected here as well as
  // in layout().
  if (laidOut.substituted) dc.setFont(*substitute_);
  drawColumns(dc, laidOut);
  if (laidOut.substituted) {
    dc.setNoBrush();
    dc.rectangle({1, 1, s.width - 1, s.height - 1});
  }
  drawEdges(dc);
  if (hasFocus()) drawFocusFrame(dc, laidOut.firstExtent);
}

const SummaryButton::Layout& SummaryButton::layout(platform::DrawingContext& dc) {
  const platform::Size s = size();
  if (layout_ && layout_->size == s) return *layout_;
  Layout laidOut;
  laidOut.size = s;
  const int h = s.height - 2;
  const std::string first = text();
  laidOut.firstExtent = dc.textExtent(first);
  // The starting font is given up when its text and 2 pixels fill h: at a button height of 20, h
  // is 18, so a text 16 high is substituted and one 15 high stays, with y = (18 - 15) / 2 + 1 = 2.
  laidOut.substituted = laidOut.firstExtent.height + 2 >= h;
  int y = 0;
  if (laidOut.substituted) {
    dc.setFont(*substitute_);
    laidOut.firstExtent = dc.textExtent(first);
    y = (h - laidOut.firstExtent.height) / 2;
  } else {
    y = (h - laidOut.firstExtent.height) / 2 + 1;
  }
  layOutColumns(dc, laidOut, y);
  layout_ = std::move(laidOut);
  return *layout_;
}

// Each column is clipped to its own width and never reaches the last 7 pixels of the button;
// its text starts 5 pixels inside it or ends 1 pixel before its right edge. The right-aligned
// columns hold numbers: one that does not fit keeps 5 pixels from its left edge in a narrower or
// smaller face, so that no digit is ever cut off.
void SummaryButton::layOutColumns(platform::DrawingContext& dc, Layout& laidOut, int y) {
  if (!columns_) return;
  const platform::Size s = laidOut.size;
  const int limit = s.width - 7;
  // The ascent of the font that layout() has left selected, be it the substitute.
  const int ascent = dc.metrics().ascent;
  platform::Color colour = colours_.text;
  int left = 1;
  int cx = 6;
  for (const ColumnItem& column : *columns_) {
    // A colour holds for the following columns too, until another column sets one.
    if (column.colour) colour = *column.colour;
    const int right = std::min(left + column.width, limit);
    if (right > left) {
      const int clipWidth = right - left;
      Cell cell{&column.text, {left, 1, right, s.height - 1}, {cx, y + 1}, colour, kOwnFace};
      if (!column.leftAligned) {
        int width = dc.textExtent(column.text).width;
        const int room = clipWidth - 6;
        if (width > room) cell.face = narrowFaces_.heightFitting(column.text, room);
        if (cell.face != kOwnFace) {
          const platform::Font& face = narrowFaces_.face(cell.face);
          width = face.textExtent(column.text).width;
          cell.origin.y += ascent - face.ascent();  // on the same base line
        }
        // With left 1, cx 6 and a column 40 wide, a number 20 wide starts at 6 + (40 - 20 - 6) =
        // 20 and ends at 40, one pixel before the right edge 41.
        cell.origin.x = cx + (clipWidth - width - 6);
      }
      laidOut.cells.push_back(cell);
    }
    left += column.width + 1;
    cx += column.width + 1;
  }
}

void SummaryButton::drawColumns(platform::DrawingContext& dc, const Layout& laidOut) const {
  // The cells in the painting's own face first, then each of the others in its face.
  for (bool own : {true, false}) {
    for (const Cell& cell : laidOut.cells) {
      if ((cell.face == kOwnFace) != own) continue;
      // The font is not put back, so a cell in the starting face could not be drawn correctly
      // after this.
      if (!own) dc.setFont(narrowFaces_.face(cell.face));
      dc.setTextColor(cell.colour);
      dc.textClipped(cell.clip, cell.origin, *cell.text);
    }
  }
}

// White light from the top left, grey shade at the bottom right; swapped while pressed.
void SummaryButton::drawEdges(platform::DrawingContext& dc) const {
  const platform::Size s = size();
  const int w = s.width - 2;
  const int h = s.height - 2;
  const platform::Color light = pressed_ ? platform::kGrey : platform::kWhite;
  const platform::Color shade = pressed_ ? platform::kWhite : platform::kGrey;
  dc.setPen(light);
  dc.line({1, h}, {1, 1});
  dc.line({1, 1}, {w, 1});
  dc.setPen(shade);
  dc.line({w, 1}, {w, h});
  dc.line({w, h}, {1, h});
}

void SummaryButton::drawFocusFrame(platform::DrawingContext& dc, platform::Size textSize) const {
  const platform::Size s = size();
  // The frame moves outwards for a wide first text: at a button width of 100, a text 94 wide gives
  // 2 and one 93 wide gives 4.
  const int dx = textSize.width + 4 >= s.width - 2 ? 2 : 4;
  const int dy = textSize.height + 2 >= s.height - 2 ? 2 : 3;
  const std::vector<platform::Point> points = Outline({dx, dy, s.width - dx, s.height - dy});
  // The outline has an even number of points, so the dots stay evenly spaced where it closes.
  for (std::size_t k = 0; k < points.size(); k += 2) dc.setPixel(points[k], platform::kBlack);
}

void SummaryButton::leftDown(platform::Point) {
  captureMouse();
  takeFocus();
  // After takeFocus(), because focusIn() clears the pressed look.
  setPressed(true);
}

// Leaving the button abandons the click; coming back does not press it again.
void SummaryButton::mouseMove(platform::Point where) {
  if (!hasCapture()) return;
  const platform::Size s = size();
  if (platform::Rect{0, 0, s.width, s.height}.contains(where)) return;
  releaseMouse();
  setPressed(false);
}

void SummaryButton::leftUp(platform::Point) {
  releaseMouse();
  // Already cleared if the pointer left the button, the focus went or the columns were replaced:
  // no click then.
  if (!pressed_) return;
  setPressed(false);
  notifyParent(platform::notify::Clicked);
}

void SummaryButton::doubleClick(platform::Point) {}

void SummaryButton::rightDown(platform::Point, platform::Point screen) {
  if (!popupEnabled_) {
    ShowHelp(&dialog(), helpNumber_);
    return;
  }
  // Stored before the message, which carries only the screen position: the receiver learns the
  // button from lastPopupButtonId().
  LastPopupButton() = id();
  dialog().sendMessage(core::kSummaryPopupRequest, screen.x, screen.y);
}

bool SummaryButton::key(platform::KeyStroke stroke) {
  const bool press = stroke.key == platform::key::Space || stroke.key == platform::key::Enter;
  if (!press || stroke.modifiers != platform::NoModifier) return false;
  notifyParent(platform::notify::Clicked);
  return true;
}

void SummaryButton::focusIn() {
  // Not through setPressed(), which skips the repaint when the look is unchanged: the focus frame
  // has to appear anyway.
  pressed_ = false;
  repaint();
}

void SummaryButton::focusOut() {
  pressed_ = false;
  repaint();
  releaseMouse();
}

}  // namespace aids
