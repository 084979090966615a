// The document base: path, title, modified flag, the save prompt, and opening and saving files.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

#include "ui/user_prompts.h"

class QWidget;

class CDocumentBase : public QObject
{
    Q_OBJECT

public:
    // Every question the document asks goes to `prompts`, which must outlive it.
    explicit CDocumentBase(CUserPrompts &prompts, QObject *parent = nullptr);
    ~CDocumentBase() override;

    // --- path, title, modified flag
    QString GetPathName() const { return m_strPathName; }
    // Takes the path and titles the document with the file name; announces it for the
    // recent-file list when bAddToMRU is set.
    void SetPathName(const QString &path, bool bAddToMRU = true);
    // Forgets the path: the document is untitled again.
    void ClearPathName();
    // The file name, or "無題" (in the interface language) while the document has none.
    QString GetTitle() const;
    // An empty title stands for "無題".
    void SetTitle(const QString &title);
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool bModified = true);
    // "<title> - Kelmora".
    QString WindowTitle() const;
    // The same with Qt's "[*]" after the title, where a window shows its modified mark.
    QString MarkedWindowTitle() const;

    // Parent of the boxes and file dialogs the document shows.
    void SetDialogParent(QWidget *pParent) { m_pDialogParent = pParent; }
    QWidget *DialogParent() const { return m_pDialogParent; }
    // The prompts the document was given; the view and the dialogs it opens ask through them.
    CUserPrompts &Prompts() const { return m_prompts; }
    // A message box over the dialog parent; returns the button pressed.
    int ShowMessage(const QString &text, MessageBoxKind kind) const
    {
        return m_prompts.MessageBox(m_pDialogParent, text, kind);
    }

    // --- overridables
    // Clears the path and the modified flag; subclasses build their empty contents after it.
    virtual bool OnNewDocument();
    // Reads the file and hands its bytes to LoadContents (not for an empty file). Reports every
    // failure itself and returns false; the contents and the modified flag are then as before.
    virtual bool OnOpenDocument(const QString &path);
    // Writes StoreContents atomically; reports a failure and returns false.
    virtual bool OnSaveDocument(const QString &path);

    // --- the single-document commands
    // Offers to save a modified document ("%1 への変更を保存しますか？"): false on Cancel or a
    // failed save.
    bool SaveModified();
    // New: the save prompt, then OnNewDocument and DocumentReplaced.
    bool OpenNewDocument();
    // Open: the save prompt, then OnOpenDocument. After a failure the document is as it was:
    // contents, path, modified flag.
    enum class OpenOutcome { Opened, Cancelled, Failed };
    OpenOutcome TryOpenDocumentFile(const QString &path);
    // True when the file is now the document.
    bool OpenDocumentFile(const QString &path)
    {
        return TryOpenDocumentFile(path) == OpenOutcome::Opened;
    }
    // Save / Save As; Save asks for a name when the document has none.
    bool DoFileSave();
    bool DoSave(const QString &path, bool bReplace = true);

signals:
    // Emitted before the contents are replaced (new or open), while they are still intact:
    // whoever works on them must stop now.
    void ContentsAboutToBeReplaced();
    // The contents were replaced by new or opened ones: views start afresh.
    void DocumentReplaced();
    // Something in the contents changed: views refresh (pSender is the view that changed it).
    void ContentsChanged(QObject *pSender);
    void TitleChanged(const QString &windowTitle);
    void ModifiedChanged(bool bModified);
    // A path was taken by a successful open or save.
    void PathAddedToRecent(const QString &path);

public:
    void UpdateAllViews(QObject *pSender = nullptr) { emit ContentsChanged(pSender); }

protected:
    // Reads a whole non-empty file; returns the message to show on failure, empty on success.
    // On failure the contents must be left as they were.
    virtual QString LoadContents(const QByteArray &bytes) = 0;
    // The bytes to write; returns false with a message on failure.
    virtual bool StoreContents(QByteArray &bytes, QString &error) = 0;

private:
    CUserPrompts &m_prompts;
    QString m_strPathName;
    QString m_strTitle; // empty: untitled
    bool m_bModified = false;
    QWidget *m_pDialogParent = nullptr;
};
