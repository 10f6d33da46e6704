// orvant-htmlpdf: lays out HTML pages as PDF files, for the manuals the build makes. Each line of the
// list file names one job: "IN.html<TAB>OUT.pdf<TAB>TITLE". Pictures the HTML names are read from
// disk (PNG, SVG). Every PDF is written beside its name first and renamed, so it is whole or absent.
//
//   orvant-htmlpdf LIST
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace {

bool Convert(const QString& in, const QString& out, const QString& title) {
    QFile f(in);
    if (!f.open(QIODevice::ReadOnly)) {
        std::cerr << in.toStdString() << ": cannot read\n";
        return false;
    }
    const QString html = QString::fromUtf8(f.readAll());
    const QString part = out + ".part";
    {
        QPdfWriter writer(part);
        writer.setTitle(title);
        writer.setCreator("Orvant");
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(18, 16, 18, 16), QPageLayout::Millimeter));
        writer.setResolution(96);
        QTextDocument doc;
        doc.setBaseUrl(QUrl::fromLocalFile(QFileInfo(in).absolutePath() + "/"));
        doc.setDefaultStyleSheet(
            "body { font-size: 10pt; }"
            "h1 { font-size: 20pt; color: #1E4A90; } h2 { font-size: 14pt; color: #1E4A90; }"
            "h3 { font-size: 11pt; } td { padding: 4px; vertical-align: top; }");
        doc.setHtml(html);
        doc.print(&writer);
    }
    if (QFileInfo(part).size() == 0) {
        QFile::remove(part);
        std::cerr << out.toStdString() << ": nothing written\n";
        return false;
    }
    QFile::remove(out);
    return QFile::rename(part, out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: orvant-htmlpdf LIST\n";
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::ifstream list(argv[1]);
    if (!list) {
        std::cerr << argv[1] << ": cannot read\n";
        return 1;
    }
    int failed = 0;
    for (std::string line; std::getline(list, line);) {
        if (line.empty()) continue;
        const QStringList cols = QString::fromStdString(line).split('\t');
        if (cols.size() < 3 || !Convert(cols[0], cols[1], cols[2])) ++failed;
    }
    return failed == 0 ? 0 : 1;
}
