#pragma once
// The dialog templates of the print options: "PRINT OPTIONS" (PRINT_OPT) laid out for a book's
// fields, its help (ID_PRTOPT), and the two template dialogs (RPT_SAVE, RPT_LOAD).
#include "platform/ui/dialog_template.h"
#include "reports/engine/report_layout.h"

namespace reports {

// Controls of the template dialogs.
namespace rpt {
constexpr int Name = 101;   // RPT_SAVE: the template's name
constexpr int Names = 101;  // RPT_LOAD: the list of names
constexpr int Delete = 235;
}  // namespace rpt

platform::DialogTemplate PrintOptionsTemplate(const ReportLayout& layout);
platform::DialogTemplate PrintOptionsHelpTemplate();
platform::DialogTemplate SaveTemplateTemplate();
platform::DialogTemplate LoadTemplateTemplate();

}  // namespace reports
