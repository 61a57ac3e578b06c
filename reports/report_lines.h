#pragma once
// The lines of a report: a block is a list of lines, each a text; a table's block holds rows,
// each a list of cell texts.
#include <string>
#include <vector>

namespace reports {

using ReportBlock = std::vector<std::string>;
using ReportRow = std::vector<std::string>;

}  // namespace reports
