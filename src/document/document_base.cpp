#include "document/document_base.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString DisplayPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Why a file could not be opened or written, in words for the user; falls back to the
// system's own text when the cause is not one of the common ones.
QString FileErrorReason(const QFileDevice &file, const QString &path, bool bWriting)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QCoreApplication::translate("CDocumentBase", "ﾌｫﾙﾀﾞが指定されています。");
    if (!bWriting && !info.exists())
        return QCoreApplication::translate("CDocumentBase", "ﾌｧｲﾙが見つかりません。");
    if (bWriting && !info.absoluteDir().exists())
        return QCoreApplication::translate("CDocumentBase", "保存先のﾌｫﾙﾀﾞが見つかりません。");
    if (file.error() == QFileDevice::PermissionsError
        || (info.exists() && !(bWriting ? info.isWritable() : info.isReadable())))
        return QCoreApplication::translate("CDocumentBase", "ｱｸｾｽが拒否されました。");
    return QCoreApplication::translate("CDocumentBase", "ｼｽﾃﾑからの報告: %1")
        .arg(file.errorString());
}

} // namespace

CDocumentBase::CDocumentBase(CUserPrompts &prompts, QObject *parent)
    : QObject(parent)
    , m_prompts(prompts)
{
}

CDocumentBase::~CDocumentBase() = default;

void CDocumentBase::SetPathName(const QString &path, bool bAddToMRU)
{
    m_strPathName = QFileInfo(path).absoluteFilePath();
    SetTitle(QFileInfo(m_strPathName).fileName());
    if (bAddToMRU)
        emit PathAddedToRecent(m_strPathName);
}

void CDocumentBase::ClearPathName()
{
    m_strPathName.clear();
    SetTitle(QString());
}

QString CDocumentBase::GetTitle() const
{
    return m_strTitle.isEmpty() ? tr("無題") : m_strTitle;
}

void CDocumentBase::SetTitle(const QString &title)
{
    m_strTitle = title;
    emit TitleChanged(WindowTitle());
}

void CDocumentBase::SetModifiedFlag(bool bModified)
{
    if (m_bModified == bModified)
        return;
    m_bModified = bModified;
    emit ModifiedChanged(bModified);
}

QString CDocumentBase::WindowTitle() const
{
    return GetTitle() + QStringLiteral(" - Kelmora");
}

QString CDocumentBase::MarkedWindowTitle() const
{
    return GetTitle() + QStringLiteral("[*] - Kelmora");
}

bool CDocumentBase::OnNewDocument()
{
    m_strPathName.clear();
    SetTitle(QString());
    SetModifiedFlag(false);
    return true;
}

bool CDocumentBase::OnOpenDocument(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessage(tr("%1 を開けませんでした。\n%2")
                        .arg(DisplayPath(path), FileErrorReason(file, path, false)),
            MessageBoxKind::Ok);
        return false;
    }

    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        ShowMessage(tr("%1 の読み込み中にｴﾗｰが発生しました。\n%2")
                        .arg(DisplayPath(path), FileErrorReason(file, path, false)),
            MessageBoxKind::Ok);
        return false;
    }

    // Whoever works on the contents stops now; a load that fails leaves them as they were.
    emit ContentsAboutToBeReplaced();
    if (!bytes.isEmpty()) {
        const QString error = LoadContents(bytes);
        if (!error.isEmpty()) {
            ShowMessage(error, MessageBoxKind::Ok);
            return false;
        }
    }
    SetModifiedFlag(false);
    return true;
}

bool CDocumentBase::OnSaveDocument(const QString &path)
{
    QByteArray bytes;
    QString error;
    if (!StoreContents(bytes, error)) {
        ShowMessage(error, MessageBoxKind::Ok);
        return false;
    }

    // Written beside the target and renamed over it at the end, so a failure never damages
    // the file that is already there.
    QSaveFile file(path);
    bool bOk = file.open(QIODevice::WriteOnly);
    if (bOk)
        bOk = file.write(bytes) == bytes.size();
    if (bOk)
        bOk = file.commit();
    else
        file.cancelWriting();
    if (!bOk) {
        ShowMessage(tr("%1 に保存できませんでした。\n%2")
                        .arg(DisplayPath(path), FileErrorReason(file, path, true)),
            MessageBoxKind::Ok);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

bool CDocumentBase::SaveModified()
{
    if (!IsModified())
        return true;
    const QString name = m_strPathName.isEmpty() ? GetTitle() : DisplayPath(m_strPathName);
    switch (ShowMessage(tr("%1 への変更を保存しますか？").arg(name), MessageBoxKind::YesNoCancel)) {
    case IDYES:
        return DoFileSave();
    case IDNO:
        return true;
    default:
        return false;
    }
}

bool CDocumentBase::OpenNewDocument()
{
    if (!SaveModified())
        return false;
    emit ContentsAboutToBeReplaced();
    if (!OnNewDocument())
        return false;
    emit DocumentReplaced();
    return true;
}

CDocumentBase::OpenOutcome CDocumentBase::TryOpenDocumentFile(const QString &path)
{
    if (!SaveModified())
        return OpenOutcome::Cancelled;

    if (!OnOpenDocument(path))
        return OpenOutcome::Failed;
    SetPathName(path);
    emit DocumentReplaced();
    return OpenOutcome::Opened;
}

bool CDocumentBase::DoFileSave()
{
    const QFileInfo info(m_strPathName);
    // A read-only or vanished file is saved under a name the user chooses.
    if (m_strPathName.isEmpty() || !info.exists() || !info.isWritable())
        return DoSave(QString());
    return DoSave(m_strPathName);
}

bool CDocumentBase::DoSave(const QString &path, bool bReplace)
{
    QString target = path;
    if (target.isEmpty()) {
        QString proposed = m_strPathName;
        if (proposed.isEmpty())
            proposed = GetTitle() + QStringLiteral(".kmr");
        target = m_prompts.FileName(m_pDialogParent, true, proposed);
        if (target.isEmpty())
            return false;
        // The dialog adds the extension itself; a name from elsewhere gets it here.
        if (!QFileInfo(target).fileName().contains(QLatin1Char('.')))
            target += QStringLiteral(".kmr");
    }
    if (!OnSaveDocument(target))
        return false;
    if (bReplace)
        SetPathName(target);
    return true;
}
