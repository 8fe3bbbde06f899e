// The main window's two file dialogs as designed: what they show, not how they are shown.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace quibrel::ui {

// The filter in Qt syntax and the name the dialog starts with (empty: none).
struct FileDialogDesign {
    QString filter;
    QString initialName;
};

// SaveDialog1: parameter files only, starting on "*.np".
inline FileDialogDesign saveDialogDesign() {
    return {QCoreApplication::translate("TForm1", "データファイル(*.np)"), QStringLiteral("*.np")};
}

// OpenDialog1: the same filter, no initial name.
inline FileDialogDesign openDialogDesign() {
    return {QCoreApplication::translate("TForm1", "データファイル(*.np)"), QString()};
}

} // namespace quibrel::ui
