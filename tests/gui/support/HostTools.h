// Linux tools the window tests read their output files with (pdftotext, pdfinfo). Under Wine a
// Windows test starts them as they are on the Linux side: Wine runs a program that is no
// Windows program as a Linux one, and the file to read is handed over as its Linux path.
#pragma once

#include <QString>

#ifdef _WIN32
#include <QDir>
#include <windows.h>
#endif

namespace tk::test {

// The tool to start, by its name on Linux.
inline QString hostTool(const QString& name) {
#ifdef _WIN32
    return QStringLiteral("/usr/bin/") + name;
#else
    return name;
#endif
}

// A file's path as the tool sees it: under Wine the Linux path of the Windows one.
inline QString hostPath(const QString& path) {
#ifdef _WIN32
    using UnixName = char* (*)(const wchar_t*);
    const auto unixName = reinterpret_cast<UnixName>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!unixName)
        return path; // Windows itself: no Linux side
    const std::wstring wide = QDir::toNativeSeparators(path).toStdWString();
    char* name = unixName(wide.c_str());
    if (!name)
        return path;
    const QString result = QString::fromLocal8Bit(name);
    HeapFree(GetProcessHeap(), 0, name);
    return result;
#else
    return path;
#endif
}

} // namespace tk::test
