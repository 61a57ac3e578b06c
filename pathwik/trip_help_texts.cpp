/*
 * Holds the help texts of the trip book and decides which text belongs to a control. Each text is
 * filed under a number, which is often the id of the control it explains, so for many controls no
 * separate table is needed. Controls that exist once per page share one text: kHelpTwins leads
 * from the control without a text of its own to the one that has it, and HelpNumberOf applies that
 * step. TripHelpTexts builds the full list, and RegisterTripHelpDialogs passes it on to the help
 * system, which has to happen before a number from HelpNumberOf can be shown as one of these
 * texts.
 */
#include "pathwik/trip_help_texts.h"

#include <map>

#include "aids/options_dialog.h"
#include "aids/summary_button.h"
#include "book/book_help_texts.h"
#include "book/book_window.h"
#include "book/detail_spread.h"
#include "pathwik/trip_detail_dialog.h"

namespace pathwik {
namespace {

namespace command = core::command;
namespace spread = core::spread;

// Right-page control → its left-page twin; the left print button shows the right one's help.
const std::map<int, int> kHelpTwins = {
    {detail::RightDate, detail::LeftDate},         {detail::RightName, detail::LeftName},
    {detail::RightNotes, detail::LeftNotes},       {detail::RightDistance, detail::LeftDistance},
    {detail::RightTotal, detail::LeftTotal},       {detail::RegularRight, detail::RegularLeft},
    {detail::DistanceRight, detail::DistanceLeft}, {spread::DeleteRight, spread::DeleteLeft},
    {spread::CalendarRight, spread::CalendarLeft}, {spread::PrintLeft, spread::PrintRight},
};

}  // namespace

// Returns a reference to a list that is built once and lives until the program ends, so callers
// may keep the reference. An entry consists of the help number, the title and a list of
// paragraphs. Inside that list, neighbouring string literals join into one paragraph and a comma
// starts the next: "NEW TRIP" has two paragraphs, "FIND NEXT" has one. A comma lost or added while
// editing still compiles but changes the paragraphs, and a missing space at the end of a literal
// runs two words together.
const std::vector<aids::HelpText>& TripHelpTexts() {
  // Initialised on the first call only; the language guarantees that this happens once even if
  // several threads call at the same time. The entries here are the program's own, and
  // WithBookHelpTexts combines them with the shared ones. None of the ids on the left side of
  // kHelpTwins has an entry in this list. DeleteLeft and CalendarLeft, which are targets there,
  // have none either, so any text for them in the result comes from WithBookHelpTexts.
  static const std::vector<aids::HelpText> texts = aids::WithBookHelpTexts({
      {command::Search,
       "SEARCH",
       {"Search push button displays the Search dialog box. You can enter a text for the Search "
        "and choose the search scope there. If the text is found the record containing it is "
        "displayed."}},
      {spread::FindNext,
       "FIND NEXT",
       {"Repeats the last search operation beginning from the last found item."}},
      {spread::PrintRight,
       "PRINT RECORD",
       {"Print push button sends the selected page to a printer. The Windows default printer is "
        "used."}},
      {command::New,
       "NEW TRIP",
       {"New Trip push button displays a blank details window (the record following the last "
        "record). After that you can start entering your new data.",
        "It is the same as clicking on a blank Trip Summary button in the Table Of Contents."}},
      {spread::Help,
       "DETAILS",
       {"Details screen displays all data fields for the selected trip. You can modify information "
        "displayed in edit (white or blue) boxes. You can also delete the current record or create "
        "a new one.",
        "PgUp and PgDn buttons let you display details of other trips."}},
      {core::kBookWindowHelp,
       "Pathwik",
       {"Welcome to Pathwik for Windows. The main screen allows you to quickly browse through your "
        "entire Book. All records are sorted by the trip date, so you can find them easily.",
        "You can display and modify detail information about each trip by clicking on the Trip "
        "Summary button."}},
      {command::Load,
       "LOAD BOOK",
       {"Load push button opens the Load Data dialog box where you can select another data file. "
        "The default data file name is DATA.DAT and it is loaded automatically at the program "
        "startup.",
        "If you want to create a new data file select Load function and enter the file name that "
        "does not exist. The new file will be created for you.",
        "The default extension for files listed in Load dialog box is 'DAT'. It is advisable to "
        "choose the same extension for your new files."}},
      {spread::TableOfContents,
       "TABLE OF CONTENTS",
       {"Table of Contents will be displayed. You can quickly locate your trips there."}},
      {aids::kSetColors,
       "SELECT COLORS",
       {"Color Button displays the Set Colors Dialog box. There you can define new colors of the "
        "program elements. You can load new colors from previously saved color schemes (Load "
        "button). You can save new color schemes (Save Button)."}},
      {aids::SummaryButton::kHelpNumber,
       "TRIP SUMMARY BUTTON",
       {"Trip Summary button has a date, a header,  a total distance displayed on itself. When you "
        "click on any Trip Summary button the corresponding trip record will be located for you.",
        "If you click on an empty Trip Summary button an empty page will be displayed ready for "
        "entering data."}},
      {detail::LeftName,
       "TRIP HEADER",
       {"Enter the trip header/name here. The trip header/name is displayed on the Trip Summary "
        "button in the Table of Contents window."}},
      {detail::LeftNotes,
       "NOTE/DESCRIPTION",
       {"Enter notes about your trip here. If you want to remember details of your trip, enter "
        "this information here."}},
      {detail::LeftDate,
       "TRIP DATE",
       {"The format of the date is: YY/MM/DD (for example: February,1st., 1994 should be entered "
        "as 94/02/01). The format of the date is important because all your entries are ordered by "
        "the date field. ",
        "To avoid mistakes enter the date from a calendar. Press 'Calendar' button, choose the "
        "date, and then press 'SEND' button. The date will be entered automatically."}},
      {detail::LeftTotal,
       "TOTAL DISTANCE",
       {"Total distance box displays the distance of all your trips. When you enter all required  "
        "data (date, header, trip distance) for one entry click on the Record push button and the "
        "new total distance will be updated.",
        "If you exit from the current page (PgUp, PgDn, First, Last, TOC) the total distance will "
        "be recalculated automatically."}},
      {detail::LeftDistance,
       "TRIP DISTANCE",
       {"Enter the trip distance here. The trip distance has to be entered in kilometers or in "
        "miles. It is up to you. Make your entries consistently that summary and total balance "
        "features will work for you."}},
      {detail::RegularTrips,
       "REGULAR TRIPS",
       {"Regular Trips button displays a dialog box in which you can add or delete regular "
        "entries. Create your standard trip list in this dialog box. The regular business trip "
        "list will automate your entries."}},
      {detail::RegularLeft,
       "AUTOMATIC ENTRY BUTTON",
       {"Automatic Entry button displays the dialog box from which you may select regular trip and "
        "enter it automatically into the book. Just select the trip header/name, and then press OK "
        "button. To abort procedure press CANCEL button. ",
        "You may creat standard entries in the Regular Trip dialog box. Press Regular Trips button "
        "in the Table of Contents window."}},
      {core::command::Filters,
       "SET FILTERS",
       {"Set Filters button displays the Filters dialog box. There you can specify which entries "
        "should be filtered out (temporarily hidden) from your book. For example you may want to "
        "see only trips after  a specific date."}},
      {core::spread::Record,
       "RECORD",
       {"Record button updates your total distance after you modified a record or entered a new "
        "one. It is useful when you want to see your new total mileage without leaving the current "
        "page."}},
      {core::command::Summary,
       "SUMMARY",
       {"Summary button displays a dialog box which summarizes your (currently selected) trips by "
        "month."}},
      {core::command::Options,
       "OPTIONS",
       {"Option button displays the Options dialog box. You can select the date format, or define "
        "new colors of the program elements."}},
      {detail::DistanceLeft,
       "CALCULATE DISTANCE",
       {"In the Calculate Distance dialog box you can calculate the distance value from the "
        "odometer start and end states."}},
  });
  return texts;
}

void RegisterTripHelpDialogs() {
  // If nothing has asked for the texts before, this call is also what builds the list.
  aids::RegisterHelpTexts(TripHelpTexts());
}

// Looks up one step and does not follow chains, so a target in kHelpTwins must itself be the final
// help number. For example, RightDate (209) gives LeftDate (208), and LeftDate, which is not a
// key, gives 208 again. The print buttons run the other way: PrintLeft leads to PrintRight,
// because the text is filed under the right one. A new control that appears on both pages needs a
// pair in the map, or its second copy will ask for a number of its own.
int HelpNumberOf(int controlId) {
  auto it = kHelpTwins.find(controlId);
  // An id that is not in the map comes back unchanged, even when no help text exists for it; this
  // function does not check that.
  return it != kHelpTwins.end() ? it->second : controlId;
}

}  // namespace pathwik
