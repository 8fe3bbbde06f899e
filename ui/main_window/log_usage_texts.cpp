#include "ui/main_window/log_usage_texts.h"

#include <QCoreApplication>

namespace quibrel::ui {

namespace {

// The two boxes were written at different times: the plain box's copy uses full-width
// letters and half-width brackets in places and ends after the fifth step.
const char* const kRichLines[] = {
    QT_TRANSLATE_NOOP("TForm1", "　「　このプログラムの使い方　」"),
    QT_TRANSLATE_NOOP("TForm1", ""),
    QT_TRANSLATE_NOOP("TForm1", "　１．試料を指定します。"),
    QT_TRANSLATE_NOOP(
        "TForm1", "　　　試料選択で基盤となる試料を決定します。デフォルトはSi（シリコン）です。"),
    QT_TRANSLATE_NOOP("TForm1", "　"),
    QT_TRANSLATE_NOOP("TForm1", "　２．温度を設定します。"),
    QT_TRANSLATE_NOOP("TForm1", "　　　シュミレーションする温度範囲を指定します。"),
    QT_TRANSLATE_NOOP("TForm1", "　　　初期設定では変更できません。入力するためにはオプション（右ク"
                                "リックメニューでも可）の環"
                                "境設定を変更"),
    QT_TRANSLATE_NOOP("TForm1", "　　　してください。"),
    QT_TRANSLATE_NOOP("TForm1", ""),
    QT_TRANSLATE_NOOP("TForm1", "　３．ドーパント条件を指定します。"),
    QT_TRANSLATE_NOOP("TForm1", "　　　まず、ドーパントする不純物（ドナーとアクセプタ）の数を決め、"
                                "チェックを入れてください。"),
    QT_TRANSLATE_NOOP(
        "TForm1",
        "　　　すると、値を入力することができるようになりますので、それぞれの値を入力して下さい。"),
    QT_TRANSLATE_NOOP("TForm1", "　　　なお、メニュー項目の中のオプションにデフォルトパラメータとし"
                                "て4つの条件があらかじめ設定"
                                "されています。"),
    QT_TRANSLATE_NOOP(
        "TForm1",
        "      "
        "ご利用ください。また、不純物を直接指定した場合エネルギー準位の値は自動で入力されます。"),
    QT_TRANSLATE_NOOP("TForm1", "      "),
    QT_TRANSLATE_NOOP("TForm1", "　４．計算を実行します。"),
    QT_TRANSLATE_NOOP(
        "TForm1",
        "　　　全ての入力が終わったら、実行ボタンが押せるようになるので、それを押して下さい。"),
    QT_TRANSLATE_NOOP("TForm1",
                      "　　　今この使い方が書かれているスペースに計算結果が出力されます。"),
    QT_TRANSLATE_NOOP("TForm1", ""),
    QT_TRANSLATE_NOOP("TForm1", "　５．タブを切り替えてグラフ等を見れます。"),
    QT_TRANSLATE_NOOP("TForm1", ""),
    QT_TRANSLATE_NOOP("TForm1", ""),
    QT_TRANSLATE_NOOP("TForm1", ""),
    QT_TRANSLATE_NOOP("TForm1", "　"),
};

const char* const kPlainLines[] = {
    QT_TRANSLATE_NOOP("TForm1", "　「このプログラムの使い方」"),
    QT_TRANSLATE_NOOP("TForm1", ""),
    QT_TRANSLATE_NOOP("TForm1", "　１．試料を指定します。"),
    QT_TRANSLATE_NOOP(
        "TForm1", "　　　試料選択で基盤となる試料を決定します。デフォルトはＳｉ（シリコン）です。"),
    QT_TRANSLATE_NOOP("TForm1", ""),
    QT_TRANSLATE_NOOP("TForm1", "　２．温度を設定します。"),
    QT_TRANSLATE_NOOP("TForm1", "　　　シュミレーションする温度範囲を指定します。"),
    QT_TRANSLATE_NOOP(
        "TForm1",
        "　　　初期設定では変更できません。入力するためにはオプション(右クリックメニューでも可)"
        "の環境設定を変更"),
    QT_TRANSLATE_NOOP("TForm1", "　　　してください。"),
    QT_TRANSLATE_NOOP("TForm1", ""),
    QT_TRANSLATE_NOOP("TForm1", "　３．ドーパント条件を指定します。"),
    QT_TRANSLATE_NOOP("TForm1", "　　　まず、ドーパントする不純物（ドナーとアクセプタ）の数を決め、"
                                "チェックを入れてください。"),
    QT_TRANSLATE_NOOP(
        "TForm1",
        "　　　すると、値を入力することができるようになりますので、それぞれの値を入力して下さい。"),
    QT_TRANSLATE_NOOP("TForm1", "　　　なお、メニュー項目の中のオプションにデフォルトパラメータとし"
                                "て4つの条件があらかじめ設定"
                                "されています。"),
    QT_TRANSLATE_NOOP("TForm1", "　　　ご利用ください。また、不純物を直接指定した場合エネルギー準位"
                                "の値は自動で入力されます。"),
    QT_TRANSLATE_NOOP("TForm1", "　"),
    QT_TRANSLATE_NOOP("TForm1", "　４．計算を実行します。"),
    QT_TRANSLATE_NOOP(
        "TForm1",
        "　　　全ての入力が終わったら、実行ボタンが押せるようになるので、それを押して下さい。"),
    QT_TRANSLATE_NOOP("TForm1",
                      "　　　今この使い方が書かれているスペースに計算結果が出力されます。"),
    QT_TRANSLATE_NOOP("TForm1", ""),
    QT_TRANSLATE_NOOP("TForm1", "　５．タブを切り替えてグラフ等も見れます。"),
};

template <std::size_t N> QStringList toList(const char* const (&lines)[N]) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(N));
    for (const char* line : lines) {
        list.append(QCoreApplication::translate("TForm1", line));
    }
    return list;
}

} // namespace

QStringList usageLinesRich() {
    return toList(kRichLines);
}

QStringList usageLinesPlain() {
    return toList(kPlainLines);
}

} // namespace quibrel::ui
