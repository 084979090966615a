// The puzzle's credits: title, author, copyright and notes, edited together.
#pragma once

#include <QDialog>

#include "model/puzzle_metadata.h"

class QLineEdit;
class QPlainTextEdit;

// Shows `credits`; after QDialog::Accepted, Credits() holds the edited texts (colour names
// untouched), each cut to its length limit.
class CPropertiesDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CPropertiesDlg(const PuzzleMetadata &credits, QWidget *parent = nullptr);

    PuzzleMetadata Credits() const;

private:
    PuzzleMetadata m_credits;
    QLineEdit *m_pTitle = nullptr;
    QLineEdit *m_pAuthor = nullptr;
    QLineEdit *m_pCopyright = nullptr;
    QPlainTextEdit *m_pNotes = nullptr;
};
