/*
 * Computes the dialog templates as lists of controls with their positions. The print options
 * dialog is worked out from the width and height in the layout: the order lists and the buttons
 * are placed up from the bottom edge, the field boxes fill the left half above them, and three
 * frames of paired choices stand in the right half. The help dialog instead grows with its number
 * of texts, and the two template dialogs have fixed sizes. Frames and labels have the id -1, as no
 * code addresses them.
 */
#include "reports/print_options/print_options_templates.h"

#include <algorithm>

#include "platform/ui/dialog.h"
#include "reports/engine/print_options.h"

namespace reports {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
namespace style = platform::style;

constexpr int kButtonWidth = 40;
constexpr int kButtonHeight = 16;
constexpr int kBoxHeight = 10;
// Boxes are 10 high, so this leaves a gap of 2 between them.
constexpr int kFieldRow = 12;
constexpr int kMargin = 6;

// Each text gets the same 244 by 26 area in PrintOptionsHelpTemplate, so a longer one has to fit
// there. An added entry makes the dialog taller by itself.
constexpr const char* kHelpTexts[] = {
    "You can select individual fields for printing (the check mark means the field will be "
    "printed). You can quickly select (or unselect) all fields by clicking on the All Fields (or "
    "No Fields) button.",
    "Check the Records On Separate Pages box if you want each record to be printed on a separate "
    "page  (otherwise uncheck this option).",
    "Check the option Print Field Names if you want the field names to be printed before the "
    "contents of the fields (otherwise uncheck this option).",
    "Select the page orientation as either Portrait (default setting) or Landscape.",
    "You can select the Grouping and the Order Field from the Group By and Order By dropdown "
    "lists. For example, you can group the records by Category and have them sorted by Title "
    "within each Category.",
    "You can select a Font for your report by clicking on the Font button.",
    "If you want to omit some records use Filters before you select Print Options.",
};

// A frame with two choices under each other in the right-hand column.
void AddPair(std::vector<ControlTemplate>& c, const char* title, int x, int y, int width,
             ControlTemplate first, ControlTemplate second) {
  // The frame is 38 high: the first choice takes 12 to 22 of it and the second 25 to 35. Position
  // and size of both are overwritten here, which is why callers leave them zero.
  c.push_back({-1, ControlKind::GroupBox, title, x, y, width, 38, 0});
  first.x = second.x = x + 8;
  first.y = y + 12;
  second.y = y + 25;
  // As wide as the frame's inside, so that the longer label of the narrow dialog fits.
  first.cx = second.cx = width - 10;
  first.cy = second.cy = kBoxHeight;
  c.push_back(first);
  c.push_back(second);
}

}  // namespace

