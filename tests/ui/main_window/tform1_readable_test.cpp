// What a new user reads: every grid number whole (never cut into another number), designed
// texts not clipped by their boxes, and a Save that has nothing to save saying so.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTextBlock>
#include <gtest/gtest.h>

#include "results/run_messages.h"
#include "tests/ui/support/main_window_fixture.h"
#include "ui/help/Kq_siyou.h"
#include "ui/main_window/results_grid_model.h"

namespace quibrel::ui {
namespace {

// The delegate's own view of a cell, as the grid paints it.
class CellOptions final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::initStyleOption;
};

// Width [pixels] of the room a cell of `grid` gives its text, as the grid paints the cell:
// its column less the grid line.
int textRoom(const QTableView& grid, const QModelIndex& index) {
    CellOptions delegate;
    QStyleOptionViewItem option;
    option.initFrom(&grid);
    option.font = grid.font();
    option.rect =
        QRect(0, 0, grid.columnWidth(index.column()) - 1, grid.rowHeight(index.row()) - 1);
    delegate.initStyleOption(&option, index);
    return grid.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, &grid).width();
}

class ReadableWindow : public testing::MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        window->show();
        confirmOsFamily(1);
    }
};

TEST_F(ReadableWindow, EveryGridNumberShowsWholeAndCarriesItsTextAsTooltip) {
    // At 10 K the holes are a density like 1.2E-180: the longest texts of the general form.
    enterDonorAcceptorCase();
    run();
    QTableView* const grid = window->StringGrid1;
    const QAbstractItemModel* const model = grid->model();
    const int designed[] = {55, 143, 110, 133, 130};
    const QFontMetrics metrics(grid->font());
    int widened = 0;
    for (int column = 0; column < 5; ++column) {
        EXPECT_GE(grid->columnWidth(column), designed[column]) << column;
        widened += grid->columnWidth(column) > designed[column] ? 1 : 0;
        for (int row = 0; row <= 691; ++row) {
            const QModelIndex index = model->index(row, column);
            const QString text = model->data(index).toString();
            ASSERT_FALSE(text.isEmpty()) << row << "," << column;
            ASSERT_GE(textRoom(*grid, index), metrics.horizontalAdvance(text))
                << text.toStdString() << " in column " << column;
            ASSERT_EQ(model->data(index, Qt::ToolTipRole).toString(), text);
        }
    }
    EXPECT_GT(widened, 0) << "the case has numbers wider than the design's columns";
    EXPECT_TRUE(model->data(model->index(692, 0), Qt::ToolTipRole).toString().isEmpty());

    // The titles stay the grid's first row and scroll away with the data; a grid wider than
    // its box scrolls sideways.
    EXPECT_TRUE(grid->horizontalHeader()->isHidden());
    EXPECT_EQ(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    int total = 0;
    for (int column = 0; column < 5; ++column) {
        total += grid->columnWidth(column);
    }
    QApplication::processEvents(); // the scroll bar follows the columns on the next pass
    EXPECT_EQ(grid->horizontalScrollBar()->maximum() > 0, total > grid->viewport()->width());
    grid->scrollToBottom();
    EXPECT_LT(grid->rowViewportPosition(0), 0);

    // A narrower sweep after it: the columns fit the new texts, never below the design.
    window->Button2->click();
    switchOn(window->CheckBox1, window->Edit1, "39", window->Edit5, "1e16");
    window->CheckBox3->setChecked(false);
    setTemperatures("300", "301", "1");
    run();
    for (int column = 0; column < 5; ++column) {
        EXPECT_GE(grid->columnWidth(column), designed[column]) << column;
    }
}

// A cell cut at its edge: the grid's first run widens; a Clear keeps the widths.
TEST_F(ReadableWindow, ClearLeavesTheColumnsAsTheyAre) {
    enterDonorAcceptorCase();
    run();
    const int holes = window->StringGrid1->columnWidth(4);
    window->Button2->click();
    EXPECT_EQ(window->StringGrid1->columnWidth(4), holes);
}

// The ink of `text` drawn alone in `font`: leftmost and rightmost dark columns.
std::pair<int, int> inkColumns(const QImage& image, const QRect& area) {
    int left = -1;
    int right = -1;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                left = left < 0 ? x : left;
                right = x;
                break;
            }
        }
    }
    return {left, right};
}

int inkWidth(const QImage& image, const QRect& area) {
    const auto [left, right] = inkColumns(image, area);
    return left < 0 ? 0 : right - left + 1;
}

