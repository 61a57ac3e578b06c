#pragma once
// "SEARCH_DLG": the text to find and the fields to look in.
#include <optional>
#include <string>

#include "core/search.h"
#include "platform/ui/dialog_template.h"

namespace platform {
class Window;
}

namespace core {

// Controls.
constexpr int kSearchTextField = 100;
constexpr int kSearchAllFields = 101;
constexpr int kSearchDate = 102;
constexpr int kSearchNoteHeader = 103;

struct SearchRequest {
  std::string text;
  SearchScope scope = SearchScope::AllFields;
};

platform::DialogTemplate SearchDialogTemplate();

// Runs the dialog, opening with `lastText` and every field chosen; nothing on Cancel.
std::optional<SearchRequest> RunSearchDialog(platform::Window* owner, const std::string& lastText);

}  // namespace core
