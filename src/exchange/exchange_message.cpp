#include "exchange/exchange_message.h"

#include <iterator>

namespace {

// One text an id, in the order of the ids.
constexpr const char *ENGLISH[] = {
    "%1", // Text
    "not an image Kelmora can read (%1)", // ImageUnreadable
    "the image cannot be decoded (%1)", // ImageUndecodable
    "the image is %1 x %2 pixels", // ImageEmpty
    "an image of %1 x %2 pixels is too large", // ImageTooLarge
    "a grid of %1 x %2 cells is too large", // GridTooLarge
    "the image of %1 x %2 pixels does not divide into blocks of %3", // BlocksDoNotDivide
    "the block of cell (%1, %2) is not of one colour", // BlockNotUniform
    "the image has %1 colours; at most %2 are allowed (--max-colours); reduce them with --colours "
    "N", // TooManyColors
    "the image has more than %1 colours; at most %2 are allowed (--max-colours); reduce them with "
    "--colours N", // TooManyColorsToCount
    "the picture has %1 undecided cells; solve the puzzle or export it as a puzzle sheet", // PictureUndecided
    "the puzzle has no cells", // PuzzleEmpty
    "the grid has no cells (%1 x %2)", // GridEmpty
    "a size of %1 x %2 is over %3", // SizeOver
    "a grid of %1 x %2 cells is larger than %3 cells", // GridOverCells
    "more than %1 colours", // ColorsOver
    "the puzzle has neither clues nor a goal image", // NoCluesNoGoal
    "%1 column clue lines and %2 row clue lines for a grid of %3 x %4", // LineCountMismatch
    "row %1: a count of %2", // RowCount
    "column %1: a count of %2", // ColumnCount
    "row %1: a clue of an unknown colour", // RowClueColor
    "column %1: a clue of an unknown colour", // ColumnClueColor
    "row %1: the clues need %2 cells but the line has %3", // RowTooLong
    "column %1: the clues need %2 cells but the line has %3", // ColumnTooLong
    "the goal image has %1 cells, not %2", // GoalCellCount
    "the goal image has undecided cells", // GoalUndecided
    "the goal image has a cell of an unknown colour", // GoalUnknownColor
    "\"%1\" is not a %2", // NotAClue
    "a count of 0", // CountZero
    "a count of %1 is over %2", // CountOver
    "more clues than a line can hold", // TooManyClues
    "the document is a <%1>, not a <puzzleset>", // XmlRoot
    "the set holds no <puzzle>", // XmlNoPuzzle
    "puzzles of type \"%1\" are not supported", // XmlPuzzleType
    "a <color> without a name", // XmlColorNoName
    "colour \"%1\" is declared twice", // ColorNameTwice
    "colour \"%1\" has the value \"%2\", not 3 or 6 hex digits", // XmlColorValue
    "colour \"%1\" has a char of more than one character", // XmlColorChar
    "unknown background colour name \"%1\"", // XmlUnknownBackground
    "unknown colour name \"%1\"", // UnknownColorName
    "a clue in the background colour \"%1\"", // XmlClueInBackground
    "clues of type \"%1\" are not supported", // XmlCluesType
    "a second set of %1 clues", // XmlSecondClues
    "clues for columns or rows are missing", // XmlCluesMissing
    "more than %1 lines", // XmlTooManyLines
    "the count \"%1\" is not a number", // XmlCountNotNumber
    "goal image row %1 has %2 cells, not %3", // XmlGoalRowWidth
    "unexpected '%1' outside a goal image row", // XmlGoalUnexpected
    "the goal image has more than %1 cells", // XmlGoalTooLarge
    "the goal image ends inside a row", // XmlGoalEndsInRow
    "the goal image uses '%1', the char of no colour", // XmlGoalNoColorChar
    "a '[' in the goal image is never closed", // XmlGoalBracket
    "there is no puzzle %1; the set holds %2", // XmlNoSuchPuzzle
    "the file holds no XML element", // XmlNoElement
    "a start tag is malformed", // XmlBadStartTag
    "an end tag is malformed", // XmlBadEndTag
    "start and end tags do not match", // XmlTagMismatch
    "an attribute is malformed", // XmlBadAttribute
    "a comment is malformed", // XmlBadComment
    "a CDATA section is malformed", // XmlBadCdata
    "a declaration or processing instruction is malformed", // XmlBadDeclaration
    "the text between tags is malformed", // XmlBadText
    "the file cannot be read as XML", // XmlUnparsable
    "%1 \"%2\" is not a number", // NonNotNumber
    "\"%1\" is missing", // NonMissing
    "the file has neither \"rows\" and \"columns\" nor a \"goal\"", // NonNothing
    "\"%1\" comes before \"width\" and \"height\"", // NonBeforeSize
    "a colour line is not \"color C #RRGGBB\"", // NonColorLine
    "unknown colour \"%1\"", // UnknownColor
    "'0' stands for blank cells and cannot be a colour", // NonZeroColor
    "colour '%1' is declared twice", // ColorCharTwice
    "\"%1\" is followed by fewer than %2 lines", // NonFewerLines
    "the goal has more than %1 cells", // NonGoalTooLarge
    "the goal has %1 cells, not %2", // NonGoalCount
    "no line starts with ':', so the file holds no clues", // OlsakNoClues
    "triddlers are not supported", // OlsakTriddler
    "a section \"%1\" of an unknown kind", // OlsakSection
    "the colour section is never closed by a ':' line", // OlsakColorsOpen
    "the rows are never followed by a ':' line and the columns", // OlsakNoColumns
    "a colour line is not \"inchar:outchar colour\"", // OlsakColorLine
    "'%1' cannot name a colour", // OlsakCharNoColor
    "triangle colours (\"%1\") are not supported", // OlsakTriangle
    "a block without a colour, but no default colour '1' is declared", // OlsakNoDefault
    "unknown colour '%1'", // UnknownColorChar
    "%1 colours are more than the format's %2 colour characters", // TooManyForSymbols
    "the file is larger than %1 MiB", // FileTooLarge
    "%1: the extension names no known format", // UnknownExtension
    "%1 files cannot be read", // CannotRead
    "%1 files cannot be written", // CannotWrite
    "%1 is not a text format", // NotTextFormat
    "the puzzle is damaged and cannot be written", // PuzzleDamaged
    "%1 files have no answer sheet; use PNG, SVG or PDF", // NoAnswerSheet
    "the puzzle has more than one solution, so no answer sheet", // AnswerSeveral
    "the puzzle has no solution, so no answer sheet", // AnswerNone
    "the solution was not found in time, so no answer sheet", // AnswerTimedOut
    "the puzzle has more than one solution, so no web page", // PageSeveral
    "the puzzle has no solution, so no web page", // PageNone
    "the solution was not found in time, so no web page", // PageTimedOut
    "the picture of %1 x %2 pixels is too large: pictures of up to %3 megapixels can be "
    "imported", // PictureTooLarge
};
static_assert(std::size(ENGLISH) == static_cast<std::size_t>(MessageId::Count));

} // namespace

const char *EnglishTemplate(MessageId id)
{
    const auto index = static_cast<std::size_t>(id);
    return index < std::size(ENGLISH) ? ENGLISH[index] : "%1";
}

std::string FillTemplate(std::string_view text, const std::vector<std::string> &args)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const std::size_t k = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && k < args.size()) {
            out += args[k];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string EnglishText(const ExchangeMessage &message)
{
    return FillTemplate(EnglishTemplate(message.id), message.args);
}