int referenceInkWidth(const QString& text, const QFont& font) {
    QImage image(300, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(20, 28, text);
    painter.end();
    return inkWidth(image, image.rect());
}

// "旨定なし": the left of 指 was cut where the edit field scrolled to show the cursor.
TEST_F(ReadableWindow, ImpurityBoxesShowTheirItemsWhole) {
    window->CheckBox1->setChecked(true);
    window->CheckBox3->setChecked(true);
    for (QComboBox* const combo :
         {window->ComboBox1, window->ComboBox2, window->ComboBox3, window->ComboBox4}) {
        SCOPED_TRACE(combo->objectName().toStdString());
        combo->show();
        combo->setCurrentIndex(0);
        ASSERT_EQ(combo->currentText(), QStringLiteral("指定なし"));
        combo->lineEdit()->end(false);
        EXPECT_EQ(combo->size(), QSize(65, 20)) << "the designed size";
        const QImage shown = combo->lineEdit()->grab().toImage();
        const int expected = referenceInkWidth(combo->currentText(), combo->lineEdit()->font());
        EXPECT_GE(inkWidth(shown, shown.rect()), expected);
        EXPECT_GT(inkColumns(shown, shown.rect()).first, 0) << "not cut at the left edge";
    }
}

TEST_F(ReadableWindow, TheStatusBarShowsTheOsFamilyWhole) {
    for (const int family : {1, 2}) {
        if (family == 2) {
            // SetUp confirmed the 9x family; this window confirms NT.
            window = std::make_unique<TForm1>(dialogs);
            window->show();
            confirmOsFamily(2);
        }
        const QLabel* const panel = window->StatusPanels[2];
        const QString text = panel->text();
        ASSERT_TRUE(text.endsWith(QStringLiteral("系"))) << text.toStdString();
        const int indent = panel->indent() < 0
                               ? panel->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2
                               : panel->indent();
        EXPECT_GE(panel->contentsRect().width() - indent,
                  panel->fontMetrics().horizontalAdvance(text))
            << text.toStdString();
    }
}

// Every usage line that the box can hold on one line is laid out on one line: no "す。" or
// "ファ" wrapped onto a line of its own.
void expectOneLinePerBlock(const QPlainTextEdit& box) {
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        ASSERT_NE(block.layout(), nullptr);
        EXPECT_EQ(block.layout()->lineCount(), 1)
            << box.objectName().toStdString() << " line " << block.blockNumber() + 1 << ": "
            << block.text().toStdString();
    }
}

TEST_F(ReadableWindow, UsageTextsKeepTheirLinesWhole) {
    window->RichEdit1->show();
    window->Memo1->show();
    window->RichEdit1->raise();
    QApplication::processEvents();
    expectOneLinePerBlock(*window->RichEdit1);
    window->Memo1->raise();
    QApplication::processEvents();
    expectOneLinePerBlock(*window->Memo1);

    TForm3 usage;
    usage.show();
    QApplication::processEvents();
    const auto* const memo = usage.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->size(), QSize(577, 313)) << "the designed size";
    expectOneLinePerBlock(*memo);
}

TEST_F(ReadableWindow, SaveAfterClearSaysSoAndWritesNothing) {
    const QTemporaryDir folder;
    const QString kept = folder.filePath(QStringLiteral("kept.np"));
    {
        QFile out(kept);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("old\r\n");
    }
    find<QAction>("N21")->trigger();
    run();
    window->Button2->click();
    for (const char* item : {"S1", "N7"}) {
        dialogs.messages.clear();
        dialogs.fileAnswers.push_back(kept);
        find<QAction>(item)->trigger();
        ASSERT_EQ(dialogs.messages.size(), 1u) << item;
        EXPECT_EQ(dialogs.messages[0].text,
                  QStringLiteral("保存する計算条件がありません。先に計算を実行して下さい。"));
        EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral(" 情報 < 計算結果の保存 >"));
        EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Information);
        EXPECT_EQ(dialogs.messages[0].buttons, MessageButtons::Ok);
        EXPECT_TRUE(dialogs.saveRequests.empty()) << "no file dialog: nothing to choose a file for";
        dialogs.fileAnswers.clear();
    }
    QFile in(kept);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), QByteArray("old\r\n"));

    // A run stopped by its checks empties the record as well.
    setTemperatures("5", "700", "1");
    run();
    dialogs.messages.clear();
    find<QAction>("S1")->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral(" 情報 < 計算結果の保存 >"));
}

} // namespace
} // namespace quibrel::ui
