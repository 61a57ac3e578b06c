#pragma once
// The summary button: a push button of the table of contents that draws one book entry as a row
// of columns on a raised face. A left click sends the button's id to its dialog; a right click
// asks the dialog for the entry's popup menu (core::kSummaryPopupRequest) or shows the button's
// help.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "aids/book_messages.h"
#include "aids/column_item.h"
#include "aids/narrow_face.h"
#include "core/toc_button.h"
#include "platform/ui/custom_control.h"
#include "platform/ui/font.h"
#include "platform/ui/value_message.h"

namespace aids {

struct SummaryColours {
  platform::Color text;
  platform::Color back;
};

// Sets a button's colours. (The popup request, core::kSummaryPopupRequest, asks the page for the
// popup menu of button lastPopupButtonId().)
constexpr platform::ValueMessage<SummaryColours> kSetSummaryColours{platform::kFirstUserMessage +
                                                                    8};  // 1032

// The font that every summary button falls back on when the dialog font does not fit: the book
// window creates it before its buttons and keeps it while they live.
std::shared_ptr<const platform::Font> CreateSharedSummaryFont();

class SummaryButton : public platform::CustomControl {
 public:
  static constexpr int kHelpNumber = core::kFirstSummaryButton;

  explicit SummaryButton(SummaryColours colours = {platform::kBlack, platform::kLightGrey});
  ~SummaryButton() override;

  // Replaces the columns (none: an empty button), clears the pressed look and repaints.
  void setColumns(std::optional<ColumnList> columns);
  const std::optional<ColumnList>& columns() const { return columns_; }
  // The first column's text; empty when the button shows nothing.
  std::string text() const;

  // Repaints only when a colour changed.
  void setColours(SummaryColours colours);
  SummaryColours colours() const { return colours_; }

  void setPressed(bool pressed);
  bool isPressed() const { return pressed_; }

  // Off: a right click shows help dialog helpNumber() instead of asking for the popup.
  void enablePopup(bool on) { popupEnabled_ = on; }
  int helpNumber() const { return helpNumber_; }
  void setHelpNumber(int number) { helpNumber_ = number; }

  // The button messages: kSetSummaryColours. Returns 0.
  std::intptr_t message(int number, std::intptr_t wParam, std::intptr_t lParam);

  // The id of the button whose popup was asked for last, program-wide (0 before any).
  static int lastPopupButtonId();

  void paint(platform::DrawingContext& dc) override;
  void leftDown(platform::Point where) override;
  void leftUp(platform::Point where) override;
  void mouseMove(platform::Point where) override;
  void doubleClick(platform::Point where) override;
  void rightDown(platform::Point where, platform::Point screen) override;
  // Space and Enter click the focused button, as they press a push button.
  bool key(platform::KeyStroke stroke) override;
  // Its columns joined by ", ", described by its help's caption.
  platform::AccessibleText accessibleText() const override;
  // The face has the scheme's colours whether the book window is enabled or not.
  bool drawnAlikeDisabled() const override { return true; }
  void focusIn() override;
  void focusOut() override;

 private:
  // Repaints once the button belongs to a dialog.
  void refresh();
  bool attached() const { return id() != 0; }
  // Where each column's text goes, laid out in the face that the painting starts with.
  struct Cell {
    const std::string* text;  // the column's, kept with the layout
    platform::Rect clip;
    platform::Point origin;
    platform::Color colour;
    int face;  // kOwnFace, or the height of the narrow face that shows the text whole
  };
  static constexpr int kOwnFace = 0;
  struct Layout {
    platform::Size size;
    platform::Size firstExtent;
    bool substituted = false;
    std::vector<Cell> cells;
  };
  const Layout& layout(platform::DrawingContext& dc);
  void layOutColumns(platform::DrawingContext& dc, Layout& layout, int y);
  void drawColumns(platform::DrawingContext& dc, const Layout& layout) const;
  void drawEdges(platform::DrawingContext& dc) const;
  void drawFocusFrame(platform::DrawingContext& dc, platform::Size textSize) const;

  SummaryColours colours_;
  std::optional<ColumnList> columns_;
  bool pressed_ = false;
  bool popupEnabled_ = true;
  int helpNumber_ = kHelpNumber;
  std::shared_ptr<const platform::Font> substitute_;
  // Kept until the text, the colours or the size change.
  std::optional<Layout> layout_;
  // Narrower and smaller faces for numbers that do not fit their columns.
  NarrowFaces narrowFaces_;
};

}  // namespace aids
