#include "document/kelmora_doc.h"

#include <QCoreApplication>
#include <QFile>
#include <exception>

#include "model/puzzle_change.h"
#include "model/puzzle_file.h"

// The resources live in a static library: registering them here makes sure the linker keeps
// them wherever the document is used.
static void RegisterResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(kelmora);
        return true;
    }();
    (void)registered;
}

namespace {

constexpr int kFallbackWidth = 20;
constexpr int kFallbackHeight = 15;

} // namespace

CKelmoraDoc::CKelmoraDoc(CUserPrompts &prompts, QObject *parent)
    : CDocumentBase(prompts, parent)
{
    m_undo.setUndoLimit(kUndoLimit);
    connect(&m_undo, &QUndoStack::indexChanged, this, &CKelmoraDoc::UpdateModifiedFromHistory);
    connect(&m_undo, &QUndoStack::cleanChanged, this, &CKelmoraDoc::UpdateModifiedFromHistory);
}

CKelmoraDoc::~CKelmoraDoc() = default;

bool CKelmoraDoc::OnNewDocument()
{
    if (!CDocumentBase::OnNewDocument())
        return false;
    StartNewHistory();
    if (m_bFirstStart) {
        // The start-up puzzle: the built-in sample, or quietly an empty 20 x 15 grid.
        if (!LoadSample())
            MakeEmptyPuzzle(m_puzzle, kFallbackWidth, kFallbackHeight);
        return true;
    }
    MakeEmptyPuzzle(m_puzzle, m_nNewWidth, m_nNewHeight);
    return true;
}

bool CKelmoraDoc::OnOpenDocument(const QString &path)
{
    // Any open attempt ends the start-up state, even one that fails.
    m_bFirstStart = false;
    if (!CDocumentBase::OnOpenDocument(path))
        return false;
    StartNewHistory();
    return true;
}

bool CKelmoraDoc::OnSaveDocument(const QString &path)
{
    if (!CDocumentBase::OnSaveDocument(path))
        return false;
    m_undo.setClean();
    return true;
}

bool CKelmoraDoc::LoadSample()
{
    RegisterResources();
    QFile file(m_startupSample);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return false;
    try {
        return LoadPuzzle(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                   static_cast<std::size_t>(bytes.size()), m_puzzle)
            == LoadError::None;
    } catch (const std::exception &) {
        return false;
    }
}

QString CKelmoraDoc::LoadContents(const QByteArray &bytes)
{
    // Read into a puzzle of its own, so a damaged file leaves the puzzle on screen as it was.
    Puzzle loaded;
    LoadError error = LoadError::GeneralFailure;
    try {
        error = LoadPuzzle(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
            static_cast<std::size_t>(bytes.size()), loaded);
    } catch (const std::exception &) {
        error = LoadError::GeneralFailure;
    }
    if (error != LoadError::None)
        return QCoreApplication::translate("PuzzleFile", LoadErrorMessage(error));
    m_puzzle = std::move(loaded);
    return {};
}

bool CKelmoraDoc::StoreContents(QByteArray &bytes, QString &error)
{
    try {
        const std::vector<std::uint8_t> stream = StorePuzzle(m_puzzle);
        bytes = QByteArray(
            reinterpret_cast<const char *>(stream.data()), static_cast<qsizetype>(stream.size()));
        return true;
    } catch (const std::exception &) {
        error = tr("ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。");
        return false;
    }
}