platform::DialogTemplate PrintOptionsTemplate(const ReportLayout& layout) {
  const int width = layout.dialogWidth;
  const int height = layout.dialogHeight;
  // Two halves and three margins fill the width. At a width of 300 each half is 141, the right one
  // starts at 153 and ends at 294, a margin short of the edge.
  const int half = (width - 3 * kMargin) / 2;
  const int right = 2 * kMargin + half;
  const int buttonsY = height - kButtonHeight - kMargin;
  // The order frame is 36 high, which leaves 8 above the buttons. At a height of 250 the buttons
  // start at 228, the frame at 184, and it ends at 220.
  const int orderY = buttonsY - 44;
  std::vector<ControlTemplate> c;
  // Fields Included: one box a row, then All Fields and No Fields.
  c.push_back({-1, ControlKind::GroupBox, "Fields Included:", kMargin, kMargin, half,
               orderY - 2 * kMargin, 0});
  // The dialog height must leave room for the rows, as they do not shrink. At a height of 250 the
  // field buttons start at 156; box i starts at 18 + 12 * i, so the eleventh ends at 148 and a
  // twelfth would run into them.
  for (int i = 0; i < layout.fieldCount(); ++i) {
    // The id is FirstField plus the field's index, the same sum the dialog uses to reach a field's
    // box, so the boxes must keep the order of layout.fields.
    c.push_back({printopt::FirstField + i, ControlKind::CheckBox,
                 layout.fields[static_cast<std::size_t>(i)].boxText, kMargin + 8,
                 kMargin + 12 + kFieldRow * i, half - 14, kBoxHeight, 0});
  }
  // Puts the two buttons 6 above the lower edge of the fields frame, which itself ends a margin
  // above orderY.
  const int fieldButtonsY = orderY - kMargin - kButtonHeight - 6;
  c.push_back({printopt::AllFields, ControlKind::PushButton, "&All Fields", kMargin + 8,
               fieldButtonsY, 50, kButtonHeight, 0});
  c.push_back({printopt::NoFields, ControlKind::PushButton, "&No Fields", kMargin + 64,
               fieldButtonsY, 50, kButtonHeight, 0});
  AddPair(c, "Layout Options:", right, kMargin, half,
          {printopt::PageBreak, ControlKind::CheckBox, "Records on Separate Pages"},
          {printopt::FieldNames, ControlKind::CheckBox, "Print Field Names"});
  // The group style on the first button of a pair starts a new radio group. Without it on Columns
  // below, the four buttons would form one group and choosing a layout would clear the
  // orientation.
  AddPair(c, "Page Orientation:", right, kMargin + 42, half,
          {printopt::Portrait, ControlKind::RadioButton, "Portrait", 0, 0, 0, 0, style::Group},
          {printopt::Landscape, ControlKind::RadioButton, "Landscape"});
  AddPair(c, "Fields Layout:", right, kMargin + 84, half,
          {printopt::Columns, ControlKind::RadioButton, "In Columns", 0, 0, 0, 0, style::Group},
          {printopt::Rows, ControlKind::RadioButton, "In Rows"});
  // Order and Grouping: the two lists side by side.
  c.push_back({-1, ControlKind::GroupBox, "Order and Grouping:", kMargin, orderY,
               width - 2 * kMargin, 36, 0});
  c.push_back({-1, ControlKind::Static, "Group By:", kMargin + 8, orderY + 16, 36, 10, 0});
  // The height of 60 includes the list when dropped down, so it may exceed the frame's 36. The
  // width ends the box 8 before the end of its half.
  c.push_back({printopt::GroupBy, ControlKind::ComboDropDownList, "Group By", kMargin + 46,
               orderY + 14, half - 54, 60, 0});
  c.push_back({-1, ControlKind::Static, "Order By:", right + 8, orderY + 16, 36, 10, 0});
  c.push_back({printopt::OrderBy, ControlKind::ComboDropDownList, "", right + 46, orderY + 14,
               half - 54, 60, 0});
  // The buttons along the bottom.
  const struct {
    int id;
    ControlKind kind;
    const char* text;
  } buttons[] = {
      {printopt::Load, ControlKind::BitmapButton, "&Load"},
      {printopt::Save, ControlKind::BitmapButton, "&Save"},
      {printopt::Fonts, ControlKind::BitmapButton, "&Fonts"},
      {printopt::Help, ControlKind::BitmapButton, "&Help"},
      {platform::kOk, ControlKind::DefaultButton, "OK"},
      {platform::kCancel, ControlKind::PushButton, "Cancel"},
  };
  // Spread evenly; in a narrow dialog they shrink to keep a gap between them.
  const int step = (width - 2 * kMargin - kButtonWidth) / 5;
  // Six buttons make five steps. At a width of 300 the step is 49 and the buttons keep their 40;
  // at 240 the step is 37, so they shrink to 34 and stay 3 apart.
  const int buttonWidth = std::min(kButtonWidth, step - 3);
  int x = kMargin;
  for (const auto& b : buttons) {
    c.push_back({b.id, b.kind, b.text, x, buttonsY, buttonWidth, kButtonHeight, 0});
    x += step;
  }
  return {"PRINT_OPT", "PRINT OPTIONS", width, height, "MS Sans Serif", 8, std::move(c)};
}

platform::DialogTemplate PrintOptionsHelpTemplate() {
  std::vector<ControlTemplate> c;
  // y is the top of the next text, and after the loop the place below the last one. The seven
  // texts take it from 6 to 202, so OK stands at 206 and the dialog is 228 high, 6 more than the
  // end of the button.
  int y = 6;
  for (const char* text : kHelpTexts) {
    c.push_back({-1, ControlKind::Static, text, 8, y, 244, 26, 0});
    y += 28;
  }
  c.push_back({platform::kOk, ControlKind::DefaultButton, "OK", 110, y + 4, 40, kButtonHeight, 0});
  return {"ID_PRTOPT", "Print Options", 260, y + 26, "MS Sans Serif", 8, std::move(c)};
}

// The name box shares its number with the list of the load dialog. They do not clash, as each id
// is looked up within its own dialog.
platform::DialogTemplate SaveTemplateTemplate() {
  return {"RPT_SAVE",
          "SAVE TEMPLATE",
          142,
          84,
          "MS Sans Serif",
          8,
          {
              {-1, ControlKind::Static, "Enter Template Name:", 10, 10, 122, 10, 0},
              {rpt::Name, ControlKind::Edit, "", 10, 24, 122, 12, 0},
              {platform::kOk, ControlKind::DefaultButton, "&OK", 18, 56, 44, kButtonHeight, 0},
              {platform::kCancel, ControlKind::PushButton, "&Cancel", 80, 56, 44, kButtonHeight, 0},
          }};
}

// The list takes the left side and the buttons stand beside it, 22 apart, which leaves a gap of 6
// between them.
platform::DialogTemplate LoadTemplateTemplate() {
  return {
      "RPT_LOAD",
      "LOAD TEMPLATE",
      194,
      125,
      "MS Sans Serif",
      8,
      {
          {-1, ControlKind::Static, "Template Names:", 10, 8, 120, 10, 0},
          {rpt::Names, ControlKind::ListBox, "", 10, 20, 120, 96, 0},
          {platform::kOk, ControlKind::DefaultButton, "&OK", 140, 20, 44, kButtonHeight, 0},
          {platform::kCancel, ControlKind::PushButton, "&Cancel", 140, 42, 44, kButtonHeight, 0},
          {rpt::Delete, ControlKind::PushButton, "&Delete", 140, 64, 44, kButtonHeight, 0},
      }};
}

}  // namespace reports
