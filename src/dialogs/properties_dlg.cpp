#include "dialogs/properties_dlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

QLineEdit *LineField(const std::string &text, QWidget *parent)
{
    auto *edit = new QLineEdit(QString::fromStdString(text), parent);
    // Characters, not bytes: CleanText cuts the rest at a character boundary.
    edit->setMaxLength(static_cast<int>(METADATA_LINE_MAX));
    edit->setMinimumWidth(360);
    return edit;
}

std::string Utf8(const QString &text, std::size_t limit)
{
    return CleanText(text.trimmed().toStdString(), limit);
}

} // namespace

CPropertiesDlg::CPropertiesDlg(const PuzzleMetadata &credits, QWidget *parent)
    : QDialog(parent)
    , m_credits(credits)
{
    setWindowTitle(tr("プロパティ"));
    m_pTitle = LineField(credits.title, this);
    m_pAuthor = LineField(credits.author, this);
    m_pCopyright = LineField(credits.copyright, this);
    m_pNotes = new QPlainTextEdit(QString::fromStdString(credits.notes), this);

    auto *form = new QFormLayout;
    form->addRow(tr("タイトル(&T):"), m_pTitle);
    form->addRow(tr("作者(&A):"), m_pAuthor);
    form->addRow(tr("著作権(&C):"), m_pCopyright);
    form->addRow(tr("メモ(&N):"), m_pNotes);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

PuzzleMetadata CPropertiesDlg::Credits() const
{
    PuzzleMetadata out = m_credits;
    out.title = Utf8(m_pTitle->text(), METADATA_LINE_MAX);
    out.author = Utf8(m_pAuthor->text(), METADATA_LINE_MAX);
    out.copyright = Utf8(m_pCopyright->text(), METADATA_LINE_MAX);
    // Notes keep their inner line breaks; only the ends are trimmed.
    out.notes = Utf8(m_pNotes->toPlainText(), METADATA_NOTES_MAX);
    return out;
}
