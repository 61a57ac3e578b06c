#pragma once
// Report templates: named copies of the print options, kept in data.rpt as a sorted collection
// with no type number of its own.
#include <cstdint>
#include <memory>
#include <string>

#include "core/sorted_collection.h"
#include "core/streamable.h"
#include "reports/engine/print_options.h"
#include "reports/engine/report_font.h"

namespace reports {

constexpr std::uint16_t kReportTemplateType = 8990;
constexpr std::uint16_t kReportTemplateListType = 8991;
constexpr int kTemplateNameLimit = 79;
inline constexpr const char* kReportTemplateFile = "data.rpt";

class ReportTemplate : public core::Streamable {
 public:
  // A template with the option words of the running program's layout.
  ReportTemplate();
  ReportTemplate(std::string name, PrintOptions options, int groupField, int orderField,
                 const ReportFontDescription& font);

  std::uint16_t typeNumber() const override { return kReportTemplateType; }
  void store(core::ObjectStream& stream) const override;
  void load(core::ObjectStream& stream) override;

  std::string name;
  PrintOptions options;
  int groupField = -1;
  int orderField = 0;
  ReportFontDescription font;
};

// Ordered by name with a–z compared as A–Z; a new name equal that way to one held is refused. A
// list read from data.rpt keeps the file's order and all its templates, as the file has them.
class ReportTemplateList : public core::SortedCollection<std::unique_ptr<ReportTemplate>>,
                           public core::Streamable {
 public:
  ReportTemplateList() : SortedCollection(1, 1, false) {}

  int compare(const std::unique_ptr<ReportTemplate>& a,
              const std::unique_ptr<ReportTemplate>& b) const override;
  // The position of the first template named `name` (any letter case), or -1.
  int find(const std::string& name) const;

  std::uint16_t typeNumber() const override { return kReportTemplateListType; }
  void store(core::ObjectStream& stream) const override;
  // Takes the templates that read whole, in the file's order; the first damaged one ends the list.
  void load(core::ObjectStream& stream) override;
};

void RegisterReportTemplateTypes();

// Reads data.rpt; false (and an empty list) when it cannot be opened.
bool ReadReportTemplates(ReportTemplateList& list);
// Replaces data.rpt by the list as a whole; the previous file stays when that fails.
bool WriteReportTemplates(const ReportTemplateList& list);

}  // namespace reports
