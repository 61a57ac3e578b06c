#pragma once
// The system's text is Windows-1252; the toolkit speaks Unicode. These convert at the edge.
#include <string>
#include <string_view>

namespace platform {

// The Unicode code point of a Windows-1252 byte (the five unassigned bytes map to themselves).
char32_t AnsiToUnicode(unsigned char byte);
// The Windows-1252 byte for a code point, or -1 when Windows-1252 cannot hold it.
int UnicodeToAnsi(char32_t codePoint);

std::string AnsiToUtf8(const std::string& ansi);
// False (and `ansi` holds what could be converted, with "?" for the rest) when `utf8` has a
// character that Windows-1252 cannot hold or is not valid UTF-8.
bool Utf8ToAnsi(const std::string& utf8, std::string& ansi);

// The same conversions appended to what `out` already holds, for texts converted in bulk.
void AppendAnsiAsUtf8(std::string_view ansi, std::string& out);
bool AppendUtf8AsAnsi(std::string_view utf8, std::string& out);

}  // namespace platform
