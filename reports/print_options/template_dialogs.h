#pragma once
// Saving and loading report templates: "SAVE TEMPLATE" (RPT_SAVE) and "LOAD TEMPLATE" (RPT_LOAD)
// over data.rpt.
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Window;
}

namespace reports {

class ReportTemplate;

inline constexpr const char* kReplaceTemplateQuestion =
    "Report with this name already exists. Do you want to replace it?";
inline constexpr const char* kCannotSaveTemplate = "Could not save the report to the disk!";
// A full list takes no new name; the box says how many it holds.
std::string TemplateListFullMessage();
inline constexpr const char* kDeleteTemplateQuestion = "Do you want to Delete the selected item?";
inline constexpr const char* kCannotDeleteTemplate =
    "Could not save the template list to the disk! Item not deleted.";

// The name typed in "SAVE TEMPLATE"; none on Cancel or for an empty name.
std::optional<std::string> AskTemplateName(platform::Window* owner);
// Adds the template to data.rpt, asking before it replaces one of the same name (any case) in its
// place; a new name that the full list cannot take is refused with a box, and data.rpt stays. A
// data.rpt that exists but cannot be read is not replaced: the save is reported as failed.
void SaveReportTemplate(platform::Window* owner, ReportTemplate made);
// "LOAD TEMPLATE": a copy of the template chosen with OK, or none. Delete removes the selected
// template from the list and from data.rpt.
std::unique_ptr<ReportTemplate> ChooseReportTemplate(platform::Window* owner);

}  // namespace reports
