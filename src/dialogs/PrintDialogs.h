// Printing and PDF files, with a test seam like the file dialogs': while a responder is
// installed, the print preview dialog is not shown and the responder sets the printer up
// (tests send it to a PDF file) and says whether the user printed.
#pragma once

#include <functional>
#include <string>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace tk {

// Draws the document's pages on a printer or a PDF writer; returns the number of pages.
using PagePainter = std::function<int(QPagedPaintDevice&)>;

// "Tulosta...": the preview dialog on an A4 printer; the document is printed from there.
// True when it was printed.
bool runPrintPreview(QWidget* parent, const std::string& documentName, const PagePainter& paint);

// The document as PDF bytes (A4), for writeFileAtomic.
std::string pdfBytes(const std::string& documentName, const PagePainter& paint);

using PrintResponder = std::function<bool(QPrinter&)>;
// An empty responder (the default) shows the real preview dialog.
void setPrintResponder(PrintResponder responder);

// Installs itself as the print responder for its lifetime: every print goes to the PDF file
// at `pdfPath`, as if the user pressed print in the preview.
class PrintToPdf {
  public:
    explicit PrintToPdf(std::string pdfPath);
    ~PrintToPdf();
    PrintToPdf(const PrintToPdf&) = delete;
    PrintToPdf& operator=(const PrintToPdf&) = delete;
    int prints() const { return prints_; }

  private:
    std::string path_;
    int prints_ = 0;
};

} // namespace tk
