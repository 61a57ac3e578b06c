// The expense book program as it starts, ending once its first spread is painted (given "whole",
// once the whole book is in as well; given "page", once a page has been turned after that).
#include <cstring>

#include "fendal/fendal_app.h"
#include "platform/ui/application.h"
#include "platform/ui/first_paint.h"

int main(int argc, char** argv) {
  fendal::RegisterFendalTypes();
  platform::Application app("FendalApp");
  if (argc > 1 && std::strcmp(argv[1], "page") == 0) {
    platform::EndProcessAfterPageTurn();
  } else if (argc > 1 && std::strcmp(argv[1], "whole") == 0) {
    platform::EndProcessAfterRestOfStart();
  } else {
    platform::EndProcessAfterFirstPaint();
  }
  return fendal::RunFendal(app);
}
