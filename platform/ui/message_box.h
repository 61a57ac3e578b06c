#pragma once
// Modal message boxes and the warning beep.
#include <string>

namespace platform {

class Window;  // any window or dialog of the program; null means "no owner"

enum class Icon { Information, Exclamation, Question, Stop };
enum class Buttons { Ok, YesNo, OkCancel };
enum class Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

// Shows a modal message box and returns the user's answer. Texts are Windows-1252; "\r" (and "\n")
// break the line. Under a test script the box is answered by the script
// (platform/testing/testing.h). Once the system has asked the program to end, nobody may be there
// to answer: no box is shown, and each gets the answer of Escape (OK, No, Cancel).
Answer MessageBox(Window* owner, const std::string& text, const std::string& caption, Icon icon,
                  Buttons buttons);

// The system's warning beep.
void Beep();

}  // namespace platform
