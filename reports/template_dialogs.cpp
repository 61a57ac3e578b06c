/*
 * Runs the dialogs that name, pick and delete report templates. Saving and choosing each read the
 * stored list afresh, and a change is written back as a whole list. The dialog classes leave the
 * user's choice in public fields, which the functions below read after runModal() returns;
 * deleting is the exception and acts while the dialog is open.
 */
#include "reports/template_dialogs.h"

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "reports/print_options_templates.h"
#include "reports/report_messages.h"
#include "reports/report_template.h"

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
    // The name is taken before the base class acts on OK, so the caller finds it after runModal().
    // The cut holds the limit whatever the control returns.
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
    // Names go in by list order, because a position in the box serves as the index into list_.
    for (const auto& item : list_) addString(rpt::Names, item->name);
    selectIndex(rpt::Names, list_.count() > 0 ? 0 : -1);
  }

  void command(int id, int notifyCode) override {
    if (id == rpt::Delete) return deleteSelected();
    if (id == platform::kOk) chosen = selectedIndex(rpt::Names);
    Dialog::command(id, notifyCode);
  }

  int chosen = -1;

 private:
  // A deletion is written at once, so leaving with Cancel does not bring the template back.
  void deleteSelected() {
    const int index = selectedIndex(rpt::Names);
    if (index < 0 || index >= list_.count() || !Ask(this, kDeleteTemplateQuestion)) return;
    deleteString(rpt::Names, index);
    list_.destroyAt(index);
    selectIndex(rpt::Names, list_.count() > 0 ? 0 : -1);
    if (!WriteReportTemplates(list_)) ShowReportError(this, kCannotDeleteTemplate);
  }

  ReportTemplateList& list_;
};

}  // namespace

std::optional<std::string> AskTemplateName(platform::Window* owner) {
  SaveTemplateDialog dialog;
  if (dialog.runModal(owner) != platform::kOk || dialog.name.empty()) return std::nullopt;
  return dialog.name;
}

void SaveReportTemplate(platform::Window* owner, ReportTemplate made) {
  ReportTemplateList list;
  ReadReportTemplates(list);
  const int existing = list.find(made.name);
  if (existing >= 0) {
    // A No leaves before the list or its file is changed.
    if (!Ask(owner, kReplaceTemplateQuestion)) return;
    list.destroyAt(existing);
  }
  list.insert(std::make_unique<ReportTemplate>(std::move(made)));
  if (!WriteReportTemplates(list)) ShowReportError(owner, kCannotSaveTemplate);
}

std::unique_ptr<ReportTemplate> ChooseReportTemplate(platform::Window* owner) {
  ReportTemplateList list;
  ReadReportTemplates(list);
  LoadTemplateDialog dialog(list);
  if (dialog.runModal(owner) != platform::kOk || dialog.chosen < 0 ||
      dialog.chosen >= list.count()) {
    return nullptr;
  }
  // The list owns its templates and ends with this function, so the caller gets a copy.
  return std::make_unique<ReportTemplate>(*list.at(dialog.chosen));
}

}  // namespace reports
