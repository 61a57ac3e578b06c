/*
 * Lets the user maintain the regular entries and pick one of them. The maintenance dialog works
 * directly on the caller's list and opens a second dialog to edit a copy of one entry; the picking
 * dialog only reads the list and gives back an index. List box rows and list entries are matched
 * by position alone, so each insertion or deletion has to be made in both. Entries are shown in
 * edits whose ids are the same in the maintenance and the editing dialog.
 */
#include "pathwik/regular_entry_dialogs.h"

#include <algorithm>

#include "aids/amount_edits.h"
#include "core/amount_field.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"

namespace pathwik {
namespace {

using platform::ControlKind;
namespace style = platform::style;

constexpr unsigned kReadOnly = style::ReadOnly;
constexpr unsigned kMultiLine = style::MultiLine | style::WantReturn;

// The list box is not sorted by the toolkit: row i always stands for entry i of the list, which
// keeps its own order.
void FillHeaders(platform::Dialog& dialog, const RegularEntryList& list) {
  dialog.clearList(regular::List);
  for (const RegularEntryPtr& entry : list) dialog.addString(regular::List, entry->header);
  // The first row is selected so that a dialog opens with an entry ready to show or choose; an
  // empty list leaves nothing selected.
  if (!list.empty()) dialog.selectIndex(regular::List, 0);
}

// "NEW_MODIFY": edits a copy of the three texts.
class NewModifyDialog : public platform::Dialog {
 public:
  // `texts` is both input and result: it fills the edits at the start and is overwritten only by
  // an OK with a valid distance, so the caller must keep it alive while the dialog runs.
  explicit NewModifyDialog(RegularEntry& texts) : Dialog(NewModifyTemplate()), texts_(texts) {
    amounts_.add(regular::Distance);
  }

 private:
  void setUp() override {
    setTextLimit(regular::Header, kRegularHeaderLimit);
    setTextLimit(regular::Description, kRegularDescriptionLimit);
    amounts_.setUp(*this);
    setText(regular::Header, texts_.header);
    setText(regular::Description, texts_.description);
    setText(regular::Distance, texts_.distance);
  }
  void command(int id, int code) override {
    if (amounts_.notify(*this, id, code)) return;
    if (id == platform::kOk && code == platform::notify::Clicked) {
      // Leaving here keeps the OK from Dialog::command, and `texts_` stays unchanged.
      if (!amounts_.valid(*this)) return;
      // The distance is kept as the page's Distance field keeps it once the focus leaves it.
      texts_ = RegularEntry(text(regular::Header), text(regular::Description),
                            core::AmountFieldOnLeave(text(regular::Distance)));
    }
    Dialog::command(id, code);
  }

  RegularEntry& texts_;
  aids::AmountEdits amounts_;
};

// Changes the list at once, step by step, so closing the dialog takes nothing back. After each
// change the selected entry is shown again, which keeps the read-only edits in line with the list
// box.
class RegularEntriesDialog : public platform::Dialog {
 public:
  explicit RegularEntriesDialog(RegularEntryList& list)
      : Dialog(RegularEntriesTemplate()), list_(list) {}

 private:
  void setUp() override {
    // The rows must be filled first, because showSelected reads the selection that FillHeaders
    // makes.
    FillHeaders(*this, list_);
    showSelected();
  }
  void command(int id, int code) override {
    if (code != platform::notify::Clicked) return Dialog::command(id, code);
    switch (id) {
      case regular::Select:
        if (showSelected() < 0) reportEmpty();
        return;
      case regular::New:
        // A new entry starts from three empty texts, and -1 says that no existing entry is to be
        // replaced.
        return newOrModify(RegularEntry(), -1);
      case regular::Modify:
        return modify();
      case regular::Delete:
        return remove();
      default:
        Dialog::command(id, code);
    }
  }

