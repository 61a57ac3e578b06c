/*
 * Holds the help texts of the expense book and decides which of them a control shows. HelpTexts
 * builds the list, RegisterHelpDialogs hands it to the shared help code, and HelpNumberOf turns a
 * control id into the number that its text is filed under. Texts for controls that exist on both
 * pages are filed once, under the left-page id, and the twin map leads the right-page control to
 * the same entry. The record page uses HelpNumberOf both when it adds help controls and when it is
 * asked for a help number.
 */
#include "fendal/help_dialogs.h"

#include <map>

#include "aids/register_category.h"
#include "aids/summary_button.h"
#include "book/book_help_texts.h"
#include "book/book_window.h"
#include "book/detail_spread.h"
#include "fendal/detail_dialog.h"
#include "fendal/fendal_book_window.h"
#include "platform/ui/dialog.h"

namespace fendal {
namespace {

namespace command = core::command;
namespace spread = core::spread;

// Right-page control → its left-page twin.
const std::map<int, int> kRightPageTwins = {
    {detail::RightDate, detail::LeftDate},
    {detail::RightHeader, detail::LeftHeader},
    {detail::RightDescription, detail::LeftDescription},
    {aids::kRightCategoryField, aids::kLeftCategoryField},
    {detail::RightCost, detail::LeftCost},
    {detail::RightTotal, detail::LeftTotal},
    {detail::RightOdometer, detail::LeftOdometer},
    {detail::RightPlace, detail::LeftPlace},
    {detail::RightPhone, detail::LeftPhone},
    {detail::CallRight, detail::CallLeft},
    {spread::CalendarRight, spread::CalendarLeft},
    {spread::DeleteRight, spread::DeleteLeft},
    {spread::PrintRight, spread::PrintLeft},
};

}  // namespace

// The list is built on the first call and kept in a function-level static, so later calls cost
// nothing. An entry is a help number, a caption and a list of paragraphs. Neighbouring string
// literals join into one paragraph and a comma starts the next: under "SEARCH" the first three
// literals form one paragraph and the fourth forms another. A dropped comma would still compile
// and silently merge two paragraphs. A text for a paired control must be filed under its left id,
// because HelpNumberOf never yields a right id that is in the twin map.
const std::vector<HelpText>& HelpTexts() {
  // The help dialogs that read alike in both book programs, then the expense book's own.
  static const std::vector<HelpText> texts = aids::WithBookHelpTexts({
      {command::Search,
       "SEARCH",
       {"Search push button displays the Search dialog box. You can enter a text for the Search "
        "and choose the search scope there. If the text is found the record containing it is "
        "displayed.",
        "Pressing Alt-X key will repeat last search."}},
      {command::New,
       "NEW",
       {"New push button displays a blank details window (the record following the last record). "
        "After that you can start entering your new data.",
        "It is the same as clicking on a blank Note Button in the Table Of Contents."}},
      {spread::Help,
       "DETAILS",
       {"Details dialog box displays all data fields for the selected record. You can modify "
        "information displayed in edit (white) boxes. You can also delete the current record or "
        "create a new one. PgUp and PgDn buttons let you display details of other records."}},
      {core::kBookWindowHelp,
       "FENDAL",
       {"Welcome to the Fendal for Windows. The main screen allows you to quickly browse through "
        "your entire Book. All records are sorted by the Note Entry Date, so you can find them "
        "easily.",
        "You can display and modify detail information about each record by clicking on the "
        "Expense Summary button."}},
      {command::Load,
       "LOAD",
       {"Load push button opens the Load Data dialog box where you can select another data file. "
        "The default data file name is DATA.DAT and it is loaded automatically at the program "
        "startup.",
        "If you want to create a new data file select Load function and enter the file name that "
        "does not exist. The new file will be created for you."}},
      {spread::TableOfContents,
       "TABLE OF CONTENTS",
       {"Table of Contents will be displayed. You can quickly locate your notes there."}},
      {spread::PrintLeft,
       "PRINT",
       {"Print push button sends the selected page to a printer. The Windows default printer is "
        "used."}},
      {aids::SummaryButton::kHelpNumber,
       "EXPENSE SUMMARY BUTTON",
       {"Expense Summary Button button has a date, a category, a cost, and a total balance "
        "displayed on itself. When you click on any Expense Summary Button the corresponding entry "
        "will be located for you.",
        "If you click on an empty Expense Summary button an empty page will be displayed ready for "
        "entering data."}},
      {detail::LeftHeader,
       "NOTE HEADER",
       {"Enter the note header here. The note header is optional. You may live this field empty."}},
      {detail::LeftDescription,
       "EXPENSE/SERVICE DESCRIPTION",
       {"Enter the description of your car expense or service here."}},
      {detail::LeftDate,
       "DATE",
       {"The format of the date is: YY/MM/DD (for example: 1 February, 1994 should be entered as "
        "94/02/01). The format of the date is important becaus all you records are ordered by the "
        "date field. ",
        "To avoid mistakes enter the date from a calendar. Press 'Calendar' button, choose the "
        "date, and then press 'SEND' button. The date will be entered automatically."}},
      {detail::LeftCost,
       "COST OF SERVICE/PURCHASE",
       {"Enter the service or the purchase cost here. This field can not be empty. When you want "
        "to enter a note without any cost just enter 0 in this field."}},
      {detail::LeftOdometer,
       "ODOMETER STATE",
       {"Enter the state of the odometer when the service was performed."}},
      {aids::kLeftCategoryField,
       "CATEGORY",
       {"Click on the Down Arrow button to display the list of all categories. Choose one category "
        "from the list by clicking on it with a mouse. If you want to add a new category (or "
        "delete an old one) click on the Categories button."}},
      {detail::LeftTotal,
       "TOTAL EXPENSE",
       {"Total Expense edit box displays the current total car cost. When you enter all required  "
        "data (date, category, cost) for one entry click on the Record push button and the new "
        "total expense will be updated.",
        "If you exit from the current page (PgUp, PgDn, First, Last, TOC) the balance will be "
        "recalculated automatically."}},
      {detail::LeftPhone,
       "PHONE",
       {"Enter the phone number of the place where the service was performed."}},
      {detail::LeftPlace,
       "IMPORTANT NOTES",
       {"Enter additional information which you want to remember. You may use this box for "
        "entering the address of the place or the name of the contact person."}},
      {detail::Categories,
       "CATEGORIES",
       {"Categories button displays a dialog box in which you can add or delete Categories. Each "
        "entry should have a category assigned to it."}},
      {kFiltersCommand,
       "SET FILTERS",
       {"Set Filters button displays the Filters dialog box. There you can specify which records "
        "should be filtered out (temporarily hidden) from your file. For example you may want to "
        "see only records after a specific date."}},
      {detail::Record,
       "RECORD",
       {"Record button updates your total cost after you modified a record or entered a new one. "
        "It is useful when you want to see your new balance without leaving the current page."}},
      {kSummaryCommand,
       "SUMMARY",
       {"Summary button displays a dialog box which summarizes your (currently selected) records "
        "by category."}},
      {kOptionsCommand,
       "OPTIONS",
       {"Option dialog box is displayed where you can select the COM Port to which your modem is "
        "connected, and you can define new colors of the program elements."}},
      {detail::CallLeft,
       "CALL",
       {"Call push button displays the CALL dialog box where the computer can dial the Phone # for "
        "you (providing you have a modem)."}},
  });
  // Callers share this one vector by reference. It is const and lives until the program ends, so
  // the reference can be kept, but a text cannot be changed through it at run time.
  return texts;
}

// Reached through LoadResources, which has to run before any window so that the texts are known by
// the time a control asks for one. This call is also what builds the list, if nothing has asked
// for it earlier.
void RegisterHelpDialogs() {
  aids::RegisterHelpTexts(HelpTexts());
}

// Looks the id up among the right-page controls. For example, detail::CallRight gives
// detail::CallLeft, so both call buttons show the "CALL" text. A left-page id or an unpaired one
// such as detail::Categories is not a key and comes back unchanged, and so does an unknown id,
// which means that a missing pair raises no error here. A new control that exists on both pages
// therefore needs its own row in kRightPageTwins, or its right-page copy will look for help under
// its own id.
int HelpNumberOf(int controlId) {
  // The map is filled during static initialisation, so this must not be called from the
  // initialiser of a global in another source file, where the map might not be built yet.
  auto it = kRightPageTwins.find(controlId);
  // The twins are one step deep: each value is a left-page id and none of them is a key, so
  // translating a number that was already translated changes nothing.
  return it != kRightPageTwins.end() ? it->second : controlId;
}

}  // namespace fendal
