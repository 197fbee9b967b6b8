// Paths between Qt and the core: QString in Qt, and in the core the bytes its file calls take,
// the system's own on Linux and UTF-8 on Windows (where the core's calls are wide). A file name
// with ä, ö or å then reaches the disk as the user typed it on both.
#pragma once

#include <QString>
#include <string>

namespace tk {

std::string pathBytes(const QString& path);
QString pathText(const std::string& path);

} // namespace tk
