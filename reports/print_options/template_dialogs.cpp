/*
 * Runs the two modal dialogs over the template file and carries out what the user decides in them.
 * Nothing is kept between calls: saving and choosing each read the list anew, and a changed list
 * is written back whole. The load dialog works on its caller's list by reference, so the rows of
 * its list box must match the list's positions one to one.
 */
#include "reports/print_options/template_dialogs.h"

#include "core/collection.h"
#include "platform/os/file.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "reports/engine/report_messages.h"
#include "reports/print_options/print_options_templates.h"
#include "reports/print_options/report_template.h"

namespace reports {
namespace {

bool Ask(platform::Window* owner, const char* question) {
  return platform::MessageBox(owner, question, "Question", platform::Icon::Question,
                              platform::Buttons::YesNo) == platform::Answer::Yes;
}

class SaveTemplateDialog : public platform::Dialog {
 public:
  SaveTemplateDialog() : Dialog(SaveTemplateTemplate()) {}
  void setUp() override { setTextLimit(rpt::Name, kTemplateNameLimit); }
  void command(int id, int notifyCode) override {
    // Read before the base class handles OK. The cut keeps the name within 79 characters whatever
    // the text box let through.
    if (id == platform::kOk) name = text(rpt::Name).substr(0, kTemplateNameLimit);
    Dialog::command(id, notifyCode);
  }
  std::string name;
};

class LoadTemplateDialog : public platform::Dialog {
 public:
  explicit LoadTemplateDialog(ReportTemplateList& list)
      : Dialog(LoadTemplateTemplate()), list_(list) {}

  void setUp() override {
    // Added in list order, so that row k of the box is position k of the list; deleting and
    // choosing both rely on this.
    for (const auto& item : list_) addString(rpt::Names, item->name);
    selectIndex(rpt::Names, list_.count() > 0 ? 0 : -1);
  }

  void command(int id, int notifyCode) override {
    // Handled here without going on to the base class.
    if (id == rpt::Delete) return deleteSelected();
    // Taken only at OK, after any deletions, so the index fits the list as it then stands.
    if (id == platform::kOk) chosen = selectedIndex(rpt::Names);
    Dialog::command(id, notifyCode);
  }

  int chosen = -1;

 private:
  void deleteSelected() {
    const int index = selectedIndex(rpt::Names);
    if (index < 0 || index >= list_.count() || !Ask(this, kDeleteTemplateQuestion)) return;
    // Box and list drop the same index together, which keeps rows and positions in step.
    deleteString(rpt::Names, index);
    list_.destroyAt(index);
    selectIndex(rpt::Names, list_.count() > 0 ? 0 : -1);
    if (!WriteReportTemplates(list_)) ShowReportError(this, kCannotDeleteTemplate);
  }

  ReportTemplateList& list_;
};

}  // namespace

std::string TemplateListFullMessage() {
  return "The template list is full: it holds " + std::to_string(core::kMaxCollectionSize) +
         " templates, the most that one list can hold.\rThe new template is not saved. Delete a "
         "template in Load to make room for it.";
}

std::optional<std::string> AskTemplateName(platform::Window* owner) {
  SaveTemplateDialog dialog;
  if (dialog.runModal(owner) != platform::kOk || dialog.name.empty()) return std::nullopt;
  return dialog.name;
}

void SaveReportTemplate(platform::Window* owner, ReportTemplate made) {
  ReportTemplateList list;
  // A list that is there but cannot be read is never replaced by one that lacks its templates.
  if (!ReadReportTemplates(list) &&
      platform::KindOfFile(kReportTemplateFile) != platform::FileKind::None) {
    ShowReportError(owner, kCannotSaveTemplate);
    return;
  }
  auto fresh = std::make_unique<ReportTemplate>(std::move(made));
  const int existing = list.find(fresh->name);
  if (existing >= 0) {
    if (!Ask(owner, kReplaceTemplateQuestion)) return;
    // In the old one's place, which is where its name belongs; a list read in another order
    // keeps that order.
    list.at(existing) = std::move(fresh);
  } else if (list.insert(std::move(fresh)) < 0) {
    // find() has ruled out a template of the same name, so a refused insert means a full list.
    ShowReportWarning(owner, TemplateListFullMessage());
    return;
  }
  if (!WriteReportTemplates(list)) ShowReportError(owner, kCannotSaveTemplate);
}

std::unique_ptr<ReportTemplate> ChooseReportTemplate(platform::Window* owner) {
  ReportTemplateList list;
  // The result can be ignored: a failed read leaves the list empty, and the range check below then
  // gives null.
  ReadReportTemplates(list);
  LoadTemplateDialog dialog(list);
  if (dialog.runModal(owner) != platform::kOk || dialog.chosen < 0 ||
      dialog.chosen >= list.count()) {
    return nullptr;
  }
  // A copy, because the list and the templates it owns end with this function.
  return std::make_unique<ReportTemplate>(*list.at(dialog.chosen));
}

}  // namespace reports
