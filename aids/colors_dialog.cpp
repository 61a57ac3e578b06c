/*
 * Lets the user edit a copy of the colour scheme through two lists, one of elements and one of
 * palette colours. Selecting an element shows its colour, and selecting a colour writes it into
 * the copy at once. Templates are loaded into and saved from that same copy, so a template can be
 * saved without changing the scheme. Only accept hands the copy to the shared scheme.
 */
#include "aids/colors_dialog.h"

#include <utility>

#include "aids/color_scheme.h"
#include "aids/color_template_dialogs.h"
#include "aids/palette.h"
#include "platform/ui/dialog.h"
#include "platform/ui/drawing_context.h"

namespace aids {
namespace {

using platform::ControlKind;

constexpr int kOutlineWidth = 3;

// The order must be that of the palette, because the line number in the colour list is used as the
// palette index.
constexpr const char* kColorNames[kPaletteSize] = {
    "white",    "light grey", "cyan",       "yellow", "green", "red",    "blue", "magenta",
    "dark red", "olive",      "dark green", "teal",   "navy",  "purple", "grey", "black"};

class ColorsDialog : public platform::Dialog {
 public:
  ColorsDialog() : Dialog(ColorsDialogTemplate()), working_(TheColorScheme().values()) {}

 private:
  void setUp() override;
  void command(int id, int code) override;
  void drawItem(int id, int index, platform::DrawingContext& dc, platform::Rect area,
                bool selected) override;

  void showElementColor();
  void takeSelectedColor();
  void loadTemplate();
  void accept();

  // One palette index for each scheme element, in element order. It is a copy made at
  // construction, so Cancel has nothing to undo.
  ColorValues working_;
};

void ColorsDialog::setUp() {
  // Both lists are filled in index order and have no sort style, so a line number is also the
  // element number or palette index. Sorting either list would break that link.
  for (int e = 0; e < kColorElementCount; ++e) addString(kElementList, ColorElementName(e));
  for (const char* name : kColorNames) addString(kColorList, name);
  selectIndex(kColorList, static_cast<int>(working_[0]));
  focus(kElementList);
  selectIndex(kElementList, 0);
}

void ColorsDialog::command(int id, int code) {
  if (id == kElementList && code == platform::notify::SelChange) {
    showElementColor();
    focus(kColorList);
  } else if (id == kColorList && code == platform::notify::SelChange) {
    takeSelectedColor();
  } else if (id == kSaveTemplate && code == platform::notify::Clicked) {
    // The result is not needed: saving a template changes neither the working copy nor the scheme.
    SaveColorTemplate(this, working_);
  } else if (id == kLoadTemplate && code == platform::notify::Clicked) {
    loadTemplate();
  } else if (id == platform::kOk && code == platform::notify::Clicked) {
    accept();
  } else {
    Dialog::command(id, code);
  }
}

// List 102 shows the colour of the element selected in list 101.
void ColorsDialog::showElementColor() {
  const int element = selectedIndex(kElementList);
  if (element >= 0 && element < kColorElementCount) {
    selectIndex(kColorList, static_cast<int>(working_[static_cast<std::size_t>(element)]));
  }
}

// A list without a selection gives an index that fails these range checks, and the working copy
// then stays as it is.
void ColorsDialog::takeSelectedColor() {
  const int element = selectedIndex(kElementList);
  const int color = selectedIndex(kColorList);
  if (element >= 0 && element < kColorElementCount && IsPaletteIndex(color)) {
    working_[static_cast<std::size_t>(element)] = static_cast<std::uint32_t>(color);
  }
}

void ColorsDialog::loadTemplate() {
  ColorValues values;
  if (!LoadColorTemplate(this, values)) return;
  for (int e = 0; e < kColorElementCount; ++e) {
    // Values from a template file pass through SoundColorValue, with their element number, before
    // they serve as line numbers in the colour list.
    working_[static_cast<std::size_t>(e)] = SoundColorValue(e, values[static_cast<std::size_t>(e)]);
  }
  // The lists go back to the first element and its new colour, since the colour shown before may
  // no longer match the working copy.
  selectIndex(kColorList, static_cast<int>(working_[0]));
  focus(kColorList);
  selectIndex(kElementList, 0);
}

// The selected colour is taken once more, then the whole copy goes to the scheme. The dialog ends
// last, so the scheme is already up to date when RunColorsDialog returns true.
void ColorsDialog::accept() {
  takeSelectedColor();
  TheColorScheme().setValues(working_);
  end(platform::kOk);
}

// A colour item: filled with its colour and outlined 3 pixels wide in its own colour, or, when
// selected, in black (white around the black item).
void ColorsDialog::drawItem(int id, int index, platform::DrawingContext& dc, platform::Rect area,
                            bool selected) {
  if (id != kColorList) return;
  const platform::Color fill = PaletteColor(index);
  platform::Color outline = fill;
  if (selected) outline = index == kPaletteBlack ? platform::kWhite : platform::kBlack;
  dc.fill(area, fill);
  dc.setPen(outline, kOutlineWidth);
  // Without a brush the rectangle draws its outline alone and leaves the fill beneath it visible.
  dc.setNoBrush();
  dc.rectangle(area);
}

}  // namespace

platform::DialogTemplate ColorsDialogTemplate() {
  return {"COLORS_DLG",
          "Colors",
          236,
          196,
          "MS Sans Serif",
          8,
          {
              {-1, ControlKind::GroupBox, "Application Elements:", 6, 4, 130, 164, 0},
              {kElementList, ControlKind::ListBox, "", 12, 14, 118, 150, 0},
              {-1, ControlKind::GroupBox, "Colors:", 142, 4, 46, 164, 0},
              {kColorList, ControlKind::ListBox, "", 148, 14, 34, 150, platform::style::OwnerDraw},
              {kLoadTemplate, ControlKind::PushButton, "&Load", 194, 8, 36, 16, 0},
              {kSaveTemplate, ControlKind::PushButton, "&Save", 194, 28, 36, 16, 0},
              {platform::kCancel, ControlKind::PushButton, "&Cancel", 194, 128, 36, 16, 0},
              {platform::kOk, ControlKind::DefaultButton, "&OK", 194, 148, 36, 16, 0},
              {-1, ControlKind::Static,
               "TofC - Elements in Table of Contents\nDW   - Elements in Detail Window", 6, 172,
               224, 20, 0},
          }};
}

bool RunColorsDialog(platform::Window* owner) {
  ColorsDialog dialog;
  return dialog.runModal(owner) == platform::kOk;
}

}  // namespace aids
