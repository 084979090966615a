#include "document/edit_texts.h"

#include <QCoreApplication>

QString EditStepName(EditStep step)
{
    switch (step) {
    case EditStep::Fill:
        return QCoreApplication::translate("EditStep", "色の設定");
    case EditStep::ClueNumbers:
        return QCoreApplication::translate("EditStep", "数字の編集");
    case EditStep::UsedColors:
        return QCoreApplication::translate("EditStep", "利用色の登録");
    case EditStep::ReverseAnalysis:
        return QCoreApplication::translate("EditStep", "逆解析");
    case EditStep::Analysis:
        return QCoreApplication::translate("EditStep", "解析");
    case EditStep::ClearPicture:
        return QCoreApplication::translate("EditStep", "絵の消去");
    case EditStep::CheckSolution:
        return QCoreApplication::translate("EditStep", "一意性チェックの解");
    case EditStep::Suggestion:
        return QCoreApplication::translate("EditStep", "一意化の提案の適用");
    case EditStep::Properties:
        return QCoreApplication::translate("EditStep", "プロパティ");
    }
    return {};
}

QString ClearPictureQuestion()
{
    return QCoreApplication::translate(
        "EditStep", "決まったﾋﾟｸｾﾙを全部未確定に戻してまうで。\nほんまにええんか？");
}
