// quibrel-icons: writes the program's icon into a hicolor icon theme folder at build time.
// Usage: quibrel-icons FOLDER SIZE... writes FOLDER/SIZExSIZE/apps/quibrel.png for each SIZE
// (pixels) and FOLDER/scalable/apps/quibrel.svg; exit status 1 on a bad size or a failed write.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cstdio>

#include "ui/toolkit/program_icon.h"

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

bool fail(const QString& message) {
    std::fprintf(stderr, "quibrel-icons: %s\n", qPrintable(message));
    return false;
}

bool writeIcons(const QString& folder, const QStringList& sizes) {
    for (const QString& size : sizes) {
        bool isNumber = false;
        const int pixels = size.toInt(&isNumber);
        if (!isNumber || pixels < 1 || pixels > 4096) {
            return fail(QStringLiteral("not a size in pixels: ") + size);
        }
        const QString path = folder + QStringLiteral("/%1x%1/apps/quibrel.png").arg(pixels);
        QDir().mkpath(QFileInfo(path).path());
        if (!quibrel::ui::programIcon(pixels).save(path, "PNG")) {
            return fail(QStringLiteral("cannot write ") + path);
        }
    }
    const QString svg = folder + QStringLiteral("/scalable/apps/quibrel.svg");
    if (!writeFile(svg, quibrel::ui::scalableProgramIcon())) {
        return fail(QStringLiteral("cannot write ") + svg);
    }
    return true;
}

} // namespace

// No QGuiApplication: painting into images and SVG needs no windowing system, so the tool
// runs in any build environment.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: quibrel-icons FOLDER SIZE...\n");
        return 1;
    }
    QStringList sizes;
    for (int i = 2; i < argc; ++i) {
        sizes << QString::fromLocal8Bit(argv[i]);
    }
    return writeIcons(QString::fromLocal8Bit(argv[1]), sizes) ? 0 : 1;
}