  // Shows the selected entry in the edits; its index, or -1 (and empty edits) when none is.
  int showSelected() {
    const int i = selectedIndex(regular::List);
    const RegularEntry empty;
    // `shown` may refer to `empty`, which is why that is a named object living to the end of the
    // method. The index is tested against both ends before the list is accessed.
    const RegularEntry& shown = i >= 0 && i < list_.count() ? *list_.at(i) : empty;
    setText(regular::Header, shown.header);
    setText(regular::Description, shown.description);
    setText(regular::Distance, shown.distance);
    return i >= 0 && i < list_.count() ? i : -1;
  }
  void reportEmpty() {
    platform::MessageBox(this, kEmptyRegularListMessage, "INFO", platform::Icon::Information,
                         platform::Buttons::Ok);
  }
  void modify() {
    // Showing the selection first brings the edits up to date, since the texts to be edited are
    // then read from them and not from the list.
    const int i = showSelected();
    if (i < 0) return reportEmpty();
    newOrModify(
        RegularEntry(text(regular::Header), text(regular::Description), text(regular::Distance)),
        i);
  }
  void remove() {
    const int i = showSelected();
    if (i < 0) return;
    if (platform::MessageBox(this, "Are you sure that you want to delete the item?", "CONFIRM",
                             platform::Icon::Information,
                             platform::Buttons::YesNo) != platform::Answer::Yes) {
      return;
    }
    // The entry and its row go together; otherwise all later rows would stand for the wrong
    // entries.
    list_.destroyAt(i);
    deleteString(regular::List, i);
    // The row above the deleted one is selected: deleting row 3 selects row 2, and deleting row 0
    // selects the new row 0. When the list is now empty, showSelected just clears the edits.
    if (!list_.empty()) selectIndex(regular::List, std::max(i - 1, 0));
    showSelected();
  }
  // Edits `texts` as a new entry (`changing` -1) or as a change of entry `changing`.
  void newOrModify(RegularEntry texts, int changing) {
    // `texts` is this method's own copy, so cancelling the editor leaves the list as it was. An OK
    // with an empty header is dropped in the same way, without a message.
    NewModifyDialog dialog(texts);
    if (dialog.runModal(this) != platform::kOk || texts.header.empty()) return;
    // Three outcomes are possible: -1 when the header is free, `changing` when the entry kept its
    // header or altered only the case of a-z, or the index of another entry that already has it.
    const int equal = list_.find(texts.header);
    // A change may not take the header of another entry: both entries stay as they were.
    if (changing >= 0 && (equal < 0 || equal == changing)) {
      // The old entry must go before the new one is inserted. The list allows no equal headers, so
      // with an unchanged header the old entry would block its own replacement.
      list_.destroyAt(changing);
      deleteString(regular::List, changing);
    }
    // The header is copied because `texts` is moved into the list on the next line, while the
    // header is still needed for the row and the search.
    const std::string header = texts.header;
    const int added = list_.insert(std::make_unique<RegularEntry>(std::move(texts)));
    // The row goes in at the position the list gave the entry, as a changed header can move it. A
    // refused duplicate gives a negative result and adds no row.
    if (added >= 0) insertString(regular::List, added, header);
    // The header is looked up again instead of using `added`, so after a refused duplicate the
    // selection falls on the entry that already has this header.
    selectIndex(regular::List, list_.find(header));
    showSelected();
  }

  RegularEntryList& list_;
};

// Takes the list as const: it offers the headers for choosing and remembers one row number.
class RegularListDialog : public platform::Dialog {
 public:
  explicit RegularListDialog(const RegularEntryList& list)
      : Dialog(RegularListTemplate()), list_(list) {}
  int chosen() const { return chosen_; }

 private:
  void setUp() override { FillHeaders(*this, list_); }
  void command(int id, int code) override {
    if (id == platform::kOk && code == platform::notify::Clicked) {
      // The selection is read while the dialog still runs, before Dialog::command gets the OK;
      // chosen() hands it out afterwards. Without an OK it stays -1.
      chosen_ = selectedIndex(regular::List);
    }
    Dialog::command(id, code);
  }

