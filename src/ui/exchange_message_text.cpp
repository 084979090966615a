#include "ui/exchange_message_text.h"

#include <QCoreApplication>

namespace {

// One text an id, in the order of the ids.
constexpr const char *JAPANESE[] = {
    "%1", // Text
    QT_TRANSLATE_NOOP("ExchangeMessage", "読み込めない画像です (%1)"), // ImageUnreadable
    QT_TRANSLATE_NOOP("ExchangeMessage", "画像を展開できません (%1)"), // ImageUndecodable
    QT_TRANSLATE_NOOP("ExchangeMessage", "画像が %1 × %2 ピクセルしかありません"), // ImageEmpty
    QT_TRANSLATE_NOOP("ExchangeMessage", "%1 × %2 ピクセルの画像は大きすぎます"), // ImageTooLarge
    QT_TRANSLATE_NOOP("ExchangeMessage", "%1 × %2 マスの盤面は大きすぎます"), // GridTooLarge
    QT_TRANSLATE_NOOP("ExchangeMessage",
        "%1 × %2 ピクセルの画像は %3 ピクセル角のブロックに分けられません"), // BlocksDoNotDivide
    QT_TRANSLATE_NOOP(
        "ExchangeMessage", "マス (%1, %2) のブロックが一色ではありません"), // BlockNotUniform
    QT_TRANSLATE_NOOP("ExchangeMessage",
        "画像に %1 色あります。使えるのは %2 色までです。色数を減らしてください"), // TooManyColors
    QT_TRANSLATE_NOOP("ExchangeMessage",
        "画像に %1 色を超える色があります。使えるのは %2 色までです。色数を減らしてください"), // TooManyColorsToCount
    QT_TRANSLATE_NOOP("ExchangeMessage",
        "絵に未確定のマスが %1 "
        "個あります。解いてから書き出すか、問題として書き出してください"), // PictureUndecided
    QT_TRANSLATE_NOOP("ExchangeMessage", "ケルモラにマスがありません"), // PuzzleEmpty
    QT_TRANSLATE_NOOP("ExchangeMessage", "盤面にマスがありません (%1 × %2)"), // GridEmpty
    QT_TRANSLATE_NOOP("ExchangeMessage", "%1 × %2 の大きさは %3 を超えています"), // SizeOver
    QT_TRANSLATE_NOOP(
        "ExchangeMessage", "%1 × %2 マスの盤面は %3 マスを超えています"), // GridOverCells
    QT_TRANSLATE_NOOP("ExchangeMessage", "色が %1 色を超えています"), // ColorsOver
    QT_TRANSLATE_NOOP("ExchangeMessage", "数字も完成図もありません"), // NoCluesNoGoal
    QT_TRANSLATE_NOOP("ExchangeMessage",
        "%3 × %4 の盤面に列の数字が %1 行、行の数字が %2 行あります"), // LineCountMismatch
    QT_TRANSLATE_NOOP("ExchangeMessage", "上から %1 行目: 数字 %2 は使えません"), // RowCount
    QT_TRANSLATE_NOOP("ExchangeMessage", "左から %1 列目: 数字 %2 は使えません"), // ColumnCount
    QT_TRANSLATE_NOOP(
        "ExchangeMessage", "上から %1 行目: 知らない色の数字があります"), // RowClueColor
    QT_TRANSLATE_NOOP(
        "ExchangeMessage", "左から %1 列目: 知らない色の数字があります"), // ColumnClueColor
    QT_TRANSLATE_NOOP("ExchangeMessage",
        "上から %1 行目: 数字には %2 マス要りますが、行は %3 マスです"), // RowTooLong
    QT_TRANSLATE_NOOP("ExchangeMessage",
        "左から %1 列目: 数字には %2 マス要りますが、列は %3 マスです"), // ColumnTooLong
    QT_TRANSLATE_NOOP("ExchangeMessage", "完成図が %2 マスでなく %1 マスあります"), // GoalCellCount
    QT_TRANSLATE_NOOP("ExchangeMessage", "完成図に未確定のマスがあります"), // GoalUndecided
    QT_TRANSLATE_NOOP("ExchangeMessage", "完成図に知らない色のマスがあります"), // GoalUnknownColor
    QT_TRANSLATE_NOOP("ExchangeMessage", "「%1」は数字として読めません"), // NotAClue
    QT_TRANSLATE_NOOP("ExchangeMessage", "数字 0 は使えません"), // CountZero
    QT_TRANSLATE_NOOP("ExchangeMessage", "数字 %1 は %2 を超えています"), // CountOver
    QT_TRANSLATE_NOOP("ExchangeMessage", "数字が一列に収まる数を超えています"), // TooManyClues
    QT_TRANSLATE_NOOP("ExchangeMessage", "文書が <puzzleset> でなく <%1> です"), // XmlRoot
    QT_TRANSLATE_NOOP("ExchangeMessage", "<puzzle> がひとつもありません"), // XmlNoPuzzle
    QT_TRANSLATE_NOOP("ExchangeMessage", "種類「%1」のパズルには対応していません"), // XmlPuzzleType
    QT_TRANSLATE_NOOP("ExchangeMessage", "名前のない <color> があります"), // XmlColorNoName
    QT_TRANSLATE_NOOP("ExchangeMessage", "色「%1」が二度宣言されています"), // ColorNameTwice
    QT_TRANSLATE_NOOP("ExchangeMessage",
        "色「%1」の値「%2」が 3 桁か 6 桁の 16 進数ではありません"), // XmlColorValue
    QT_TRANSLATE_NOOP("ExchangeMessage", "色「%1」の char が 1 文字ではありません"), // XmlColorChar
    QT_TRANSLATE_NOOP("ExchangeMessage", "背景色の名前「%1」を知りません"), // XmlUnknownBackground
    QT_TRANSLATE_NOOP("ExchangeMessage", "色の名前「%1」を知りません"), // UnknownColorName
    QT_TRANSLATE_NOOP("ExchangeMessage", "背景色「%1」の数字があります"), // XmlClueInBackground
    QT_TRANSLATE_NOOP("ExchangeMessage", "種類「%1」の数字には対応していません"), // XmlCluesType
    QT_TRANSLATE_NOOP("ExchangeMessage", "%1 の数字が二組あります"), // XmlSecondClues
    QT_TRANSLATE_NOOP("ExchangeMessage", "列か行の数字がありません"), // XmlCluesMissing
    QT_TRANSLATE_NOOP("ExchangeMessage", "行か列が %1 本を超えています"), // XmlTooManyLines
    QT_TRANSLATE_NOOP("ExchangeMessage", "数字「%1」が数として読めません"), // XmlCountNotNumber
    QT_TRANSLATE_NOOP("ExchangeMessage",
        "完成図の %1 行目が %3 マスでなく %2 マスあります"), // XmlGoalRowWidth
    QT_TRANSLATE_NOOP("ExchangeMessage", "完成図の行の外に '%1' があります"), // XmlGoalUnexpected
    QT_TRANSLATE_NOOP("ExchangeMessage", "完成図が %1 マスを超えています"), // XmlGoalTooLarge
    QT_TRANSLATE_NOOP("ExchangeMessage", "完成図が行の途中で終わっています"), // XmlGoalEndsInRow
    QT_TRANSLATE_NOOP("ExchangeMessage",
        "完成図に、どの色の char でもない '%1' があります"), // XmlGoalNoColorChar
    QT_TRANSLATE_NOOP("ExchangeMessage", "完成図の '[' が閉じていません"), // XmlGoalBracket
    QT_TRANSLATE_NOOP("ExchangeMessage",
        "%1 番目のパズルはありません。%2 問しかありません"), // XmlNoSuchPuzzle
    QT_TRANSLATE_NOOP("ExchangeMessage", "XML の要素がひとつもありません"), // XmlNoElement
    QT_TRANSLATE_NOOP("ExchangeMessage", "開始タグの書き方が正しくありません"), // XmlBadStartTag
    QT_TRANSLATE_NOOP("ExchangeMessage", "終了タグの書き方が正しくありません"), // XmlBadEndTag
    QT_TRANSLATE_NOOP("ExchangeMessage", "開始タグと終了タグが対応していません"), // XmlTagMismatch
    QT_TRANSLATE_NOOP("ExchangeMessage", "属性の書き方が正しくありません"), // XmlBadAttribute
    QT_TRANSLATE_NOOP("ExchangeMessage", "コメントの書き方が正しくありません"), // XmlBadComment
    QT_TRANSLATE_NOOP(
        "ExchangeMessage", "CDATA セクションの書き方が正しくありません"), // XmlBadCdata
    QT_TRANSLATE_NOOP(
        "ExchangeMessage", "宣言か処理命令の書き方が正しくありません"), // XmlBadDeclaration
    QT_TRANSLATE_NOOP("ExchangeMessage", "タグの間の文字の書き方が正しくありません"), // XmlBadText
    QT_TRANSLATE_NOOP("ExchangeMessage", "XML として読めません"), // XmlUnparsable
    QT_TRANSLATE_NOOP("ExchangeMessage", "%1 の「%2」が数として読めません"), // NonNotNumber
    QT_TRANSLATE_NOOP("ExchangeMessage", "「%1」がありません"), // NonMissing
    QT_TRANSLATE_NOOP(
        "ExchangeMessage", "「rows」と「columns」も「goal」もありません"), // NonNothing
    QT_TRANSLATE_NOOP(
        "ExchangeMessage", "「%1」が「width」と「height」より前にあります"), // NonBeforeSize
    QT_TRANSLATE_NOOP(
        "ExchangeMessage", "色の行が「color C #RRGGBB」の形ではありません"), // NonColorLine
    QT_TRANSLATE_NOOP("ExchangeMessage", "色「%1」を知りません"), // UnknownColor
    QT_TRANSLATE_NOOP(
        "ExchangeMessage", "'0' は空白のマスを表すので色にできません"), // NonZeroColor
    QT_TRANSLATE_NOOP("ExchangeMessage", "色 '%1' が二度宣言されています"), // ColorCharTwice
    QT_TRANSLATE_NOOP("ExchangeMessage", "「%1」の後に %2 行ありません"), // NonFewerLines
    QT_TRANSLATE_NOOP("ExchangeMessage", "goal が %1 マスを超えています"), // NonGoalTooLarge
    QT_TRANSLATE_NOOP("ExchangeMessage", "goal が %2 マスでなく %1 マスあります"), // NonGoalCount
    QT_TRANSLATE_NOOP("ExchangeMessage", "':' で始まる行がなく、数字がありません"), // OlsakNoClues
    QT_TRANSLATE_NOOP("ExchangeMessage", "トリドラーには対応していません"), // OlsakTriddler
    QT_TRANSLATE_NOOP("ExchangeMessage", "知らない種類の節「%1」があります"), // OlsakSection
    QT_TRANSLATE_NOOP("ExchangeMessage", "色の節が ':' の行で閉じていません"), // OlsakColorsOpen
    QT_TRANSLATE_NOOP(
        "ExchangeMessage", "行の数字の後に ':' の行と列の数字がありません"), // OlsakNoColumns
    QT_TRANSLATE_NOOP("ExchangeMessage",
        "色の行が「inchar:outchar colour」の形ではありません"), // OlsakColorLine
    QT_TRANSLATE_NOOP("ExchangeMessage", "'%1' は色の名前にできません"), // OlsakCharNoColor
    QT_TRANSLATE_NOOP("ExchangeMessage", "三角の色 (「%1」) には対応していません"), // OlsakTriangle
    QT_TRANSLATE_NOOP("ExchangeMessage",
        "色のないブロックがありますが、既定の色 '1' が宣言されていません"), // OlsakNoDefault
    QT_TRANSLATE_NOOP("ExchangeMessage", "色 '%1' を知りません"), // UnknownColorChar
    QT_TRANSLATE_NOOP("ExchangeMessage",
        "%1 色はこの形式の色の文字 %2 個より多すぎます"), // TooManyForSymbols
    QT_TRANSLATE_NOOP("ExchangeMessage", "ファイルが %1 MiB を超えています"), // FileTooLarge
    QT_TRANSLATE_NOOP("ExchangeMessage", "%1: 拡張子から形式がわかりません"), // UnknownExtension
    QT_TRANSLATE_NOOP("ExchangeMessage", "%1 のファイルは読み込めません"), // CannotRead
    QT_TRANSLATE_NOOP("ExchangeMessage", "%1 のファイルは書き出せません"), // CannotWrite
    QT_TRANSLATE_NOOP("ExchangeMessage", "%1 はテキストの形式ではありません"), // NotTextFormat
    QT_TRANSLATE_NOOP("ExchangeMessage", "ケルモラが壊れているので書き出せません"), // PuzzleDamaged
    QT_TRANSLATE_NOOP("ExchangeMessage", "%1 には解答用紙を書き出せません。PNG、SVG か PDF を選んでください"), // NoAnswerSheet
    QT_TRANSLATE_NOOP("ExchangeMessage", "解が複数あるので、解答用紙を作れません"), // AnswerSeveral
    QT_TRANSLATE_NOOP("ExchangeMessage", "解がないので、解答用紙を作れません"), // AnswerNone
    QT_TRANSLATE_NOOP("ExchangeMessage", "時間内に解が見つからなかったので、解答用紙を作れません"), // AnswerTimedOut
    QT_TRANSLATE_NOOP("ExchangeMessage", "解が複数あるので、Web ページを作れません"), // PageSeveral
    QT_TRANSLATE_NOOP("ExchangeMessage", "解がないので、Web ページを作れません"), // PageNone
    QT_TRANSLATE_NOOP("ExchangeMessage", "時間内に解が見つからなかったので、Web ページを作れません"), // PageTimedOut
    QT_TRANSLATE_NOOP("ExchangeMessage", "%1 × %2 ピクセルの画像は大きすぎます。取り込めるのは %3 メガピクセルまでです"), // PictureTooLarge
};
static_assert(std::size(JAPANESE) == static_cast<std::size_t>(MessageId::Count));

} // namespace

QString MessageText(const ExchangeMessage &message)
{
    const auto index = static_cast<std::size_t>(message.id);
    const char *source = index < std::size(JAPANESE) ? JAPANESE[index] : "%1";
    const QString text = message.id == MessageId::Text
        ? QString::fromUtf8(source)
        : QCoreApplication::translate("ExchangeMessage", source);
    return QString::fromStdString(FillTemplate(text.toStdString(), message.args));
}

QString ExchangeErrorText(const ExchangeError &error)
{
    const QString message = MessageText(error.Message());
    const QString format = QString::fromStdString(error.FormatName());
    if (format.isEmpty())
        return message;
    if (error.Line() > 0 && error.Column() > 0)
        return QCoreApplication::translate("ExchangeMessage", "%1、%2 行 %3 桁目: %4")
            .arg(format)
            .arg(error.Line())
            .arg(error.Column())
            .arg(message);
    if (error.Line() > 0)
        return QCoreApplication::translate("ExchangeMessage", "%1、%2 行目: %3")
            .arg(format)
            .arg(error.Line())
            .arg(message);
    return QCoreApplication::translate("ExchangeMessage", "%1: %2").arg(format, message);
}
