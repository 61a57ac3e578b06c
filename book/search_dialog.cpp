/*
 * Asks for a search text and a scope and returns both as one value. RunSearchDialog builds the
 * dialog on the template, runs it modally and copies the request out only when the result is Ok.
 * The request is filled while the Ok command is handled, so it no longer depends on the controls
 * once runModal has returned.
 */
#include "book/search_dialog.h"

#include "platform/ui/dialog.h"

namespace core {
namespace {

using platform::ControlKind;

class SearchDialog : public platform::Dialog {
 public:
  explicit SearchDialog(const std::string& lastText)
      : Dialog(SearchDialogTemplate()), lastText_(lastText) {}
  const SearchRequest& request() const { return request_; }

 private:
  void setUp() override {
    setTextLimit(kSearchTextField, kSearchTextLimit);
    setText(kSearchTextField, lastText_);
    setCheck(kSearchAllFields, platform::kChecked);
  }
  void command(int id, int code) override {
    // The controls are read before the base class handles Ok, so request_ is complete whatever the
    // base then does with the dialog.
    if (id == platform::kOk) takeRequest();
    Dialog::command(id, code);
  }
  void takeRequest() {
    // Cuts the text to the limit again, so the request keeps to it however the text got into the
    // field.
    request_.text = text(kSearchTextField).substr(0, kSearchTextLimit);
    // Date is tested first, then Note Header; with neither checked the scope is AllFields, so
    // there is no failing case.
    request_.scope = check(kSearchDate) == platform::kChecked         ? SearchScope::Date
                     : check(kSearchNoteHeader) == platform::kChecked ? SearchScope::NoteHeader
                                                                      : SearchScope::AllFields;
  }

  std::string lastText_;
  SearchRequest request_;
};

}  // namespace

platform::DialogTemplate SearchDialogTemplate() {
  using platform::style::Group;
  return {"SEARCH_DLG",
          "Search",
          180,
          104,
          "MS Sans Serif",
          8,
          {
              {-1, ControlKind::GroupBox, "Text to Find:", 8, 6, 164, 30, 0},
              {kSearchTextField, ControlKind::Edit, "", 16, 18, 148, 12, 0},
              {-1, ControlKind::GroupBox, "Scope:", 8, 42, 104, 54, 0},
              {kSearchAllFields, ControlKind::RadioButton, "All Fields", 16, 54, 88, 10, Group},
              {kSearchDate, ControlKind::RadioButton, "Date", 16, 67, 88, 10, 0},
              {kSearchNoteHeader, ControlKind::RadioButton, "Note Header", 16, 80, 88, 10, 0},
              {platform::kOk, ControlKind::DefaultButton, "&Ok", 122, 50, 50, 16, Group},
              {platform::kCancel, ControlKind::PushButton, "&Cancel", 122, 76, 50, 16, 0},
          }};
}

std::optional<SearchRequest> RunSearchDialog(platform::Window* owner, const std::string& lastText) {
  SearchDialog dialog(lastText);
  if (dialog.runModal(owner) != platform::kOk) return std::nullopt;
  return dialog.request();
}

}  // namespace core
