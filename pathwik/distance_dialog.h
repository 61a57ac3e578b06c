#pragma once
// "CALC_DISTANCE": a trip's distance from the odometer readings at its start and end, with the
// readings optionally copied with labels into the page's notes; and its help "DIS_HELP".
#include <optional>
#include <string>

#include "pathwik/distance_calc_state.h"
#include "platform/ui/dialog_template.h"

namespace platform {
class Dialog;
}

namespace pathwik {

// Controls of the dialog.
namespace distance {
constexpr int Start = 101;
constexpr int End = 102;
constexpr int Copy = 103;
constexpr int Label1 = 104;
constexpr int Label2 = 105;
constexpr int StartCalculator = 395;
constexpr int EndCalculator = 396;
constexpr int Help = 998;
}  // namespace distance

platform::DialogTemplate CalcDistanceTemplate();
platform::DialogTemplate DistanceHelpTemplate();

// Runs the dialog for one page of `page`: on OK the notes control `notesId` may receive the copy
// at its caret, and the distance for the page's Distance field is returned: end − start, a
// negative one as it is. None on Cancel. In every case the readings of `state` are emptied
// afterwards; its labels and copy choice keep what the dialog last showed.
std::optional<std::string> CalculateDistance(platform::Dialog& page, DistanceCalcState& state,
                                             int notesId);

}  // namespace pathwik
