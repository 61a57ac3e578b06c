#pragma once
// The expense book's detail spread template "DETAIL_DLG": two pages of nine fields each, the
// spine between them and the tool bar below.
#include "aids/register_category.h"
#include "book/detail_spread.h"
#include "platform/ui/dialog_template.h"

namespace fendal {

// Field controls of the left page; the right page's twins follow in the same order. The category
// fields are aids::kLeftCategoryField and aids::kRightCategoryField.
namespace detail {
constexpr int LeftDate = 208;
constexpr int LeftHeader = 204;
constexpr int LeftDescription = 205;
constexpr int LeftCost = 210;
constexpr int LeftTotal = 216;
constexpr int LeftOdometer = 212;
constexpr int LeftPlace = 222;
constexpr int LeftPhone = 218;
constexpr int RightDate = 209;
constexpr int RightHeader = 206;
constexpr int RightDescription = 207;
constexpr int RightCost = 211;
constexpr int RightTotal = 217;
constexpr int RightOdometer = 213;
constexpr int RightPlace = 223;
constexpr int RightPhone = 219;
// The expense book's own commands.
constexpr int CallLeft = 350;
constexpr int CallRight = 351;
constexpr int Calculator = core::spread::Calculator;
constexpr int Categories = 234;
constexpr int Record = core::spread::Record;
// The tool bar's frame, the separators and the labels carry ids so that they take colours.
constexpr int ToolBarFrame = 930;
constexpr int FirstLabel = 940;
constexpr int LastLabel = 959;
}  // namespace detail

platform::DialogTemplate DetailDialogTemplate();

}  // namespace fendal
