// A Dialogs that answers from queues instead of a human and records what was asked.
#pragma once

#include <QPrinter>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "ui/toolkit/dialogs.h"

class QWidget;

namespace quibrel::ui::testing {

struct ShownMessage {
    QWidget* owner = nullptr;
    QString text;
    QString caption;
    MessageButtons buttons = MessageButtons::Ok;
    quibrel::MessageIcon icon = quibrel::MessageIcon::Information;
};

struct AskedFile {
    QWidget* owner = nullptr;
    QString filter;
    QString initialName;
};

class FakeDialogs final : public Dialogs {
  public:
    // Answers for the next message boxes, in order; when empty an OK box answers Ok and a
    // Yes/No box answers Yes.
    std::deque<MessageAnswer> answers;
    // Answers for the next file dialogs (open and save share the queue); when empty, cancel.
    std::deque<std::optional<QString>> fileAnswers;
    // The file types picked in the next save dialogs; when empty, the first of the list.
    std::deque<QString> filterAnswers;

    // Called as each box opens, before it is answered: what lies behind it can be looked at.
    std::function<void(const ShownMessage&)> whenShown;

    std::vector<ShownMessage> messages;
    std::vector<AskedFile> openRequests;
    std::vector<AskedFile> saveRequests;
    // Where the next print dialogs send the pages, as PDF files, in order; when empty, the
    // print dialog is cancelled.
    std::deque<QString> printAnswers;
    std::vector<QWidget*> printRequests;

    MessageAnswer message(QWidget* owner, const QString& text, const QString& caption,
                          const MessageButtons buttons, const quibrel::MessageIcon icon) override {
        messages.push_back({owner, text, caption, buttons, icon});
        if (whenShown) {
            whenShown(messages.back());
        }
        if (!answers.empty()) {
            const MessageAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }

    std::optional<QString> openFileName(QWidget* owner, const QString& filter,
                                        const QString& initialName) override {
        openRequests.push_back({owner, filter, initialName});
        return nextFile();
    }

    std::optional<ChosenFile> saveFileName(QWidget* owner, const QString& filter,
                                           const QString& initialName) override {
        saveRequests.push_back({owner, filter, initialName});
        const std::optional<QString> path = nextFile();
        QString type = filter.section(QStringLiteral(";;"), 0, 0);
        if (!filterAnswers.empty()) {
            type = filterAnswers.front();
            filterAnswers.pop_front();
        }
        if (!path) {
            return std::nullopt;
        }
        return ChosenFile{*path, type};
    }

    bool choosePrinter(QWidget* owner, QPrinter& printer) override {
        printRequests.push_back(owner);
        if (printAnswers.empty()) {
            return false;
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printAnswers.front());
        printAnswers.pop_front();
        return true;
    }

  private:
    std::optional<QString> nextFile() {
        if (fileAnswers.empty()) {
            return std::nullopt;
        }
        // Unwrapped by hand: copying the optional itself trips GCC's maybe-uninitialized.
        const bool chosen = fileAnswers.front().has_value();
        const QString path = chosen ? *fileAnswers.front() : QString();
        fileAnswers.pop_front();
        if (!chosen) {
            return std::nullopt;
        }
        return path;
    }
};

} // namespace quibrel::ui::testing
