#include "ui/widgets/picture_printer.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

using namespace viv::ui;

class PicturePrinterTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir Dir;

    // Prints to a PDF file; returns the reported page count and the file's bytes.
    std::pair<int, QByteArray> printToPdf(const std::vector<std::string>& lines) {
        const QString name = Dir.filePath("dessin.pdf");
        QFile::remove(name);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(name);
        const int pages = printPictureLines(printer, lines);
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) return {pages, {}};
        return {pages, file.readAll()};
    }

    // Pages as the PDF itself lists them ("/Type /Page" objects, not the "/Type /Pages" tree).
    static int pdfPages(const QByteArray& pdf) {
        int pages = 0;
        for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0;
             at = pdf.indexOf("/Type /Page", at + 1))
            if (pdf.mid(at + 11, 1) != "s") ++pages;
        return pages;
    }

  private slots:
    void tallPictureTakesSeveralPages() {
        const std::vector<std::string> lines(120, std::string(100, '#'));
        const auto [pages, pdf] = printToPdf(lines);
        QVERIFY(pdf.startsWith("%PDF"));
        QVERIFY2(pages > 1, qPrintable(QString::number(pages)));
        QCOMPARE(pdfPages(pdf), pages);

        const auto [morePages, longerPdf] = printToPdf(std::vector<std::string>(480, "\xE9\x96="));
        QVERIFY(morePages > pages);
        QCOMPARE(pdfPages(longerPdf), morePages);
    }

    void smallOrEmptyPictureIsOnePage() {
        for (const auto& lines :
             {std::vector<std::string>{""}, std::vector<std::string>(20, "  =")}) {
            const auto [pages, pdf] = printToPdf(lines);
            QCOMPARE(pages, 1);
            QCOMPARE(pdfPages(pdf), 1);
        }
    }

    // A cell prints as the canvas shows it: a control byte as nothing at all, so that a line of
    // them draws no text and the PDF needs no font, and each undefined byte as the small box,
    // which is text, in a font.
    void cellsPrintAsTheCanvasShowsThem() {
        for (const std::string& blank : {std::string("\x01\x1F\x7F"), std::string("   ")}) {
            const auto [pages, pdf] = printToPdf({blank, blank});
            QCOMPARE(pages, 1);
            QVERIFY2(!pdf.contains("/FontDescriptor"), blank.c_str());
        }
        for (const std::string& boxes :
             {std::string("\x81"), std::string("\x01\x8D\x8F\x90\x9D")}) {
            const auto [pages, pdf] = printToPdf({boxes});
            QCOMPARE(pages, 1);
            QVERIFY2(pdf.contains("/FontDescriptor"), boxes.c_str());
        }
    }

    void unwritablePrinterReportsNoPage() {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Dir.filePath("absent/dessin.pdf"));
        QCOMPARE(printPictureLines(printer, {"="}), 0);
    }

    void cancelledDialogPrintsNothing() {
        QWidget window;
        window.show();
        Qt::WindowModality modality = Qt::NonModal;
        QTimer::singleShot(0, [&modality] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                modality = dialog->windowModality();
                dialog->close();
            }
        });
        QVERIFY(!printPicture(&window, {"="}));
        QCOMPARE(modality, Qt::WindowModal);
    }
};

QTEST_MAIN(PicturePrinterTest)
#include "picture_printer_test.moc"
