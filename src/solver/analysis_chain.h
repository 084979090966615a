// How an analysis goes on when a phase has finished: the message for its result and the
// phase to run next, as the window decides them.
#pragma once

#include "platform/translation_mark.h"
#include "solver/solver_protocol.h"

// Texts of the analysis (UTF-8); "\n" breaks the line in the message box.
inline constexpr const char *CHAIN_MSG_ALREADY_COMPLETE
    = KELMORA_TRANSLATE_NOOP("Analysis", "もう完成しとるやんか！");
inline constexpr const char *CHAIN_MSG_COMPLETED
    = KELMORA_TRANSLATE_NOOP("Analysis", "全て完了\n我が解析力の前に敵なし！");
inline constexpr const char *CHAIN_MSG_ASK_PHASE4 = KELMORA_TRANSLATE_NOOP(
    "Analysis", "フェーズ0～3では解析できませんでした(;_;)\nフェーズ4以降も試してみる？");
inline constexpr const char *CHAIN_MSG_NO_FOOTHOLD = KELMORA_TRANSLATE_NOOP(
    "Analysis", "あ、あのぉ……解析できませんでした\nだって、手がかりが全然ないんだもん(;_;)");
inline constexpr const char *CHAIN_MSG_NOTHING_MORE = KELMORA_TRANSLATE_NOOP(
    "Analysis", "あ、あのぉ……解析できませんでした\nもうこれ以上調べる術がありません(;_;)");
inline constexpr const char *CHAIN_MSG_STOPPED
    = KELMORA_TRANSLATE_NOOP("Analysis", "解析中止命令が下されました！");
inline constexpr const char *CHAIN_MSG_CONTRADICTION
    = KELMORA_TRANSLATE_NOOP("Analysis", "なんか、数字間違ってません？");
inline constexpr const char *CHAIN_MSG_UNKNOWN
    = KELMORA_TRANSLATE_NOOP("Analysis", "なんだか訳の分からない理由で\nわやになってしもた……");

struct ChainStep
{
    const char *message = nullptr; // null: no message box
    bool askYesNo = false; // the message is a question; nextPhase runs only on Yes
    int nextPhase = -1; // -1: the analysis ends here
};

// The step after `result` arrived while the window held `phase` (the phase it started, or 5
// once phase 4 has announced it).
ChainStep NextChainStep(SolverResult result, int phase);
