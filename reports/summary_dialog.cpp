/*
 * Builds the template of the summary window from a SummaryKind: four columns side by side with
 * their totals beneath, a box of graph controls on the right, then the print button if the kind
 * prints, and OK. Positions are fixed here except that of OK, which depends on the kind's height;
 * the kind also supplies titles and labels. The controls carry the ids that SummaryWindow fills
 * and answers to.
 */
#include "reports/summary_dialog.h"

#include "platform/dialog.h"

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

// The columns abut, each x being the previous x plus its cx: 6 + 90 = 96, 96 + 34 = 130, 130 + 52
// = 182.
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

platform::ControlTemplate Label(const std::string& text, int x, int y, int cx, unsigned s = 0) {
  return {-1, ControlKind::Static, text, x, y, cx, kLabelHeight, s};
}

void AddColumns(std::vector<platform::ControlTemplate>& c, const SummaryKind& kind) {
  // Titles and kColumns are paired by position, so a column added or moved needs its title changed
  // in step.
  const std::string titles[] = {kind.keyTitle, "Count", kind.valueTitle, "Percent"};
  for (int k = 0; k < 4; ++k) {
    const Column& col = kColumns[k];
    c.push_back(Label(titles[k], col.x + 2, 6, col.cx - 8, col.align));
    c.push_back({col.id, ControlKind::Edit, "", col.x, kColumnTop, col.cx, kColumnHeight,
                 kColumn | col.align});
  }
  c.push_back(Label("Totals:", 8, kTotalsTop, 40));
  // The totals repeat the x of their columns, 96, 130 and 182, and do not follow a change in
  // kColumns.
  c.push_back({summary::TotalCount, ControlKind::Static, "", 96, kTotalsTop, 30, kLabelHeight,
               style::Right});
  c.push_back({summary::TotalSum, ControlKind::Static, "", 130, kTotalsTop, 48, kLabelHeight,
               style::Right});
  c.push_back(Label("100%", 182, kTotalsTop, 30, style::Right));
}

void AddGraphs(std::vector<platform::ControlTemplate>& c, const SummaryKind& kind) {
  c.push_back({-1, ControlKind::GroupBox, "Graphs:", 228, 4, 54, 120, 0});
  c.push_back(Label("Sort by:", 234, 16, 44));
  c.push_back({summary::SortByName, ControlKind::RadioButton, kind.nameSortText, 234, 26, 44, 10,
               style::Group});
  c.push_back({summary::SortByValue, ControlKind::RadioButton, "Value", 234, 38, 44, 10, 0});
  c.push_back(Label("Count:", 234, 54, 44));
  c.push_back({summary::CountChart, ControlKind::Custom, "", 240, 64, 32, 20, 0});
  c.push_back(Label(kind.sumChartLabel, 234, 88, 44));
  c.push_back({summary::SumChart, ControlKind::Custom, "", 240, 98, 32, 20, 0});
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
    c.push_back(Label("Print Summary:", 230, 130, 54));
    c.push_back({summary::PrintSummary, ControlKind::Custom, "", 240, 140, 32, 20, 0});
  }
  // OK is 16 high and leaves 8 units below it. The print button ends at 160, so with it a height
  // under 184 would make the two overlap.
  c.push_back({platform::kOk, ControlKind::DefaultButton, "OK", 234, kind.height - 24, 44, 16, 0});
  return t;
}

}  // namespace reports
