#include "document/edit_texts.h"

QString EditStepName(EditStep step)
{
    switch (step) {
    case EditStep::Fill:
        return QStringLiteral("色の設定");
    case EditStep::ClueNumbers:
        return QStringLiteral("数字の編集");
    case EditStep::UsedColors:
        return QStringLiteral("利用色の登録");
    case EditStep::ReverseAnalysis:
        return QStringLiteral("逆解析");
    case EditStep::Analysis:
        return QStringLiteral("解析");
    case EditStep::ClearPicture:
        return QStringLiteral("絵の消去");
    case EditStep::CheckSolution:
        return QStringLiteral("一意性チェックの解");
    }
    return {};
}

QString ClearPictureQuestion()
{
    return QStringLiteral("決まったﾋﾟｸｾﾙを全部未確定に戻してまうで。\nほんまにええんか？");
}
