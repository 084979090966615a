// The document: owns the one puzzle through new, open and save.
#pragma once

#include <QUndoStack>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "document/document_base.h"
#include "document/edit_texts.h"
#include "model/puzzle.h"

struct PuzzleChange;

class CKelmoraDoc : public CDocumentBase
{
    Q_OBJECT

public:
    // Every question the document asks goes to `prompts`, which must outlive it.
    explicit CKelmoraDoc(CUserPrompts &prompts, QObject *parent = nullptr);
    ~CKelmoraDoc() override;

    bool OnNewDocument() override;
    bool OnOpenDocument(const QString &path) override;
    bool OnSaveDocument(const QString &path) override;

    Extent GetGridSize() const { return GridSizeOf(m_puzzle); }
    Extent GetClueExtent() const { return ClueExtentOf(m_puzzle); }
    Extent GetTotalExtent() const { return TotalExtentOf(m_puzzle); }

    // Where the start-up puzzle is read from: the built-in sample unless set otherwise.
    QString StartupSample() const { return m_startupSample; }
    void SetStartupSample(const QString &path) { m_startupSample = path; }

    const Puzzle &GetPuzzle() const { return m_puzzle; }
    // The puzzle itself, for the analysis worker that writes its cells in place.
    Puzzle &WorkingPuzzle() { return m_puzzle; }
    // Makes the given puzzle the contents as they stand: no save prompt, path and modified
    // flag kept; the history starts afresh, as its steps belong to the puzzle before.
    void SetPuzzle(Puzzle puzzle);
    // Makes a puzzle read from another format the contents (puzzle_import.cpp): the document
    // becomes untitled and modified, with an empty history that has no saved state in it.
    void TakeImportedPuzzle(Puzzle puzzle) { TakeUnsavedPuzzle(std::move(puzzle), QString()); }
    // The same for a puzzle that belongs to a file (a recovered copy): it takes the path
    // without adding it to the recent files, and stays modified until it is saved.
    void TakeUnsavedPuzzle(Puzzle puzzle, const QString &path);

    // Set while the document still shows the start-up puzzle.
    bool IsFirstStart() const { return m_bFirstStart; }
    void SetFirstStart(bool bFirstStart) { m_bFirstStart = bFirstStart; }
    // Size of the next new puzzle.
    Extent NewSize() const { return { m_nNewWidth, m_nNewHeight }; }
    void SetNewSize(Extent size)
    {
        m_nNewWidth = size.cx;
        m_nNewHeight = size.cy;
    }

    // --- the undo history (puzzle_history.cpp)
    // Every change of the puzzle is one step; a new or opened puzzle starts an empty history.
    // The modified flag follows the history: it is set while the steps between the saved state
    // and the current one include an edit. The cells an analysis decides are a step of their
    // own that does not count, so analysis results alone never mark the document modified,
    // whether they are done, undone or redone. When the saved state has left the history (a
    // step pushed after undoing past it, or the history's limit), the document stays modified.
    static constexpr int kUndoLimit = 1000;
    QUndoStack &UndoStack() { return m_undo; }
    const QUndoStack &UndoStack() const { return m_undo; }
    // Applies an edit to the puzzle as one step named `name`; an empty change adds no step.
    void ApplyEdit(const PuzzleChange &change, const QString &name);
    // The same for a step of a known kind, named in the current language whenever shown.
    void ApplyEdit(const PuzzleChange &change, EditStep kind);
    // Names every step of the history in the current language.
    void RetranslateHistory();
    // The grid becomes `cells` (row-major) as one step, e.g. a solution found by a check.
    // False when refused: a wrong cell count or a code that is no cell state or colour.
    bool ApplyCells(const std::vector<std::int16_t> &cells, const QString &name);
    // An analysis writes the cells in place: Begin keeps a copy of the grid (once per run of
    // the chain), End records what changed since as one step and forgets the copy.
    void BeginAnalysisStep();
    void EndAnalysisStep();
    bool IsAnalysisStepOpen() const { return m_analysisStart.has_value(); }
    // Used by the steps: writes a change forwards or back and tells the views.
    void WriteStep(const PuzzleChange &change, bool bForward);

protected:
    QString LoadContents(const QByteArray &bytes) override;
    bool StoreContents(QByteArray &bytes, QString &error) override;

private:
    bool LoadSample();
    void StartNewHistory();
    void UpdateModifiedFromHistory();

    QString m_startupSample = QStringLiteral(":/sample.kmr");
    bool m_bFirstStart = true;
    int m_nNewWidth = 25;
    int m_nNewHeight = 25;
    Puzzle m_puzzle;
    QUndoStack m_undo;
    std::optional<std::vector<std::int16_t>> m_analysisStart;
};
