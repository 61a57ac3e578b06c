#pragma once
// The expense book's book window: its book set-up and closing steps.
#include "core/book_window.h"

namespace fendal {

inline constexpr const char* kBookKind = "Fendal Registry";

class FendalBookWindow : public core::BookWindow {
 public:
  explicit FendalBookWindow(std::string title);

 protected:
  std::unique_ptr<core::DataFile> setUpBook() override;
};

}  // namespace fendal
