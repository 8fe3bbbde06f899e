#include "ui/band_picture/band_picture_views.h"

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

BandPictureViews::BandPictureViews(QWidget& sheet, RunShelf& shelf) : shelf_(shelf) {
    makeLabel(&sheet, QStringLiteral("BandTemperatureLabel"), QStringLiteral("温度"), 12, 12);
    slider_ = new QSlider(Qt::Horizontal, &sheet);
    slider_->setObjectName(QStringLiteral("BandTemperatureSlider"));
    slider_->setGeometry(48, 8, 560, 22);
    spin_ = new TemperatureSpinBox(&sheet);
    spin_->setObjectName(QStringLiteral("BandTemperatureSpin"));
    spin_->setGeometry(616, 7, 121, 24);
    picture_ = new BandPictureView(qtText(bandPictureAwaitingText()), &sheet);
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
    selectRow(*nearestRow(sweep.rows, wanted, TemperatureAxis::Kelvin));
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
}

const FinishedSweep* BandPictureViews::sweep() const {
    const FinishedSweep* const shown = shelf_.shown();
    return shown != nullptr && !shown->rows.empty() ? shown : nullptr;
}

void BandPictureViews::selectRow(std::size_t index) {
    const FinishedSweep* const shown = sweep();
    if (shown == nullptr || index >= shown->rows.size()) {
        return;
    }
    row_ = index;
    chosenTemperature_ = shown->rows[index].temperature;
    const int value = static_cast<int>(index);
    {
        const QSignalBlocker quietSlider(slider_);
        const QSignalBlocker quietSpin(spin_);
        slider_->setValue(value);
        spin_->setValue(value);
    }
    draw(*shown);
}

void BandPictureViews::selectNearest(double x, TemperatureAxis axis) {
    const FinishedSweep* const shown = sweep();
    if (shown == nullptr) {
        return;
    }
    if (const std::optional<std::size_t> row = nearestRow(shown->rows, x, axis)) {
        selectRow(*row);
    }
}

std::optional<std::size_t> BandPictureViews::selectedRow() const {
    return sweep() != nullptr ? std::optional<std::size_t>(row_) : std::nullopt;
}

void BandPictureViews::draw(const FinishedSweep& shown) {
    BandPicture picture =
        bandPicture(shown.rows[row_], shown.settings, range_, picture_->occupancySamples());
    QStringList lines;
    for (const std::string& line : bandPictureCaption(picture)) {
        lines.append(qtText(line));
    }
    caption_->setText(lines.join(QLatin1Char('\n')));
    picture_->showPicture(std::move(picture));
}

} // namespace quibrel::ui
