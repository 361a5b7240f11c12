// Where a path meets the file system. The kernel, the engine and the outside
// libraries take and give paths as the system's bytes (UTF-8 on Linux), never
// as the Windows-1252 of the texts stored inside files: a path leaves its
// QString through localPath and comes back through pathFromLocal.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <string>
#include <string_view>

namespace shell {

inline std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

inline QString pathFromLocal(std::string_view bytes) {
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

} // namespace shell
