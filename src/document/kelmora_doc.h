// The document: owns the one puzzle through new, open and save.
#pragma once

#include "document/document_base.h"
#include "model/puzzle.h"

class CKelmoraDoc : public CDocumentBase
{
    Q_OBJECT

public:
    explicit CKelmoraDoc(QObject *parent = nullptr);
    ~CKelmoraDoc() override;

    bool OnNewDocument() override;
    bool OnOpenDocument(const QString &path) override;

    Extent GetGridSize() const { return GridSizeOf(m_puzzle); }
    Extent GetClueExtent() const { return ClueExtentOf(m_puzzle); }
    Extent GetTotalExtent() const { return TotalExtentOf(m_puzzle); }

    // Where the start-up sample is read from (the built-in resource unless a test moves it).
    static QString SamplePath();
    static void SetSamplePath(const QString &path);

    // Set while the document still shows the start-up puzzle.
    bool m_bFirstStart = true;
    // Size of the next new puzzle.
    int m_nNewWidth = 25;
    int m_nNewHeight = 25;
    Puzzle m_puzzle;

protected:
    QString LoadContents(const QByteArray &bytes) override;
    bool StoreContents(QByteArray &bytes, QString &error) override;

private:
    bool LoadSample();
};
