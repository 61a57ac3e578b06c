#pragma once
// Program-defined messages that the entry aids send to the book window and its detail spread.
#include <string>

#include "platform/ui/value_message.h"

namespace core {

// The calendar's date, in the stored form "yyyy/mm/dd", for the receiver's first date field (the
// left page of a spread, the start of a period) or its second one.
constexpr platform::ValueMessage<std::string> kCalendarFirstDate{platform::kFirstUserMessage +
                                                                 501};  // 1525
constexpr platform::ValueMessage<std::string> kCalendarSecondDate{platform::kFirstUserMessage +
                                                                  502};  // 1526
// A summary button asks for its popup menu: the word parameter is the screen x of the click, the
// long parameter its screen y.
constexpr int kSummaryPopupRequest = platform::kFirstUserMessage + 503;  // 1527

}  // namespace core
