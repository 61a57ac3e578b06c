#pragma once
// File names at the toolkit's edge. A file name is the system's bytes (UTF-8 here), never the
// programs' Windows-1252 text: it passes between the toolkit and the file layer unchanged.
#include <QFile>
#include <string>

namespace platform::qt {

inline QString FileNameToQt(const std::string& name) {
  return QFile::decodeName(QByteArray::fromStdString(name));
}

inline std::string FileNameFromQt(const QString& name) {
  return QFile::encodeName(name).toStdString();
}

}  // namespace platform::qt
