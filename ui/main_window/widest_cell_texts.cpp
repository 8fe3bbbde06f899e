#include "ui/main_window/widest_cell_texts.h"

#include <QFontMetricsF>

namespace quibrel::ui {

WidestCellTexts::WidestCellTexts(const QFont& font) {
    const QFontMetricsF metrics(font);
    for (std::size_t c = 32; c < advances_.size(); ++c) {
        advances_[c] = metrics.horizontalAdvance(QChar(static_cast<char16_t>(c)));
    }
}

void WidestCellTexts::clear() {
    for (std::size_t c = 0; c < texts_.size(); ++c) {
        texts_[c].clear();
        widths_[c] = 0;
    }
}

void WidestCellTexts::addLogLine(std::string_view line) {
    std::size_t column = 0;
    std::size_t i = 0;
    while (column < texts_.size()) {
        while (i < line.size() && line[i] == ' ') {
            ++i;
        }
        if (i == line.size()) {
            return;
        }
        const std::size_t start = i;
        double width = 0;
        for (; i < line.size() && line[i] != ' '; ++i) {
            width += advances_[static_cast<unsigned char>(line[i]) & 0x7F];
        }
        if (width > widths_[column]) {
            widths_[column] = width;
            texts_[column].assign(line.substr(start, i - start));
        }
        ++column;
    }
}

} // namespace quibrel::ui
