#include "packaging/program_icon.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QSvgGenerator>

#include "ui/help/program_picture.h"

namespace quibrel::packaging {

namespace {

// The picture is taller than wide: it keeps its proportions and fills the height, so no
// part of it is cut off and the band diagram reads top to bottom as in the version window.
void paintFitted(QPainter& painter, const double side) {
    const double scale = side / ui::kProgramPictureSize.height();
    painter.translate((side - scale * ui::kProgramPictureSize.width()) / 2, 0);
    painter.scale(scale, scale);
    ui::paintProgramPicture(painter);
}

} // namespace

QImage programIcon(const int pixels) {
    if (pixels < 1) {
        return {};
    }
    QImage icon(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    paintFitted(painter, pixels);
    return icon;
}

QByteArray scalableProgramIcon() {
    const int side = ui::kProgramPictureSize.height();
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(side, side));
    generator.setViewBox(QRect(0, 0, side, side));
    // The picture's units are pixels at 96 per inch, as in the version window.
    generator.setResolution(96);
    generator.setTitle(QStringLiteral("Quibrel"));
    generator.setDescription(QStringLiteral("Quibrel program icon"));
    QPainter painter(&generator);
    // The SVG writer puts the painter's font on every group although the icon has no text;
    // without an application that font has no size, which would not be valid SVG.
    QFont font(QStringLiteral("sans-serif"));
    font.setPixelSize(12);
    painter.setFont(font);
    paintFitted(painter, side);
    painter.end();
    return svg.data();
}

} // namespace quibrel::packaging
