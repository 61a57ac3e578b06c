#pragma once
// The commands of a summary button's popup menu, in both book programs.

namespace aids {

constexpr int kPopupHelp = 146;
constexpr int kDeleteRecord = 148;
constexpr int kPrintRecord = 149;

}  // namespace aids
