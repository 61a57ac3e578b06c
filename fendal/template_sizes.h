#pragma once
// Heights, in dialog units, that the expense book's templates give their labels and buttons.
namespace fendal {

constexpr int kLabelHeight = 8;
constexpr int kButtonHeight = 14;

}  // namespace fendal
