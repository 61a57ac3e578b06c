/*
 * Saves a set of colours under a name and loads one back, through two modal dialogs over a
 * template list kept in one file. Each operation reads the file into a list of its own, changes
 * that list and writes it back whole, so nothing is stored until the write succeeds. The caller's
 * values are replaced only when a template was chosen with OK.
 */
#include "aids/color_template_dialogs.h"

#include "aids/color_template_list.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"

namespace aids {
namespace {

using platform::ControlKind;

bool AskYesNo(platform::Window* owner, const std::string& text) {
  return platform::MessageBox(owner, text, "Question", platform::Icon::Question,
                              platform::Buttons::YesNo) == platform::Answer::Yes;
}

void ShowWriteError(platform::Window* owner, const std::string& text) {
  platform::MessageBox(owner, text, "ERROR", platform::Icon::Information, platform::Buttons::Ok);
}

// Asks for the name only; SaveColorTemplate() does the storing after the dialog has closed.
class SaveTemplateDialog : public platform::Dialog {
 public:
  SaveTemplateDialog() : Dialog(SaveTemplateDialogTemplate()) {}
  const std::string& name() const { return name_; }

 private:
  void setUp() override { setTextLimit(kTemplateNameEdit, kColorTemplateNameLimit); }
  void command(int id, int code) override {
    // The text is taken before the base class handles OK, and the copy in name_ can be read once
    // runModal() has returned.
    if (id == platform::kOk) name_ = text(kTemplateNameEdit).substr(0, kColorTemplateNameLimit);
    Dialog::command(id, code);
  }
  std::string name_;
};

// Shows the names of a list owned by the caller. A line's index in the box is also the template's
// index in list_, so each insertion or removal must be made in both at the same position.
class LoadTemplateDialog : public platform::Dialog {
 public:
  explicit LoadTemplateDialog(ColorTemplateList& list)
      : Dialog(LoadTemplateDialogTemplate()), list_(list) {}
  int chosen() const { return chosen_; }

 private:
  void setUp() override {
    for (const auto& item : list_) addString(kTemplateNameList, item->name);
    if (list_.count() > 0) selectIndex(kTemplateNameList, 0);
  }
  void command(int id, int code) override {
    if (id == kDeleteTemplate && code == platform::notify::Clicked) return deleteSelected();
    // Stays -1 unless OK is given, so a cancelled dialog names no template.
    if (id == platform::kOk) chosen_ = selectedIndex(kTemplateNameList);
    Dialog::command(id, code);
  }
  void deleteSelected();

  ColorTemplateList& list_;
  int chosen_ = -1;
};

// Deletes at once, in the file as well: cancelling the dialog afterwards does not bring the
// template back.
void LoadTemplateDialog::deleteSelected() {
  const int at = selectedIndex(kTemplateNameList);
  if (at < 0 || at >= list_.count()) return;
  if (!AskYesNo(this, "Do you want to Delete the selected item?")) return;
  deleteString(kTemplateNameList, at);
  // `removed` keeps the template alive until the write is known to have worked, so that a failure
  // can put it back at the same index.
  std::unique_ptr<ColorTemplate> removed = list_.removeAt(at);
  if (!WriteColorTemplateList(ColorTemplateFileName(), list_)) {
    // The file still holds the template, so the list keeps showing it.
    ShowWriteError(this, "Could not save the template list to the disk! Item not deleted.");
    // The name is read here, before the next line moves `removed` into the list and leaves it
    // null.
    insertString(kTemplateNameList, at, removed->name);
    list_.insertAt(at, std::move(removed));
    selectIndex(kTemplateNameList, at);
    return;
  }
  if (list_.count() > 0) selectIndex(kTemplateNameList, 0);
}

}  // namespace

platform::DialogTemplate SaveTemplateDialogTemplate() {
  return {"RPT_SAVE",
          "SAVE TEMPLATE",
          142,
          84,
          "MS Sans Serif",
          8,
          {
              {-1, ControlKind::GroupBox, "Enter Template Name:", 8, 6, 126, 36, 0},
              {kTemplateNameEdit, ControlKind::Edit, "", 16, 20, 110, 12, 0},
              {platform::kOk, ControlKind::DefaultButton, "&OK", 16, 56, 50, 16, 0},
              {platform::kCancel, ControlKind::PushButton, "&Cancel", 76, 56, 50, 16, 0},
          }};
}

platform::DialogTemplate LoadTemplateDialogTemplate() {
  return {"RPT_LOAD",
          "LOAD TEMPLATE",
          194,
          125,
          "MS Sans Serif",
          8,
          {
              {-1, ControlKind::GroupBox, "Template Names:", 8, 6, 122, 112, 0},
              {kTemplateNameList, ControlKind::ListBox, "", 14, 18, 110, 94, 0},
              {platform::kOk, ControlKind::DefaultButton, "&OK", 138, 12, 48, 16, 0},
              {platform::kCancel, ControlKind::PushButton, "&Cancel", 138, 34, 48, 16, 0},
              {kDeleteTemplate, ControlKind::PushButton, "&Delete", 138, 66, 48, 16, 0},
          }};
}

bool SaveColorTemplate(platform::Window* owner, const ColorValues& values) {
  SaveTemplateDialog dialog;
  // An empty name counts as a cancel, and the caller gets the same false.
  if (dialog.runModal(owner) != platform::kOk || dialog.name().empty()) return false;
  ColorTemplateList list;
  ReadColorTemplateList(ColorTemplateFileName(), list);
  if (int old = list.find(dialog.name()); old >= 0) {
    // Refusing leaves the file untouched, since nothing has been written yet.
    if (!AskYesNo(owner,
                  "Color Template with this name already exists. Do you want to replace it?"))
      return false;
    // The old template goes before the new one is inserted, so the name stays unique in the list.
    // If the write then fails, only this local list has changed.
    list.destroyAt(old);
  }
  list.insert(std::make_unique<ColorTemplate>(dialog.name(), values));
  if (!WriteColorTemplateList(ColorTemplateFileName(), list)) {
    ShowWriteError(owner, "Could not save the report to the disk!");
    return false;
  }
  return true;
}

bool LoadColorTemplate(platform::Window* owner, ColorValues& values) {
  ColorTemplateList list;
  ReadColorTemplateList(ColorTemplateFileName(), list);
  LoadTemplateDialog dialog(list);
  if (dialog.runModal(owner) != platform::kOk) return false;
  const int chosen = dialog.chosen();
  // OK on an empty list, or with no line selected, gives no usable index and leaves `values` as it
  // was.
  if (chosen < 0 || chosen >= list.count()) return false;
  // Copied out, because the list and its templates are destroyed on return.
  values = list.at(chosen)->values;
  return true;
}

}  // namespace aids
