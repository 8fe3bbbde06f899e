// The widest text of each results-grid column over the rows of a sweep, taken from the log
// lines as the sweep makes them: a log line holds its grid row's five number texts, separated
// by runs of spaces, so no number is formatted a second time to size the grid.
#pragma once

#include <QFont>
#include <array>
#include <string>
#include <string_view>

namespace quibrel::ui {

class WidestCellTexts {
  public:
    static constexpr int kColumns = 5;

    // Widths are measured in `font` (the grid's), glyph by glyph: the texts are ASCII numbers.
    explicit WidestCellTexts(const QFont& font);

    // Forgets every line: all texts empty.
    void clear();
    // Takes the five texts of one log line (see logLineText); a line with more or fewer
    // counts its first five and nothing else.
    void addLogLine(std::string_view line);
    // Per column the widest text so far; empty when no line was added.
    const std::array<std::string, kColumns>& texts() const { return texts_; }

  private:
    std::array<double, 128> advances_{};
    std::array<std::string, kColumns> texts_;
    std::array<double, kColumns> widths_{};
};

} // namespace quibrel::ui
