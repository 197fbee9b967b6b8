// The window tests read their PDFs back with poppler's pdftotext and pdfinfo, Linux tools that
// Windows lacks (and a Windows program under Wine cannot wait for a Linux one). There a test
// checks that its PDF was written and skips the reading, saying so.
#pragma once

#include <QFile>
#include <QTest>

#ifdef Q_OS_WIN
#define TK_READ_BACK_PDF(path)                                                                     \
    do {                                                                                           \
        QFile pdfFile(QString::fromStdString(path));                                               \
        QVERIFY2(pdfFile.open(QIODevice::ReadOnly), qPrintable(pdfFile.fileName()));               \
        QCOMPARE(pdfFile.read(5), QByteArray("%PDF-"));                                            \
        QSKIP("not on Windows: pdftotext and pdfinfo, which read the PDF back, are Linux tools");  \
    } while (false)
#else
#define TK_READ_BACK_PDF(path) static_cast<void>(0)
#endif
