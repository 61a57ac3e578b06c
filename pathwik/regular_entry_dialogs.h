#pragma once
// The three dialogs of the Regular Entries: "REGULAR_ENTRIES" to browse, create, change and delete
// them, "NEW_MODIFY" to edit one, and "REGULAR_LIST" to choose one for a page.
#include <optional>

#include "pathwik/regular_entry.h"
#include "platform/ui/dialog_template.h"

namespace platform {
class Window;
}

namespace pathwik {

// Controls of the dialogs.
namespace regular {
constexpr int List = 110;
constexpr int Header = 111;
constexpr int Description = 112;
constexpr int Distance = 113;
constexpr int Select = 215;
constexpr int Delete = 218;
constexpr int Modify = 216;
constexpr int New = 217;
}  // namespace regular

inline constexpr const char* kEmptyRegularListMessage =
    "Regular entry list is empty, use NEW button to create a new record.";

platform::DialogTemplate RegularEntriesTemplate();
platform::DialogTemplate NewModifyTemplate();
platform::DialogTemplate RegularListTemplate();

// The "Regular Entries Window", modal, working directly on `list`.
void EditRegularEntries(platform::Window* owner, RegularEntryList& list);
// "REGULAR TRIPS": the entry chosen, or none after Cancel or with an empty list.
std::optional<int> ChooseRegularEntry(platform::Window* owner, const RegularEntryList& list);

}  // namespace pathwik
