#pragma once
// Windows-1252 text at the toolkit's edge.
#include <QString>
#include <string>

namespace platform::qt {

QString ToQt(const std::string& ansi);
// Characters that Windows-1252 cannot hold become "?".
std::string FromQt(const QString& text);
bool IsAnsi(const QString& text);
// Line breaks "\r\n", "\r" and "\n" all become "\n".
QString UnifyLineBreaks(const QString& text);
// A template text without its "&" mnemonic marks ("&&" stays as "&").
QString StripMnemonic(const QString& text);
// The mnemonic letter of a template text, upper-cased, or a null character.
QChar MnemonicOf(const QString& text);

}  // namespace platform::qt
