// Dialogs for benchmarks: no human, no box on screen. A Yes/No box answers Yes, any other
// box OK, a file dialog is cancelled.
#pragma once

#include <optional>

#include "ui/toolkit/dialogs.h"

namespace quibrel::bench {

class BenchDialogs final : public ui::Dialogs {
  public:
    ui::MessageAnswer message(QWidget*, const QString&, const QString&, ui::MessageButtons buttons,
                              MessageIcon) override {
        return buttons == ui::MessageButtons::YesNo ? ui::MessageAnswer::Yes
                                                    : ui::MessageAnswer::Ok;
    }
    std::optional<QString> openFileName(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<ui::ChosenFile> saveFileName(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
    bool choosePrinter(QWidget*, QPrinter&) override { return false; }
};

} // namespace quibrel::bench
