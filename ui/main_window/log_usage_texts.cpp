#include "ui/main_window/log_usage_texts.h"

namespace quibrel::ui {

namespace {

// The two boxes were written at different times: the plain box's copy uses full-width
// letters and half-width brackets in places and ends after the fifth step.
const char16_t* const kRichLines[] = {
    u"　「　このプログラムの使い方　」",
    u"",
    u"　１．試料を指定します。",
    u"　　　試料選択で基盤となる試料を決定します。デフォルトはSi（シリコン）です。",
    u"　",
    u"　２．温度を設定します。",
    u"　　　シュミレーションする温度範囲を指定します。",
    u"　　　初期設定では変更できません。入力するためにはオプション（右クリックメニューでも可）の環"
    u"境設定を変更",
    u"　　　してください。",
    u"",
    u"　３．ドーパント条件を指定します。",
    u"　　　まず、ドーパントする不純物（ドナーとアクセプタ）の数を決め、チェックを入れてください。",
    u"　　　すると、値を入力することができるようになりますので、それぞれの値を入力して下さい。",
    u"　　　なお、メニュー項目の中のオプションにデフォルトパラメータとして4つの条件があらかじめ設定"
    u"されています。",
    u"      ご利用ください。また、不純物を直接指定した場合エネルギー準位の値は自動で入力されます。",
    u"      ",
    u"　４．計算を実行します。",
    u"　　　全ての入力が終わったら、実行ボタンが押せるようになるので、それを押して下さい。",
    u"　　　今この使い方が書かれているスペースに計算結果が出力されます。",
    u"",
    u"　５．タブを切り替えてグラフ等を見れます。",
    u"",
    u"",
    u"",
    u"　",
};

const char16_t* const kPlainLines[] = {
    u"　「このプログラムの使い方」",
    u"",
    u"　１．試料を指定します。",
    u"　　　試料選択で基盤となる試料を決定します。デフォルトはＳｉ（シリコン）です。",
    u"",
    u"　２．温度を設定します。",
    u"　　　シュミレーションする温度範囲を指定します。",
    u"　　　初期設定では変更できません。入力するためにはオプション(右クリックメニューでも可)"
    u"の環境設定を変更",
    u"　　　してください。",
    u"",
    u"　３．ドーパント条件を指定します。",
    u"　　　まず、ドーパントする不純物（ドナーとアクセプタ）の数を決め、チェックを入れてください。",
    u"　　　すると、値を入力することができるようになりますので、それぞれの値を入力して下さい。",
    u"　　　なお、メニュー項目の中のオプションにデフォルトパラメータとして4つの条件があらかじめ設定"
    u"されています。",
    u"　　　ご利用ください。また、不純物を直接指定した場合エネルギー準位の値は自動で入力されます。",
    u"　",
    u"　４．計算を実行します。",
    u"　　　全ての入力が終わったら、実行ボタンが押せるようになるので、それを押して下さい。",
    u"　　　今この使い方が書かれているスペースに計算結果が出力されます。",
    u"",
    u"　５．タブを切り替えてグラフ等も見れます。",
};

template <std::size_t N> QStringList toList(const char16_t* const (&lines)[N]) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(N));
    for (const char16_t* line : lines) {
        list.append(QString::fromUtf16(line));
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
