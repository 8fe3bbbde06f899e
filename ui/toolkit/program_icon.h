// The program's icon: a band diagram on a square tile, the conduction band with three
// electrons above it, the Fermi level just below it, the valence band with two holes under it.
// Drawn for each size with its lines on whole pixels, so that it stays clear from 16 pixels up.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <vector>

namespace quibrel::ui {

// One piece of the icon, in pixels of the icon's own size.
struct IconShape {
    enum class Kind {
        Tile, // the rounded square behind everything: `rect`, `radius`, `colour` to `colour2`
        Bar,  // a filled rectangle: a band edge or a dash of the Fermi level
        Dot,  // a filled circle in `rect`: an electron
        Ring, // a circle outline in `rect`, `line` wide: a hole
    };
    Kind kind;
    QRectF rect;
    QColor colour;
    QColor colour2 = {}; // the tile's bottom colour (a vertical gradient)
    double radius = 0;   // the tile's corner radius
    double line = 0;     // a ring's line width
};

// The shapes of the icon at `pixels` x `pixels` (16 to 4096), bottom first. Smaller icons keep
// bands at least 2 pixels thick and the Fermi level 1 pixel, drop the dashes below 48 pixels
// and the holes below 24. Fewer than 16 pixels is taken as 16.
std::vector<IconShape> programIconShapes(int pixels);

// The icon at `pixels` x `pixels` (ARGB, premultiplied, transparent outside the tile). Fewer
// than 1 pixel gives a null image.
QImage programIcon(int pixels);

// The 256-pixel shapes as an SVG document (UTF-8): one element per shape, no pictures and no
// text, on the view box 0 0 256 256.
QByteArray scalableProgramIcon();

} // namespace quibrel::ui
