#pragma once
// The trip book's detail spread template "DETAIL_DLG": two pages of five fields each, the spine
// between them and the tool bar below.
#include "platform/ui/dialog_template.h"

namespace pathwik {

// Field controls of the left page, then their right-page twins, and the trip book's commands.
namespace detail {
constexpr int LeftDate = 208;
constexpr int LeftName = 204;
constexpr int LeftNotes = 205;
constexpr int LeftDistance = 212;
constexpr int LeftTotal = 210;
constexpr int RightDate = 209;
constexpr int RightName = 206;
constexpr int RightNotes = 207;
constexpr int RightDistance = 213;
constexpr int RightTotal = 211;
constexpr int RegularTrips = 234;
constexpr int RegularLeft = 235;
constexpr int RegularRight = 236;
constexpr int DistanceLeft = 277;
constexpr int DistanceRight = 278;
// The tool bar's frame and the labels carry ids so that they take colours.
constexpr int ToolBarFrame = 930;
constexpr int FirstLabel = 940;
constexpr int LastLabel = 947;
}  // namespace detail

platform::DialogTemplate TripDetailDialogTemplate();

}  // namespace pathwik
