#include "ui/band_picture/band_picture_views.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "results/band_picture_texts.h"
#include "ui/band_picture/band_picture_view.h"
#include "ui/band_picture/temperature_spin_box.h"
#include "ui/toolkit/control_builders.h"
#include "ui/toolkit/qt_text.h"

namespace quibrel::ui {

BandPictureViews::BandPictureViews(QWidget& sheet, RunShelf& shelf)
    : sheet_(&sheet), shelf_(shelf) {
    makeLabel(&sheet, QStringLiteral("BandTemperatureLabel"),
              QCoreApplication::translate("BandPicture", "温度"), 12, 12);
    slider_ = new QSlider(Qt::Horizontal, &sheet);
    slider_->setObjectName(QStringLiteral("BandTemperatureSlider"));
    slider_->setGeometry(48, 8, 560, 22);
    spin_ = new TemperatureSpinBox(&sheet);
    spin_->setObjectName(QStringLiteral("BandTemperatureSpin"));
    spin_->setGeometry(616, 7, 121, 24);
    picture_ = new BandPictureView(translatedText(bandPictureAwaitingText()), &sheet);
    picture_->setGeometry(8, 36, 729, 304);
    caption_ = makeLabel(&sheet, QStringLiteral("BandPictureCaption"), QString(), 8, 344);
    caption_->setGeometry(8, 344, 729, 112);
    caption_->setWordWrap(true);
    caption_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    caption_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    connect(slider_, &QSlider::valueChanged, this,
            [this](int value) { selectRow(static_cast<std::size_t>(value)); });
    connect(spin_, &QSpinBox::valueChanged, this,
            [this](int value) { selectRow(static_cast<std::size_t>(value)); });
    sheet.installEventFilter(this);
    clear();
    shelf.watch(*this);
}

void BandPictureViews::shelfChanged(const RunShelf& shelf, const ShelfChange& change) {
    if (!change.shown) {
        return;
    }
    if (const FinishedSweep* const shown = shelf.shown()) {
        show(*shown);
    } else {
        clear();
    }
}

const FinishedSweep* BandPictureViews::sweep() const {
    const FinishedSweep* const shown = shelf_.shown();
    return shown != nullptr && !shown->rows.empty() ? shown : nullptr;
}

void BandPictureViews::show(const FinishedSweep& sweep) {
    if (sweep.rows.empty()) {
        clear();
        return;
    }
    range_ = bandPictureRange(sweep.rows, sweep.settings.parameters);
    std::vector<double> temperatures;
    temperatures.reserve(sweep.rows.size());
    for (const ResultRow& row : sweep.rows) {
        temperatures.push_back(row.temperature);
    }
    spin_->setTemperatures(std::move(temperatures));
    {
        const QSignalBlocker quiet(slider_);
        slider_->setRange(0, static_cast<int>(sweep.rows.size()) - 1);
        slider_->setPageStep(std::max(1, static_cast<int>(sweep.rows.size()) / 20));
    }
    slider_->setEnabled(true);
    const double wanted = chosenTemperature_;
    showRow(*nearestRow(sweep.rows, wanted, TemperatureAxis::Kelvin));
    // A choice by the program is no choice of the user's: the next run looks for it again.
    chosenTemperature_ = wanted;
}

void BandPictureViews::clear() {
    row_ = 0;
    spin_->setTemperatures({});
    {
        const QSignalBlocker quiet(slider_);
        slider_->setRange(0, 0);
    }
    slider_->setEnabled(false);
    picture_->clear();
    caption_->clear();
    emit markChanged(std::nullopt);
}

void BandPictureViews::selectRow(std::size_t index) {
    if (sweep() == nullptr || index >= sweep()->rows.size()) {
        return;
    }
    marked_ = true;
    showRow(index);
}

void BandPictureViews::showRow(std::size_t index) {
    row_ = index;
    chosenTemperature_ = sweep()->rows[index].temperature;
    const int value = static_cast<int>(index);
    {
        const QSignalBlocker quietSlider(slider_);
        const QSignalBlocker quietSpin(spin_);
        slider_->setValue(value);
        spin_->setValue(value);
    }
    draw();
}

void BandPictureViews::selectNearest(double x, TemperatureAxis axis) {
    if (sweep() == nullptr) {
        return;
    }
    if (const std::optional<std::size_t> row = nearestRow(sweep()->rows, x, axis)) {
        selectRow(*row);
    }
}

std::optional<std::size_t> BandPictureViews::selectedRow() const {
    return sweep() != nullptr ? std::optional<std::size_t>(row_) : std::nullopt;
}

std::optional<double> BandPictureViews::markedTemperature() const {
    if (sweep() == nullptr || !marked_) {
        return std::nullopt;
    }
    return sweep()->rows[row_].temperature;
}

bool BandPictureViews::eventFilter(QObject* watched, QEvent* event) {
    if (watched == sheet_ && event->type() == QEvent::Show && !marked_) {
        marked_ = true;
        emit markChanged(markedTemperature());
    }
    return QObject::eventFilter(watched, event);
}

void BandPictureViews::draw() {
    BandPicture picture = zoomedBandPicture(sweep()->rows[row_], sweep()->settings, range_,
                                            picture_->plotHeight(), picture_->occupancySamples());
    QStringList lines;
    for (const std::string& line : bandPictureCaption(picture, programTexts())) {
        lines.append(qtText(line));
    }
    caption_->setText(lines.join(QLatin1Char('\n')));
    picture_->showPicture(std::move(picture));
    emit markChanged(markedTemperature());
}

} // namespace quibrel::ui
