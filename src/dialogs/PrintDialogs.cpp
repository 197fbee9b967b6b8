/*
 * Draws a document on A4 with 15 mm margins, either through the print preview or into memory as
 * PDF bytes; the caller's painter makes the pages in both cases. Printing first looks at one
 * process-wide responder slot, and a responder found there sets the printer up in place of the
 * dialog. PrintToPdf fills that slot while it lives and empties it at its end, so two of them must
 * not overlap.
 */
#include "dialogs/PrintDialogs.h"

#include "dialogs/MsgFormParts.h"
#include "dialogs/WindowPlace.h"
#include "widgets/PathText.h"
#include "widgets/QtText.h"

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace tk {

namespace {

PrintResponder& installedResponder() {
    static PrintResponder responder;
    return responder;
}

void setUpA4(QPrinter& printer, const std::string& documentName) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    printer.setDocName(toQ(documentName));
    printer.setCreator("Tasokirjuri");
}

} // namespace

void setPrintResponder(PrintResponder responder) {
    installedResponder() = std::move(responder);
}

bool runPrintPreview(QWidget* parent, const std::string& documentName, const PagePainter& paint) {
    QPrinter printer(QPrinter::HighResolution);
    setUpA4(printer, documentName);
    if (const PrintResponder& responder = installedResponder()) {
        // The responder runs before paint because the output format and file name have to be set
        // before painting starts. False counts as a cancel, and nothing is drawn.
        if (!responder(printer))
            return false;
        paint(printer);
        return true;
    }
    QPrintPreviewDialog preview(&printer, parent ? parent : msgOwnerWindow());
    preview.setWindowTitle("Tulosta");
    keepWindowPlace(&preview, "esikatselu");
    // The dialog may ask for the pages more than once, so paint must be able to draw the whole
    // document again.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&](QPrinter* p) { paint(*p); });
    return preview.exec() == QDialog::Accepted;
}

std::string pdfBytes(const std::string& documentName, const PagePainter& paint) {
    QByteArray bytes;
    {
        // The inner scope ends the writer, then the buffer it writes to, before bytes is read.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setTitle(toQ(documentName));
        writer.setCreator("Tasokirjuri");
        paint(writer);
    }
    return bytes.toStdString();
}

PrintToPdf::PrintToPdf(std::string pdfPath) : path_(std::move(pdfPath)) {
    // The lambda holds this, which is why the destructor has to clear the slot.
    setPrintResponder([this](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pathText(path_));
        ++prints_;
        return true;
    });
}

PrintToPdf::~PrintToPdf() {
    setPrintResponder({});
}

} // namespace tk
