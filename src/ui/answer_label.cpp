#include "ui/answer_label.h"

#include <QCoreApplication>

QString AnswerLabel()
{
    return QCoreApplication::translate(
        "Print", "解答", "the label under the title of an answer page");
}
