#include "ui/help/help_texts.h"
#include <QCoreApplication>

namespace quibrel::ui {

namespace {

QString ideographicSpaces(const int count) {
    // The width the credits are pushed right by, in the language's own blank.
    return QCoreApplication::translate("Help", "\u3000").repeated(count);
}

QStringList linesOf(std::initializer_list<QString> lines) {
    return QStringList(lines);
}

} // namespace

QStringList updateHistoryLines() {
    // The credits are pushed right by ideographic spaces so that they end near the right edge
    // of the 44-space rule line between them.
    return linesOf({
        QCoreApplication::translate("Help", "　 "),
        QCoreApplication::translate(
            "Help", "　この度は「Quibrel」をダウンロードしていただき、誠にありがとうございます。"),
        QCoreApplication::translate("Help",
                                    "　本ソフトは、作者が作成したソフトの第二弾になります。"),
        QCoreApplication::translate(
            "Help", "　使いやすさを第一に考え、各項目の上にマウスポインタを置くとアドバイスがポ"
                    "ップアップ表示される"),
        QCoreApplication::translate(
            "Help", "　ようにしました。このアドバイスは、環境設定で表示しないように切り替えるこ"
                    "とができます。"),
        QCoreApplication::translate(
            "Help", "　また、ＯＳによっては動作が不安定になったり、応答しなくなったりすることが"
                    "あったため、起動時に"),
        QCoreApplication::translate("Help",
                                    "　ご使用のＯＳの種類を選択していただくように変更しました。"),
        QCoreApplication::translate(
            "Help",
            "　不具合などがございましたら、お手数ですが作者までご報告いただけると幸いです。"),
        QStringLiteral(""),
        QCoreApplication::translate(
            "Help", "　なお、本ソフトはフリーソフトです。本ソフトの使用によって生じたいかなる損"
                    "害についても、作者は一切の責任を負いません。"),
        QStringLiteral(""),
        QStringLiteral(""),
        ideographicSpaces(32) + QCoreApplication::translate("Help", "製作：Quibrel 開発チーム"),
        ideographicSpaces(44),
        ideographicSpaces(26) +
            QCoreApplication::translate("Help", "Copyright (C) 2001 Quibrel 開発チーム"),
        QStringLiteral(""),
        QStringLiteral(""),
        QStringLiteral(""),
        QCoreApplication::translate("Help", "・更新履歴"),
        QCoreApplication::translate("Help",
                                    "      ２００１. ６. １８    Ver. 1.0    リリース版（初回）。"),
        QCoreApplication::translate(
            "Help",
            "　　　２００１. ６.   ６    Ver. 0.9   操作性を上げるために右クリック項目を追加。"),
        QCoreApplication::translate(
            "Help",
            "      ２００１. ６.   ４    Ver. 0.8   不具合が出たため、OS選択をできるように変更。"),
        QCoreApplication::translate(
            "Help", "　　　２００１. ６.   ２    Ver. 0.7   インターフェイスの大幅変更。"),
        QCoreApplication::translate("Help", "　　　以下省略     "),
    });
}

QStringList usageLines() {
    return linesOf({
        QCoreApplication::translate("Help", "　"),
        QCoreApplication::translate("Help", "　基本的な操作方法"),
        QCoreApplication::translate("Help", "　"),
        QCoreApplication::translate("Help", "　１．試料を指定します。"),
        QCoreApplication::translate(
            "Help",
            "　　　試料選択で基盤となる試料を決定します。デフォルトはＳｉ（シリコン）です。"),
        QStringLiteral(""),
        QCoreApplication::translate("Help", "　２．温度を設定します。"),
        QCoreApplication::translate("Help", "　　　シュミレーションする温度範囲を指定します。"),
        QCoreApplication::translate(
            "Help", "　　　初期設定では変更できません。入力するためにはオプション（右クリックメ"
                    "ニューでも可）の環境設定を変更"),
        QCoreApplication::translate("Help", "　　　してください。"),
        QCoreApplication::translate("Help", "　"),
        QCoreApplication::translate("Help", "　３．ドーパント条件を指定します。"),
        QCoreApplication::translate(
            "Help", "　　　まず、ドーパントする不純物（ドナーとアクセプタ）の数を決め、チェック"
                    "を入れてください。"),
        QCoreApplication::translate(
            "Help", "　　　すると、値を入力することができるようになりますので、それぞれの値を入"
                    "力して下さい。"),
        QCoreApplication::translate(
            "Help", "　　　なお、メニュー項目の中のオプションにデフォルトパラメータとして4つの条"
                    "件があらかじめ設定されています。"),
        QCoreApplication::translate(
            "Help", "　　　ご利用ください。また、不純物を直接指定した場合エネルギー準位は自動で"
                    "入力されます。"),
        QStringLiteral(""),
        QCoreApplication::translate("Help", "　４．計算を実行します。"),
        QCoreApplication::translate(
            "Help",
            "　　　全ての入力が終わったら、実行ボタンが押せるようになるので、それを押して下さい。"),
        QCoreApplication::translate("Help", "　　　"),
        QCoreApplication::translate("Help", "　５．タブを切り替えてグラフ等も見れます。"),
        QStringLiteral(""),
        QCoreApplication::translate("Help", "　６．データの保存と読み出しについての諸注意"),
        QCoreApplication::translate(
            "Help", "　　　保存したデータの中身は書き換えない下さい。読み出しができなくなります"
                    "。また、拡張子が（*.np）以外のファ"),
        QCoreApplication::translate(
            "Help", "　　　イルは読み出さないで下さい。プログラムが正しく動作しなくなります。"),
        QStringLiteral(""),
        QCoreApplication::translate("Help", "　　"),
        QCoreApplication::translate("Help", "　　"),
    });
}

} // namespace quibrel::ui
