/*
 * Converts text between single-byte ANSI strings and QString one character at a time, through a
 * table towards Qt and through UnicodeToAnsi back, and edits line breaks and "&" marks.
 */
#include "platform/ui/qt/text.h"

#include <array>

#include "platform/os/ansi.h"

namespace platform::qt {

namespace {
// The character of every byte, every one of them inside the 16-bit range.
const std::array<char16_t, 256>& CharacterOfByte() {
  static const std::array<char16_t, 256> table = [] {
    std::array<char16_t, 256> characters{};
    for (int byte = 0; byte < 256; ++byte)
      characters[byte] = static_cast<char16_t>(AnsiToUnicode(static_cast<unsigned char>(byte)));
    return characters;
  }();
  return table;
}
}  // namespace

QString ToQt(const std::string& ansi) {
  QString out(static_cast<qsizetype>(ansi.size()), Qt::Uninitialized);
  const std::array<char16_t, 256>& characterOf = CharacterOfByte();
  QChar* at = out.data();
  // The cast to unsigned char keeps bytes from 0x80 up from becoming negative indexes where char
  // is signed.
  for (char c : ansi) *at++ = QChar(characterOf[static_cast<unsigned char>(c)]);
  return out;
}

std::string FromQt(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) {
    const int byte = UnicodeToAnsi(c.unicode());
    out += byte >= 0 ? static_cast<char>(byte) : '?';
  }
  return out;
}

bool IsAnsi(const QString& text) {
  for (QChar c : text) {
    if (UnicodeToAnsi(c.unicode()) < 0) return false;
  }
  return true;
}

QString UnifyLineBreaks(const QString& text) {
  QString out = text;
  // Pairs go first: replacing the lone "\r" earlier would turn each "\r\n" into two line breaks.
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  out.replace(QChar('\r'), QChar('\n'));
  return out;
}

QString StripMnemonic(const QString& text) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // The character after a mark is copied without being tested, so "&&" gives one "&"; a final
    // "&" with nothing after it stays.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

QChar MnemonicOf(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return text[i + 1].toUpper();
    // Steps over both marks of "&&", so "A && &B" gives 'B' and not '&'.
    ++i;
  }
  return QChar();
}

}  // namespace platform::qt
