#include "ui/live/live_panel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <cmath>
#include <optional>

#include "commands/live_sweep.h"
#include "engine/units.h"
#include "files/errors.h"
#include "files/number_format.h"
#include "ui/live/live_scale.h"

namespace quibrel::ui {

namespace {

std::optional<double> number(const std::string& text) {
    try {
        return ParseNumber(text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

QSlider* makeSlider(QWidget* parent, const QString& name, int highest) {
    auto* const slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(name);
    slider->setRange(0, highest);
    slider->setMinimumWidth(260);
    return slider;
}

} // namespace

LivePanel::LivePanel(LiveWiring wiring, QWidget* owner)
    : QWidget(owner, Qt::Tool), wiring_(std::move(wiring)) {
    setObjectName(QStringLiteral("LivePanel"));
    setWindowTitle(QCoreApplication::translate("LivePanel", "ライブ"));
    pending_.setSingleShot(true);
    pending_.setInterval(0);
    connect(&pending_, &QTimer::timeout, this, [this] { sweepNow(); });
    build();
}

void LivePanel::build() {
    auto* const grid = new QGridLayout(this);
    const std::array<const char*, 4> densityNames{"ND1", "ND2", "NA1", "NA2"};
    const std::array<const char*, 4> levelNames{"ΔED1", "ΔED2", "ΔEA1", "ΔEA2"};
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        Row& row = rows_[k];
        const int line = static_cast<int>(k) * 2;
        row.name = new QLabel(tr(densityNames[k]) + QStringLiteral(" [cm⁻³]"), this);
        row.density =
            makeSlider(this, QStringLiteral("LiveDensity%1").arg(k + 1), kDensityPositions - 1);
        row.densityValue = new QLabel(this);
        // As wide as the longest text, so the slider does not shift under the pointer.
        row.densityValue->setMinimumWidth(
            row.densityValue->fontMetrics().horizontalAdvance(QStringLiteral("890000000000000")));
        auto* const levelName = new QLabel(tr(levelNames[k]) + QStringLiteral(" [meV]"), this);
        row.level = makeSlider(this, QStringLiteral("LiveLevel%1").arg(k + 1), 1000);
        row.levelValue = new QLabel(this);
        grid->addWidget(row.name, line, 0);
        grid->addWidget(row.density, line, 1);
        grid->addWidget(row.densityValue, line, 2);
        grid->addWidget(levelName, line + 1, 0);
        grid->addWidget(row.level, line + 1, 1);
        grid->addWidget(row.levelValue, line + 1, 2);
        for (const bool density : {true, false}) {
            QSlider* const slider = density ? row.density : row.level;
            connect(slider, &QSlider::valueChanged, this,
                    [this, k, density](int position) { moved(k, density, position); });
            connect(slider, &QSlider::sliderReleased, this, [this] { released(); });
        }
        // The row's labels come and go with its sliders.
        row.name->setProperty("liveRow", static_cast<int>(k));
        levelName->setProperty("liveRow", static_cast<int>(k));
    }
    auto* const temperatureName =
        new QLabel(QCoreApplication::translate("LivePanel", "バンド図の温度 [K]"), this);
    temperature_ = makeSlider(this, QStringLiteral("LiveTemperature"), 1000);
    temperatureValue_ = new QLabel(this);
    grid->addWidget(temperatureName, 8, 0);
    grid->addWidget(temperature_, 8, 1);
    grid->addWidget(temperatureValue_, 8, 2);
    connect(temperature_, &QSlider::valueChanged, this, [this](int kelvin) {
        temperatureValue_->setText(QString::number(kelvin));
        if (!following_ && wiring_.pickTemperature) {
            wiring_.pickTemperature(static_cast<double>(kelvin));
        }
    });
    // The edits typed in or loaded move the sliders.
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        for (QLineEdit* const edit : {wiring_.levelEdits[k], wiring_.densityEdits[k]}) {
            connect(edit, &QLineEdit::textChanged, this, [this] {
                if (isVisible() && !following_) {
                    followInputs();
                }
            });
        }
        connect(wiring_.rowBoxes[k], &QCheckBox::toggled, this, [this] {
            if (isVisible()) {
                followInputs();
            }
        });
    }
}

void LivePanel::showEvent(QShowEvent* event) {
    followInputs();
    QWidget::showEvent(event);
    emit shownChanged(true);
}

void LivePanel::hideEvent(QHideEvent* event) {
    pending_.stop();
    QWidget::hideEvent(event);
    emit shownChanged(false);
}

void LivePanel::followInputs() {
    following_ = true;
    const RunInputs inputs = wiring_.inputs();
    const int highestLevel = highestLevelPosition(jouleToEv(inputs.model.constants.gapAtZero));
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        Row& row = rows_[k];
        const bool on = wiring_.rowBoxes[k]->isChecked() && !wiring_.rowBoxes[k]->isHidden();
        const QSignalBlocker densityQuiet(row.density);
        const QSignalBlocker levelQuiet(row.level);
        row.level->setMaximum(highestLevel);
        row.density->setValue(densityPosition(wiring_.densityEdits[k]->text().toStdString()));
        row.level->setValue(
            levelPosition(wiring_.levelEdits[k]->text().toStdString(), highestLevel));
        writeValues(k);
        for (QObject* const child : children()) {
            auto* const widget = qobject_cast<QWidget*>(child);
            if (widget != nullptr && widget->property("liveRow").toInt() == static_cast<int>(k) &&
                widget->property("liveRow").isValid()) {
                widget->setVisible(on);
            }
        }
        for (QWidget* const part :
             {static_cast<QWidget*>(row.density), static_cast<QWidget*>(row.densityValue),
              static_cast<QWidget*>(row.level), static_cast<QWidget*>(row.levelValue)}) {
            part->setVisible(on);
        }
    }
    const std::optional<double> start = number(inputs.texts[0]);
    const std::optional<double> end = number(inputs.texts[1]);
    if (start && end && *start <= *end && std::isfinite(*start) && std::isfinite(*end)) {
        const QSignalBlocker quiet(temperature_);
        temperature_->setRange(static_cast<int>(std::ceil(std::max(*start, 0.0))),
                               static_cast<int>(std::floor(std::min(*end, 1.0e6))));
    }
    following_ = false;
    adjustSize();
}

void LivePanel::followTemperature(double kelvin) {
    following_ = true;
    temperature_->setValue(static_cast<int>(std::lround(kelvin)));
    temperatureValue_->setText(QString::number(temperature_->value()));
    following_ = false;
}

void LivePanel::writeValues(std::size_t row) {
    rows_[row].densityValue->setText(wiring_.densityEdits[row]->text());
    rows_[row].levelValue->setText(wiring_.levelEdits[row]->text());
}

void LivePanel::moved(std::size_t row, bool density, int position) {
    if (following_) {
        return;
    }
    following_ = true;
    QLineEdit* const edit = density ? wiring_.densityEdits[row] : wiring_.levelEdits[row];
    edit->setText(QString::fromStdString(density ? densityText(position) : levelText(position)));
    writeValues(row);
    following_ = false;
    QSlider* const slider = density ? rows_[row].density : rows_[row].level;
    if (slider->isSliderDown()) {
        if (!pending_.isActive()) {
            pending_.start();
        }
    } else {
        released();
    }
}

void LivePanel::released() {
    pending_.stop();
    if (running_) {
        return;
    }
    running_ = true;
    wiring_.run->click();
    running_ = false;
}

void LivePanel::sweepNow() {
    ++sweeps_;
    if (const std::optional<FinishedSweep> sweep = liveSweep(wiring_.inputs())) {
        wiring_.show(*sweep);
    }
}

} // namespace quibrel::ui
