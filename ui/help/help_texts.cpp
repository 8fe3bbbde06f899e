#include "ui/help/help_texts.h"

namespace quibrel::ui {

namespace {

QString ideographicSpaces(const int count) {
    return QString(count, QChar(0x3000));
}

QStringList linesOf(std::initializer_list<QString> lines) {
    return QStringList(lines);
}

} // namespace

QStringList updateHistoryLines() {
    // The credits are pushed right by ideographic spaces so that they end near the right edge
    // of the 44-space rule line between them.
    return linesOf({
        QStringLiteral("　 "),
        QStringLiteral(
            "　この度は「Quibrel」をダウンロードしていただき、誠にありがとうございます。"),
        QStringLiteral("　本ソフトは、作者が作成したソフトの第二弾になります。"),
        QStringLiteral("　使いやすさを第一に考え、各項目の上にマウスポインタを置くとアドバイスがポ"
                       "ップアップ表示される"),
        QStringLiteral("　ようにしました。このアドバイスは、環境設定で表示しないように切り替えるこ"
                       "とができます。"),
        QStringLiteral("　また、ＯＳによっては動作が不安定になったり、応答しなくなったりすることが"
                       "あったため、起動時に"),
        QStringLiteral("　ご使用のＯＳの種類を選択していただくように変更しました。"),
        QStringLiteral(
            "　不具合などがございましたら、お手数ですが作者までご報告いただけると幸いです。"),
        QStringLiteral(""),
        QStringLiteral("　なお、本ソフトはフリーソフトです。本ソフトの使用によって生じたいかなる損"
                       "害についても、作者は一切の責任を負いません。"),
        QStringLiteral(""),
        QStringLiteral(""),
        ideographicSpaces(32) + QStringLiteral("製作：Quibrel 開発チーム"),
        ideographicSpaces(44),
        ideographicSpaces(26) + QStringLiteral("Copyright (C) 2001 Quibrel 開発チーム"),
        QStringLiteral(""),
        QStringLiteral(""),
        QStringLiteral(""),
        QStringLiteral("・更新履歴"),
        QStringLiteral("      ２００１. ６. １８    Ver. 1.0    リリース版（初回）。"),
        QStringLiteral(
            "　　　２００１. ６.   ６    Ver. 0.9   操作性を上げるために右クリック項目を追加。"),
        QStringLiteral(
            "      ２００１. ６.   ４    Ver. 0.8   不具合が出たため、OS選択をできるように変更。"),
        QStringLiteral("　　　２００１. ６.   ２    Ver. 0.7   インターフェイスの大幅変更。"),
        QStringLiteral("　　　以下省略     "),
    });
}

QStringList usageLines() {
    return linesOf({
        QStringLiteral("　"),
        QStringLiteral("　基本的な操作方法"),
        QStringLiteral("　"),
        QStringLiteral("　１．試料を指定します。"),
        QStringLiteral(
            "　　　試料選択で基盤となる試料を決定します。デフォルトはＳｉ（シリコン）です。"),
        QStringLiteral(""),
        QStringLiteral("　２．温度を設定します。"),
        QStringLiteral("　　　シュミレーションする温度範囲を指定します。"),
        QStringLiteral("　　　初期設定では変更できません。入力するためにはオプション（右クリックメ"
                       "ニューでも可）の環境設定を変更"),
        QStringLiteral("　　　してください。"),
        QStringLiteral("　"),
        QStringLiteral("　３．ドーパント条件を指定します。"),
        QStringLiteral("　　　まず、ドーパントする不純物（ドナーとアクセプタ）の数を決め、チェック"
                       "を入れてください。"),
        QStringLiteral("　　　すると、値を入力することができるようになりますので、それぞれの値を入"
                       "力して下さい。"),
        QStringLiteral("　　　なお、メニュー項目の中のオプションにデフォルトパラメータとして4つの条"
                       "件があらかじめ設定されています。"),
        QStringLiteral("　　　ご利用ください。また、不純物を直接指定した場合エネルギー準位は自動で"
                       "入力されます。"),
        QStringLiteral(""),
        QStringLiteral("　４．計算を実行します。"),
        QStringLiteral(
            "　　　全ての入力が終わったら、実行ボタンが押せるようになるので、それを押して下さい。"),
        QStringLiteral("　　　"),
        QStringLiteral("　５．タブを切り替えてグラフ等も見れます。"),
        QStringLiteral(""),
        QStringLiteral("　６．データの保存と読み出しについての諸注意"),
        QStringLiteral("　　　保存したデータの中身は書き換えない下さい。読み出しができなくなります"
                       "。また、拡張子が（*.np）以外のファ"),
        QStringLiteral("　　　イルは読み出さないで下さい。プログラムが正しく動作しなくなります。"),
        QStringLiteral(""),
        QStringLiteral("　　"),
        QStringLiteral("　　"),
    });
}

} // namespace quibrel::ui
