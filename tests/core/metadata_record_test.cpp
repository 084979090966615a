// The credits record of ".kmr" files: written only when there are credits, read back whole,
// passed over by readers that do not know it, and refused cleanly when damaged.
#include "model/metadata_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/edit_rules.h"
#include "model/puzzle_file.h"
#include "record_stream_builder.h"
#include "shared_puzzle_files.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Binary mode keeps line-end bytes as they are, and the stream buffer iterators do not skip white
// space, so the result can be compared byte for byte. A file that cannot be opened gives an empty
// vector.
Bytes ReadBytes(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The texts are chosen to strain the round trip: characters of two and three bytes, a line break
// in the notes, and an empty colour name between two given ones, which must keep "rose red" at
// index 2.
PuzzleMetadata FullCredits()
{
    PuzzleMetadata m;
    m.title = "Rosa – 薔薇";
    m.author = "Jana Nováková";
    m.copyright = "CC BY 4.0";
    m.notes = "Line one\nline two: «quoted»";
    m.colorNames = { "ink", "", "rose red" };
    return m;
}

// The 2 x 1 puzzle of the file tests, with three colours so that names can be given.
Puzzle SmallPuzzle()
{
    Puzzle p;
    MakeEmptyPuzzle(p, 2, 1);
    p.colors = { MakeColorRef(0, 0, 0), MakeColorRef(255, 255, 255), MakeColorRef(200, 0, 0) };
    p.lines[0] = { Clue { 1, 2 } };
    p.lines[2] = { Clue { 1, 2 } };
    return p;
}

// The small puzzle's records up to (not including) the end record.
RecordStreamBuilder SmallRecords()
{
    // The same puzzle as SmallPuzzle, record by record: the grid, the lines with both columns
    // before the row, then the colours. Red is the low byte of a colour value, so 200 stands for
    // MakeColorRef(200, 0, 0).
    return RecordStreamBuilder()
        .Grid(2, 1, { CELL_UNDECIDED, CELL_UNDECIDED })
        .Line({ { 1, 2 } })
        .Line({})
        .Line({ { 1, 2 } })
        .Color(0)
        .Color(0xFFFFFF)
        .Color(200);
}

// Appends one field of a credits record: a 16-bit kind, a 32-bit length and the text without a
// terminator. The length counts bytes, not characters, so "Author" is stored with length 6. The
// builder passed in is changed and returned.
RecordStreamBuilder &Field(RecordStreamBuilder &b, std::uint16_t kind, const std::string &text)
{
    b.U16(kind).U32(static_cast<std::uint32_t>(text.size()));
    for (const char c : text)
        b.Fill(1, static_cast<std::uint8_t>(c));
    return b;
}

TEST(MetadataRecord, PuzzlesWithoutCreditsAreWrittenAsBefore)
{
    int files = 0;
    for (const auto &entry : std::filesystem::directory_iterator(KELMORA_PUZZLES_DIR)) {
        if (entry.path().extension() != ".kmr")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        const Bytes original = ReadBytes(entry.path());
        Puzzle p;
        ASSERT_EQ(LoadPuzzle(original.data(), original.size(), p), LoadError::None);
        EXPECT_TRUE(p.metadata.IsEmpty());
        EXPECT_EQ(StorePuzzle(p), original);
        // Names made empty again leave no record behind either.
        p.metadata.colorNames = { "", "" };
        EXPECT_EQ(StorePuzzle(p), original);
        ++files;
    }
    // Without a minimum count the test would pass even if the loop found no puzzle files at all.
    EXPECT_GE(files, 10);
}

TEST(MetadataRecord, EveryFieldComesBack)
{
    Puzzle p = SmallPuzzle();
    p.metadata = FullCredits();
    const Bytes stored = StorePuzzle(p);
    Puzzle back;
    ASSERT_EQ(LoadPuzzle(stored.data(), stored.size(), back), LoadError::None);
    EXPECT_EQ(back, p);
    EXPECT_EQ(back.metadata.ColorName(2), "rose red");
    // Index 7 lies beyond the three names, and asking for it must give an empty name.
    EXPECT_EQ(back.metadata.ColorName(7), "");
}

TEST(MetadataRecord, ComesLastAndCanBeCutOutWithoutChangingTheRest)
{
    const Puzzle plain = SmallPuzzle();
    Puzzle credited = plain;
    credited.metadata = FullCredits();
    const Bytes without = StorePuzzle(plain);
    const Bytes with = StorePuzzle(credited);
    // Everything before the end record is the same; the record sits just before the end.
    ASSERT_GT(with.size(), without.size());
    // The end record is a bare header, so the file without credits minus one header size gives the
    // offset where its end record starts. In the file with credits, the credits record begins at
    // that same offset.
    const std::size_t recordAt = without.size() - ChunkArchive::kHeaderSize;
    EXPECT_TRUE(std::equal(without.begin(), without.begin() + recordAt, with.begin()));
    // The tag is expected with its low byte first and zero in the byte after it.
    EXPECT_EQ(with[recordAt], TAG_METADATA);
    EXPECT_EQ(with[recordAt + 1], 0);

    Bytes cut = with;
    // Removes everything from the credits record up to the end record, whose header stays as the
    // last bytes. No other byte may depend on the credits, or the result would differ from the
    // file written without them.
    cut.erase(cut.begin() + recordAt, cut.end() - ChunkArchive::kHeaderSize);
    EXPECT_EQ(cut, without);
    Puzzle read;
    ASSERT_EQ(LoadPuzzle(cut.data(), cut.size(), read), LoadError::None);
    EXPECT_EQ(read, plain);
}

TEST(MetadataRecord, IsReadWhereverItStandsAndPassesOverUnknownFields)
{
    // Kind 9 is the unknown field and must be skipped by its length. Kind 2 is the author, and
    // each kind 5 adds the next colour name, so the empty one must still take index 0 for "second"
    // to land at index 1.
    RecordStreamBuilder credits;
    Field(credits, 9, "a field of a later version");
    Field(credits, 2, "Author");
    Field(credits, 5, "");
    Field(credits, 5, "second");
    const Bytes payload = credits.Bytes();

    // The credits go ahead of the grid and colour records, so the names arrive before any colour
    // has been read.
    RecordStreamBuilder first;
    first.Header(TAG_METADATA, static_cast<std::uint32_t>(payload.size()));
    Bytes stream = first.Bytes();
    stream.insert(stream.end(), payload.begin(), payload.end());
    const Bytes rest = SmallRecords().End().Bytes();
    stream.insert(stream.end(), rest.begin(), rest.end());

    Puzzle read;
    ASSERT_EQ(LoadPuzzle(stream.data(), stream.size(), read), LoadError::None);
    EXPECT_EQ(read.metadata.author, "Author");
    EXPECT_EQ(read.metadata.colorNames, (std::vector<std::string> { "", "second" }));
    EXPECT_TRUE(read.metadata.title.empty());
}

TEST(MetadataRecord, DamagedRecordsAreCleanErrors)
{
    struct Case
    {
        const char *name;
        Bytes payload;
        std::uint32_t lengthField; // 0: the payload's size
        LoadError expected;
    };
    const auto payload = [](std::initializer_list<std::pair<std::uint16_t, std::string>> fields) {
        RecordStreamBuilder b;
        for (const auto &[kind, text] : fields)
            Field(b, kind, text);
        return b.Bytes();
    };
    // The kind is whole, but only one of the four length bytes follows; a field header needs six
    // bytes.
    const Bytes truncatedHeader = { 0x01, 0x00, 0x05 };
    // The field claims 50 bytes of text and only 10 follow.
    const Bytes pastEnd = RecordStreamBuilder().U16(1).U32(50).Fill(10).Bytes();
    // Added to a 32-bit offset of 16, this length would wrap round to 0, so a bounds check made by
    // such an addition would let it through.
    const Bytes hugeField = RecordStreamBuilder().U16(4).U32(0xFFFFFFF0u).Bytes();
    // The text limits are exceeded by a single byte. In the UTF-8 cases, C3 lacks its continuation
    // byte, ED A0 80 encodes the surrogate U+D800, and C0 AF spells "/" in two bytes. Four names
    // against three colours are well-formed data, hence Rejected. A length above the record limit
    // fails as such although no data follows, while 4000 is within the limit and runs out of data
    // after 7 bytes.
    const Case cases[] = {
        { "field header cut short", truncatedHeader, 0, LoadError::GeneralFailure },
        { "field runs past its record", pastEnd, 0, LoadError::GeneralFailure },
        { "field length near 4 GiB", hugeField, 0, LoadError::GeneralFailure },
        { "title over its limit", payload({ { 1, std::string(METADATA_LINE_MAX + 1, 'x') } }), 0,
            LoadError::GeneralFailure },
        { "colour name over its limit",
            payload({ { 5, std::string(METADATA_COLOR_NAME_MAX + 1, 'x') } }), 0,
            LoadError::GeneralFailure },
        { "invalid UTF-8", payload({ { 2, "ab\xC3(" } }), 0, LoadError::GeneralFailure },
        { "UTF-8 surrogate", payload({ { 3, "\xED\xA0\x80" } }), 0, LoadError::GeneralFailure },
        { "overlong UTF-8", payload({ { 1, "\xC0\xAF" } }), 0, LoadError::GeneralFailure },
        { "more names than colours", payload({ { 5, "a" }, { 5, "b" }, { 5, "c" }, { 5, "d" } }), 0,
            LoadError::Rejected },
        { "record length beyond the limit", {}, METADATA_RECORD_MAX + 1,
            LoadError::GeneralFailure },
        { "record length beyond the data", payload({ { 1, "t" } }), 4000, LoadError::EndOfData },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordStreamBuilder b = SmallRecords();
        b.Header(TAG_METADATA,
            c.lengthField ? c.lengthField : static_cast<std::uint32_t>(c.payload.size()));
        Bytes stream = b.Bytes();
        stream.insert(stream.end(), c.payload.begin(), c.payload.end());
        // With a false length the stream stops after the payload; the other cases get a proper end
        // record, so that the payload is their one defect.
        if (c.lengthField == 0) {
            const Bytes end = RecordStreamBuilder().End().Bytes();
            stream.insert(stream.end(), end.begin(), end.end());
        }
        Puzzle target = SmallPuzzle();
        EXPECT_EQ(LoadPuzzle(stream.data(), stream.size(), target), c.expected);
        EXPECT_EQ(target, SmallPuzzle()) << "a failed load leaves the target alone";
    }
}

TEST(MetadataRecord, ColourNamesFollowTheirColours)
{
    Puzzle p = SmallPuzzle();
    p.metadata.colorNames = { "black", "white", "red" };
    // Deleting colour 1 must take "white" with it and move "red" from index 2 to 1; reverting must
    // put the name back in its old place.
    const ColorOpsOutcome outcome = ReplayColorOps(p, { ColorOp { COLOR_OP_DELETE, 1, 0 } }, 0);
    Puzzle edited = p;
    ApplyChange(edited, outcome.change);
    EXPECT_EQ(edited.metadata.colorNames, (std::vector<std::string> { "black", "red" }));
    RevertChange(edited, outcome.change);
    EXPECT_EQ(edited, p);
}

TEST(MetadataText, CleaningKeepsWholeCharactersWithinTheLimit)
{
    struct Case
    {
        const char *name;
        std::string text;
        std::size_t limit;
        std::string expected;
    };
    // The limit counts bytes. The "a" and the three-byte character after it make 4 bytes, so a
    // limit of 3 leaves just "a", whereas a four-byte character fits a limit of 4 exactly. FF
    // never occurs in UTF-8, and the final C3 has no continuation byte. The literal is split
    // because "\xFFb" would be read as one longer escape.
    const Case cases[] = {
        { "plain", "Rose", 10, "Rose" },
        { "cut at the limit", "abcdef", 3, "abc" },
        { "never inside a character", "a\xE8\x96\x94", 3, "a" },
        { "invalid bytes dropped",
            "a\xFF"
            "b\xC3",
            10, "ab" },
        { "four-byte characters kept", "\xF0\x9F\x8C\xB9", 4, "\xF0\x9F\x8C\xB9" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CleanText(c.text, c.limit), c.expected);
        EXPECT_TRUE(IsValidUtf8(CleanText(c.text, c.limit)));
    }
}

} // namespace
