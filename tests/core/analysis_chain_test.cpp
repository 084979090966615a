#include <gtest/gtest.h>

#include <string>

#include "solver/analysis_chain.h"

namespace {

TEST(AnalysisChain, MessageAndNextPhaseForEachResult)
{
    struct Case
    {
        int result;
        int phase;
        const char *message; // null: none
        bool ask;
        int next;
    };
    const Case cases[] = {
        { SOLVE_ALREADY_COMPLETE, 1, "もう完成しとるやんか！", false, -1 },
        { SOLVE_ALREADY_COMPLETE, 5, "もう完成しとるやんか！", false, -1 },
        { SOLVE_COMPLETED, 2, "全て完了\n我が解析力の前に敵なし！", false, -1 },
        { SOLVE_COMPLETED, 5, "全て完了\n我が解析力の前に敵なし！", false, -1 },
        { SOLVE_NO_PROGRESS, 0, nullptr, false, 1 },
        { SOLVE_PROGRESS, 1, nullptr, false, 2 },
        { SOLVE_NO_PROGRESS, 2, nullptr, false, 3 },
        { SOLVE_PROGRESS, 3,
            "フェーズ0～3では解析できませんでした(;_;)\nフェーズ4以降も試してみる？", true, 4 },
        { SOLVE_NO_PROGRESS, 3,
            "フェーズ0～3では解析できませんでした(;_;)\nフェーズ4以降も試してみる？", true, 4 },
        { SOLVE_NO_PROGRESS, 4,
            "あ、あのぉ……解析できませんでした\nだって、手がかりが全然ないんだもん(;_;)", false,
            -1 },
        { SOLVE_NO_PROGRESS, 5,
            "あ、あのぉ……解析できませんでした\nだって、手がかりが全然ないんだもん(;_;)", false,
            -1 },
        { SOLVE_PROGRESS, 5,
            "あ、あのぉ……解析できませんでした\nもうこれ以上調べる術がありません(;_;)", false, -1 },
        { SOLVE_PROGRESS, -1, nullptr, false, -1 },
        { SOLVE_STOPPED, 2, "解析中止命令が下されました！", false, -1 },
        { SOLVE_CONTRADICTION, 0, "なんか、数字間違ってません？", false, -1 },
        { SOLVE_CONTRADICTION, 5, "なんか、数字間違ってません？", false, -1 },
        { 0, 0, "なんだか訳の分からない理由で\nわやになってしもた……", false, -1 },
        { 7, 2, "なんだか訳の分からない理由で\nわやになってしもた……", false, -1 },
    };
    for (const Case &c : cases) {
        const ChainStep step = NextChainStep(c.result, c.phase);
        const std::string where = std::to_string(c.result) + " after " + std::to_string(c.phase);
        if (c.message)
            EXPECT_STREQ(step.message, c.message) << where;
        else
            EXPECT_EQ(step.message, nullptr) << where;
        EXPECT_EQ(step.askYesNo, c.ask) << where;
        EXPECT_EQ(step.nextPhase, c.next) << where;
    }
}

} // namespace
