#include "ui/toolkit/window_icon.h"

#include <QIconEngine>
#include <QPainter>

#include "ui/toolkit/program_icon.h"

namespace quibrel::ui {

namespace {

// The built-in icon, drawn afresh for each size asked for, so each size gets its own
// whole-pixel lines rather than a scaled copy of another.
class ProgramIconEngine final : public QIconEngine {
  public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const int side = std::min(rect.width(), rect.height());
        painter->drawImage(
            QPoint(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2),
            programIcon(side));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new ProgramIconEngine; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
            sizes.append(QSize(side, side));
        }
        return sizes;
    }

    QString key() const override { return QStringLiteral("quibrel-program-icon"); }
};

} // namespace

QIcon programWindowIcon() {
    return QIcon::fromTheme(QStringLiteral("quibrel"), QIcon(new ProgramIconEngine));
}

} // namespace quibrel::ui
