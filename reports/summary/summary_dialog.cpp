/*
 * Lays out the summary window from a SummaryKind, which supplies the titles, the height, and
 * whether there is a print button. The columns fill the left side and the panel of graphs and
 * buttons the right, at fixed positions; only the OK button moves with the height. Each part
 * appends its controls to the same list. The ids in it are those of the summary namespace, while
 * plain labels carry -1.
 */
#include "reports/summary/summary_dialog.h"

#include "platform/ui/dialog.h"

namespace reports {

namespace {

using platform::ControlKind;
namespace style = platform::style;

constexpr int kWidth = 287;
constexpr int kColumnTop = 16;
constexpr int kColumnHeight = 150;
constexpr int kTotalsTop = 170;
constexpr int kLabelHeight = 8;
constexpr unsigned kColumn = style::MultiLine | style::ReadOnly | style::ScrollOnly;

// One column's edit control: its id, left edge, width and alignment, the last also used for its
// title.
struct Column {
  int id;
  int x;
  int cx;
  unsigned align;
};
// The user scrolls the percent column; the others follow it.
constexpr Column kColumns[] = {{summary::Keys, 6, 90, 0},
                               {summary::Counts, 96, 34, style::Right},
                               {summary::Sums, 130, 52, style::Right},
                               {summary::Percents, 182, 42, style::Right | style::VScroll}};

// A static text with id -1, one line high; `s` adds a style such as right alignment.
platform::ControlTemplate Label(const std::string& text, int x, int y, int cx, unsigned s = 0) {
  return {-1, ControlKind::Static, text, x, y, cx, kLabelHeight, s};
}

void AddColumns(std::vector<platform::ControlTemplate>& c, const SummaryKind& kind) {
  // In the order of kColumns, since one index runs over both.
  const std::string titles[] = {kind.keyTitle, "Count", kind.valueTitle, "Percent"};
  for (int k = 0; k < 4; ++k) {
    const Column& col = kColumns[k];
    // The title sits 2 in from the column's left edge and is 8 narrower than the column, so it
    // ends 6 short of the right edge.
    c.push_back(Label(titles[k], col.x + 2, 6, col.cx - 8, col.align));
    c.push_back({col.id, ControlKind::Edit, "", col.x, kColumnTop, col.cx, kColumnHeight,
                 kColumn | col.align});
  }
  c.push_back(Label("Totals:", 8, kTotalsTop, 40));
  // The totals start at the x of their columns, 96 for the counts and 130 for the sums.
  c.push_back({summary::TotalCount, ControlKind::Static, "", 96, kTotalsTop, 30, kLabelHeight,
               style::Right});
  c.push_back({summary::TotalSum, ControlKind::Static, "", 130, kTotalsTop, 48, kLabelHeight,
               style::Right});
  c.push_back(Label("100%", 182, kTotalsTop, 30, style::Right));
}

// A picture button below its label; a screen reader names the button by the label's words.
void AddPictureButton(std::vector<platform::ControlTemplate>& c, int id, const std::string& label,
                      int labelX, int labelY, int labelWidth) {
  c.push_back(Label(label, labelX, labelY, labelWidth));
  std::string name = label;
  // "Count:" on the window gives the name "Count". The empty check must come first, as back()
  // needs a character.
  if (!name.empty() && name.back() == ':') name.pop_back();
  c.push_back({id, ControlKind::Custom, name, 240, labelY + 10, 32, 20, 0});
}

void AddGraphs(std::vector<platform::ControlTemplate>& c, const SummaryKind& kind) {
  c.push_back({-1, ControlKind::GroupBox, "Graphs:", 228, 4, 54, 120, 0});
  c.push_back(Label("Sort by:", 234, 16, 44));
  // Group opens the pair of radio buttons; the next one lacks the style and so belongs to the same
  // choice.
  c.push_back({summary::SortByName, ControlKind::RadioButton, kind.nameSortText, 234, 26, 44, 10,
               style::Group});
  c.push_back({summary::SortByValue, ControlKind::RadioButton, "Value", 234, 38, 44, 10, 0});
  AddPictureButton(c, summary::CountChart, "Count:", 234, 54, 44);
  // The buttons start 10 below their labels and are 20 high: this one spans 98 to 118, inside the
  // group box that ends at 124.
  AddPictureButton(c, summary::SumChart, kind.sumChartLabel, 234, 88, 44);
}

}  // namespace

platform::DialogTemplate SummaryDialogTemplate(const SummaryKind& kind) {
  platform::DialogTemplate t;
  t.name = kind.templateName;
  t.caption = "SUMMARY WINDOW";
  t.cx = kWidth;
  t.cy = kind.height;
  auto& c = t.controls;
  AddColumns(c, kind);
  AddGraphs(c, kind);
  if (kind.prints) {
    AddPictureButton(c, summary::PrintSummary, "Print Summary:", 230, 130, 54);
  }
  // Measured from the bottom: 16 high at height - 24, it leaves a margin of 8.
  c.push_back({platform::kOk, ControlKind::DefaultButton, "OK", 234, kind.height - 24, 44, 16, 0});
  return t;
}

}  // namespace reports
