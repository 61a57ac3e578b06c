/*
 * Builds the filters help in one of two ways and runs it modally. The trip book's text goes
 * through the shared help layout, which works out sizes from the text, while the expense book's
 * dialog is laid out here with fixed sizes and stated line counts. Both end as a plain template,
 * so either book is shown by the same step.
 */
#include "aids/filters_help.h"

#include "aids/help_dialog.h"
#include "aids/help_text.h"

namespace aids {

namespace {

platform::DialogTemplate TripFiltersHelpTemplate() {
  // The layout does not read the number, so 0 serves here; the dialog is never registered under
  // it.
  return HelpDialogTemplate(
      {0,
       "SET FILTERS - HELP",
       {"In the Set Filters dialog box you can specify which entries should be filtered out "
        "(temporarily hidden) from your book.",
        "For example you may want to see only trips after a specific date.",
        "- Period: you can specify the beginning and ending trip Dates;"}},
      "FILTERS_HLP");
}

}  // namespace

platform::DialogTemplate FiltersHelpTemplate(FilterBook book) {
  if (book == FilterBook::Trip) return TripFiltersHelpTemplate();
  using platform::ControlKind;
  platform::DialogTemplate t;
  t.name = "FILTERS_HLP";
  t.caption = "SET FILTERS - HELP";
  t.cx = 250;
  t.cy = 124;
  const struct {
    const char* text;
    int lines;
  } texts[] = {
      {"In the Set Filters dialog box you can specify which records should be filtered out "
       "(temporarily hidden) from your data file.",
       2},
      {"For example you may want to see only fuel and oil expenses, or only records after a "
       "specific date.",
       2},
      {"There are 2 types of filters that you can specify:", 1},
      {"- Period: you can specify the beginning and ending Transaction Dates;", 1},
      {"- Categories: you can select one or several Categories that you want to be displayed;", 2},
  };
  t.controls.push_back({-1, ControlKind::Frame, "", 4, 4, 242, 92, 0});
  // Each text takes 9 units a line plus a gap of 2, so line counts of 2, 2, 1, 1, 2 put the texts
  // at y 8, 28, 48, 59 and 70. The last ends at 88, inside the frame's bottom at 96; more text
  // needs the frame, button and cy moved too.
  int y = 8;
  for (const auto& text : texts) {
    t.controls.push_back({-1, ControlKind::Static, text.text, 10, y, 230, 9 * text.lines, 0});
    y += 9 * text.lines + 2;
  }
  t.controls.push_back({platform::kOk, ControlKind::DefaultButton, "OK", 100, 102, 50, 16, 0});
  return t;
}

void ShowFiltersHelp(platform::Window* owner, FilterBook book) {
  HelpDialog help(FiltersHelpTemplate(book));
  help.runModal(owner);
}

}  // namespace aids