  const RegularEntryList& list_;
  int chosen_ = -1;
};

}  // namespace

// The edits are read-only here, as entries are changed through the editing dialog. There is an OK
// but no Cancel, which fits changes that take effect at once.
platform::DialogTemplate RegularEntriesTemplate() {
  return {"REGULAR_ENTRIES",
          "Regular Entries Window",
          300,
          184,
          "MS Sans Serif",
          8,
          {
              {-1, ControlKind::GroupBox, "Regular Entries:", 4, 4, 109, 134, 0},
              {regular::List, ControlKind::ListBox, "", 8, 18, 102, 125, 0},
              {regular::Select, ControlKind::PushButton, "&Select", 117, 23, 36, 24, 0},
              {regular::New, ControlKind::PushButton, "&New", 117, 53, 36, 24, 0},
              {regular::Modify, ControlKind::PushButton, "&Modify", 117, 83, 36, 24, 0},
              {regular::Delete, ControlKind::PushButton, "&Delete", 117, 113, 36, 24, 0},
              {platform::kOk, ControlKind::DefaultButton, "OK", 132, 153, 36, 24, 0},
              {-1, ControlKind::GroupBox, "Selected Regular Entry:", 159, 5, 135, 132, 0},
              {-1, ControlKind::Static, "Header:", 162, 18, 60, 8, 0},
              {regular::Header, ControlKind::Edit, "", 162, 26, 128, 12, kReadOnly},
              {-1, ControlKind::Static, "Description:", 163, 42, 60, 8, 0},
              {regular::Description, ControlKind::Edit, "", 162, 52, 128, 65,
               kReadOnly | style::MultiLine},
              {-1, ControlKind::Static, "Distance:", 163, 122, 32, 8, 0},
              {regular::Distance, ControlKind::Edit, "", 196, 121, 44, 12, kReadOnly},
          }};
}

// The same three edit ids as in the maintenance dialog, here open for typing; the description
// takes several lines and the distance is set to the right.
platform::DialogTemplate NewModifyTemplate() {
  return {"NEW_MODIFY",
          "New/Modify Regular Entry Window",
          147,
          183,
          "MS Sans Serif",
          8,
          {
              {-1, ControlKind::GroupBox, "Regular Entry:", 5, 5, 136, 132, 0},
              {-1, ControlKind::Static, "Header:", 9, 18, 60, 8, 0},
              {regular::Header, ControlKind::Edit, "", 9, 26, 128, 12, 0},
              {-1, ControlKind::Static, "Description:", 10, 42, 60, 8, 0},
              {regular::Description, ControlKind::Edit, "", 9, 52, 128, 65, kMultiLine},
              {-1, ControlKind::Static, "Distance:", 10, 122, 32, 8, 0},
              {regular::Distance, ControlKind::Edit, "", 43, 121, 44, 12, style::Right},
              {platform::kCancel, ControlKind::PushButton, "Cancel", 28, 152, 36, 24, 0},
              {platform::kOk, ControlKind::DefaultButton, "Modify", 79, 152, 36, 24, 0},
          }};
}

// The list box has the same id as in the maintenance dialog, so FillHeaders can fill either one.
platform::DialogTemplate RegularListTemplate() {
  return {"REGULAR_LIST",
          "REGULAR TRIPS",
          162,
          161,
          "MS Sans Serif",
          8,
          {
              {-1, ControlKind::GroupBox, "Trip Headers:", 8, 6, 145, 112, 0},
              {regular::List, ControlKind::ListBox, "", 13, 19, 135, 103, 0},
              {platform::kCancel, ControlKind::PushButton, "Cancel", 40, 130, 36, 24, 0},
              {platform::kOk, ControlKind::DefaultButton, "Modify", 85, 130, 36, 24, 0},
          }};
}

void EditRegularEntries(platform::Window* owner, RegularEntryList& list) {
  RegularEntriesDialog dialog(list);
  // The result of the run is not needed, because the dialog has already made its changes in
  // `list`.
  dialog.runModal(owner);
}

std::optional<int> ChooseRegularEntry(platform::Window* owner, const RegularEntryList& list) {
  RegularListDialog dialog(list);
  if (dialog.runModal(owner) != platform::kOk) return std::nullopt;
  const int chosen = dialog.chosen();
  // An OK with no row selected counts as no choice. For a list of three entries, 0 to 2 are passed
  // on, so the caller can use the index directly.
  if (chosen < 0 || chosen >= list.count()) return std::nullopt;
  return chosen;
}

}  // namespace pathwik
