#include "document/puzzle_choice_prompt.h"

#include <QCoreApplication>
#include <QInputDialog>

namespace {

PuzzleChoiceHandler &Handler()
{
    static PuzzleChoiceHandler handler;
    return handler;
}

} // namespace

int PromptPuzzleChoice(QWidget *parent, const QStringList &items)
{
    if (Handler())
        return Handler()(items);
    bool bOk = false;
    const QString chosen = QInputDialog::getItem(parent, QStringLiteral("Kelmora"),
        QCoreApplication::translate("PuzzleChoice", "インポートするパズルを選んでください。"),
        items, 0, false, &bOk);
    return bOk ? static_cast<int>(items.indexOf(chosen)) : -1;
}

PuzzleChoiceHandler SetPuzzleChoiceHandler(PuzzleChoiceHandler handler)
{
    PuzzleChoiceHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}
