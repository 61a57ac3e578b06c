/*
 * Pages a report by counting lines. preparePages pads each block to a multiple of the lines per
 * page, and drawPage then finds a page's lines by their index counted across all blocks. The
 * padding has to come first: without it a block could begin halfway down a page, and pageCount,
 * which counts each block by itself, would no longer match what is drawn. The text form walks the
 * same lines with no paging.
 */
#include "reports/engine/text_report.h"

#include <map>

#include "reports/engine/line_style.h"
#include "reports/engine/report_settings.h"

namespace reports {
namespace {

constexpr std::string_view kBlankLine = " ";

// The fonts of one page, one for each line style met on it.
class PageFonts {
 public:
  // The reference stays valid while further styles are added, since std::map does not move its
  // elements.
  const platform::Font& forStyle(char code) {
    auto it = fonts_.find(code);
    if (it == fonts_.end()) {
      it = fonts_.emplace(code, platform::Font(ReportFontRequest(TheReportSettings().font, code)))
               .first;
    }
    return it->second;
  }

 private:
  std::map<char, platform::Font> fonts_;
};

}  // namespace

TextReport::TextReport(std::string title) : Report(std::move(title)) {
  startBlock();
}

void TextReport::preparePages() {
  const auto perPage = static_cast<std::size_t>(linesPerPage());
  for (ReportBlock& block : blocks_) {
    ReportBlock prepared;
    for (std::string_view line : block) {
      const bool endsPage = !line.empty() && line[0] == kFormFeed;
      if (!endsPage) {
        prepared.push_back(line);
        continue;
      }
      prepared.pushJoined(kBlankLine, line.substr(1));
      // r is the row of the line just added. With 60 lines a page and that line at index 70, r is
      // 10 and 49 blank lines bring the size to 120.
      const std::size_t r = (prepared.size() - 1) % perPage;
      prepared.pushCopies(perPage - r - 1, kBlankLine);
    }
    // Zero for a block that ends exactly with a page, and for an empty one, which stays empty.
    const std::size_t rest = prepared.size() % perPage;
    if (rest != 0) prepared.pushCopies(perPage - rest, kBlankLine);
    block = std::move(prepared);
  }
}

int TextReport::pageCount() const {
  int pages = 0;
  for (const ReportBlock& block : blocks_) pages += PagesFor(block.size(), linesPerPage());
  return pages;
}

void TextReport::drawPage(platform::DrawingContext& dc, int page) const {
  const std::size_t perPage = static_cast<std::size_t>(linesPerPage());
  // Pages count from 1: with 60 lines a page, page 2 starts at index 60.
  const std::size_t first = static_cast<std::size_t>(page - 1) * perPage;
  PageFonts fonts;
  std::size_t blockStart = 0;  // global index of the block's first line
  for (const ReportBlock& block : blocks_) {
    const std::size_t blockEnd = blockStart + block.size();
    for (std::size_t g = std::max(first, blockStart); g < std::min(first + perPage, blockEnd);
         ++g) {
      const std::string_view line = block[g - blockStart];
      const std::optional<char> code = LineStyleOf(line);
      dc.setFont(fonts.forStyle(code.value_or(0)));
      const int y = static_cast<int>(g - first) * lineHeight();
      dc.text({0, y}, std::string(code ? line.substr(1) : line));
    }
    blockStart = blockEnd;
    if (blockStart >= first + perPage) break;
  }
}

bool TextReport::writeTextForm(TextOutput& out) {
  TextFormWriter writer(out);
  for (const ReportBlock& block : blocks_) {
    for (std::string_view line : block) writer.line(line);
  }
  return writer.finish();
}

}  // namespace reports
