// The imaging helper's requests and answers: every field there and back, and damaged streams
// refused.
#include "exchange/imaging_wire.h"

#include <gtest/gtest.h>

#include "model/puzzle_file.h"

namespace {

// A 3 x 2 puzzle of two named colours with credits, clues and every kind of cell.
ExchangePuzzle CreditedPuzzle()
{
    ExchangePuzzle e;
    Puzzle &p = e.puzzle;
    MakeEmptyPuzzle(p, 3, 2);
    p.colors = { MakeColorRef(0, 0, 0), MakeColorRef(250, 120, 10) };
    p.cells = { 0, 1, CELL_BLANK, CELL_UNDECIDED, 1, 0 };
    p.lines[0] = { { 1, 0 } };
    p.lines[4] = { { 1, 0 }, { 1, 1 } };
    p.metadata = { "ばら", "Ann Author", "CC BY 4.0", "two lines\nof notes", { "黒", "orange" } };
    return e;
}

TEST(ImagingWire, RequestsKeepEveryField)
{
    ImageReadOptions read;
    read.block = 3;
    read.width = 40;
    read.height = 30;
    read.colors = 5;
    read.snap = true;
    read.maxColors = 9;
    read.cleanUp = 7;
    read.background = { BackgroundKind::Threshold, MakeColorRef(1, 2, 3), 61 };
    const std::vector<std::uint8_t> picture = { 0x89, 'P', 'N', 'G', 0, 255 };
    ImagingRequest got;
    ASSERT_TRUE(DecodeImagingRequest(EncodeReadRequest(picture, read), got));
    EXPECT_EQ(got.task, ImagingTask::Read);
    EXPECT_EQ(got.picture, picture);
    EXPECT_EQ(got.readOptions.block, 3);
    EXPECT_EQ(got.readOptions.width, 40);
    EXPECT_EQ(got.readOptions.height, 30);
    EXPECT_EQ(got.readOptions.colors, 5);
    EXPECT_TRUE(got.readOptions.snap);
    EXPECT_EQ(got.readOptions.maxColors, 9);
    EXPECT_EQ(got.readOptions.cleanUp, 7);
    EXPECT_EQ(got.readOptions.background.kind, BackgroundKind::Threshold);
    EXPECT_EQ(got.readOptions.background.color, MakeColorRef(1, 2, 3));
    EXPECT_EQ(got.readOptions.background.lightness, 61);

    const ExchangePuzzle puzzle = CreditedPuzzle();
    ImagingRequest write;
    ASSERT_TRUE(DecodeImagingRequest(
        EncodeWriteRequest(FileFormat::Pdf, puzzle, { true, 4, true, "解答" }), write));
    EXPECT_EQ(write.task, ImagingTask::Write);
    EXPECT_EQ(write.format, FileFormat::Pdf);
    EXPECT_TRUE(write.writeOptions.picture);
    EXPECT_EQ(write.writeOptions.block, 4);
    EXPECT_TRUE(write.writeOptions.solution);
    EXPECT_EQ(write.writeOptions.answerLabel, "解答");
    EXPECT_EQ(write.puzzle.puzzle, puzzle.puzzle);
}

TEST(ImagingWire, AnswersKeepEveryField)
{
    ImagingAnswer read;
    read.ok = true;
    read.puzzle = CreditedPuzzle();
    ImagingAnswer got;
    ASSERT_TRUE(
        DecodeImagingAnswer(EncodeImagingAnswer(ImagingTask::Read, read), ImagingTask::Read, got));
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.puzzle.puzzle, read.puzzle.puzzle);

    ImagingAnswer written;
    written.ok = true;
    written.bytes = { '%', 'P', 'D', 'F', 0 };
    ASSERT_TRUE(DecodeImagingAnswer(
        EncodeImagingAnswer(ImagingTask::Write, written), ImagingTask::Write, got));
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.bytes, written.bytes);

    ImagingAnswer failed;
    failed.error = { MessageId::TooManyColors, { "255", "", "32" } };
    ASSERT_TRUE(DecodeImagingAnswer(
        EncodeImagingAnswer(ImagingTask::Read, failed), ImagingTask::Read, got));
    EXPECT_FALSE(got.ok);
    EXPECT_EQ(got.error.id, MessageId::TooManyColors);
    EXPECT_EQ(got.error.args, failed.error.args);
}

TEST(ImagingWire, DamagedStreamsAreRefused)
{
    ImagingAnswer read;
    read.ok = true;
    read.puzzle = CreditedPuzzle();
    const std::vector<std::uint8_t> whole = EncodeImagingAnswer(ImagingTask::Read, read);
    ImagingAnswer got;
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + size);
        EXPECT_FALSE(DecodeImagingAnswer(cut, ImagingTask::Read, got)) << size << " bytes";
    }
    std::vector<std::uint8_t> longer = whole;
    longer.push_back(0);
    EXPECT_FALSE(DecodeImagingAnswer(longer, ImagingTask::Read, got)) << "a byte left over";
    std::vector<std::uint8_t> otherVersion = whole;
    otherVersion[4] ^= 1;
    EXPECT_FALSE(DecodeImagingAnswer(otherVersion, ImagingTask::Read, got));

    // A puzzle whose cell names a colour it does not have breaks the model's invariants.
    ImagingAnswer broken = read;
    broken.puzzle.puzzle.cells[0] = 5;
    EXPECT_FALSE(DecodeImagingAnswer(
        EncodeImagingAnswer(ImagingTask::Read, broken), ImagingTask::Read, got));
    ImagingAnswer unknownMessage;
    unknownMessage.error.id = MessageId::Count;
    EXPECT_FALSE(DecodeImagingAnswer(
        EncodeImagingAnswer(ImagingTask::Write, unknownMessage), ImagingTask::Write, got));

    ImagingRequest request;
    EXPECT_FALSE(
        DecodeImagingRequest(EncodeWriteRequest(FileFormat::Svg, read.puzzle, {}), request))
        << "SVG is not the helper's to write";
    EXPECT_TRUE(got.puzzle.puzzle.IsEmpty()) << "a refused answer leaves the result untouched";
}

} // namespace
