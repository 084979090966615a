// A message for the user as an id with its arguments, so that the window can show it in the
// user's language while the command-line tool prints the English text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class MessageId {
    Text, // %1 is the whole message, already in words (system errors)
    ImageUnreadable,
    ImageUndecodable,
    ImageEmpty,
    ImageTooLarge,
    GridTooLarge,
    BlocksDoNotDivide,
    BlockNotUniform,
    TooManyColors,
    TooManyColorsToCount,
    PictureUndecided,
    PuzzleEmpty,
    GridEmpty,
    SizeOver,
    GridOverCells,
    ColorsOver,
    NoCluesNoGoal,
    LineCountMismatch,
    RowCount,
    ColumnCount,
    RowClueColor,
    ColumnClueColor,
    RowTooLong,
    ColumnTooLong,
    GoalCellCount,
    GoalUndecided,
    GoalUnknownColor,
    NotAClue,
    CountZero,
    CountOver,
    TooManyClues,
    XmlRoot,
    XmlNoPuzzle,
    XmlPuzzleType,
    XmlColorNoName,
    ColorNameTwice,
    XmlColorValue,
    XmlColorChar,
    XmlUnknownBackground,
    UnknownColorName,
    XmlClueInBackground,
    XmlCluesType,
    XmlSecondClues,
    XmlCluesMissing,
    XmlTooManyLines,
    XmlCountNotNumber,
    XmlGoalRowWidth,
    XmlGoalUnexpected,
    XmlGoalTooLarge,
    XmlGoalEndsInRow,
    XmlGoalNoColorChar,
    XmlGoalBracket,
    XmlNoSuchPuzzle,
    // Why the XML parser stopped.
    XmlNoElement,
    XmlBadStartTag,
    XmlBadEndTag,
    XmlTagMismatch,
    XmlBadAttribute,
    XmlBadComment,
    XmlBadCdata,
    XmlBadDeclaration,
    XmlBadText,
    XmlUnparsable,
    NonNotNumber,
    NonMissing,
    NonNothing,
    NonBeforeSize,
    NonColorLine,
    UnknownColor,
    NonZeroColor,
    ColorCharTwice,
    NonFewerLines,
    NonGoalTooLarge,
    NonGoalCount,
    OlsakNoClues,
    OlsakTriddler,
    OlsakSection,
    OlsakColorsOpen,
    OlsakNoColumns,
    OlsakColorLine,
    OlsakCharNoColor,
    OlsakTriangle,
    OlsakNoDefault,
    UnknownColorChar,
    TooManyForSymbols,
    FileTooLarge,
    UnknownExtension,
    CannotRead,
    CannotWrite,
    NotTextFormat,
    PuzzleDamaged,
    NoAnswerSheet,
    AnswerSeveral,
    AnswerNone,
    AnswerTimedOut,
    PageSeveral,
    PageNone,
    PageTimedOut,
    PictureTooLarge,
    Count, // not a message: the number of ids
};

struct ExchangeMessage
{
    MessageId id = MessageId::Text;
    std::vector<std::string> args;
};

// The English text of the id, "%1" to "%9" standing for the arguments.
const char *EnglishTemplate(MessageId id);
// Puts the arguments in place of "%1" to "%9"; a number without an argument stays as it is.
std::string FillTemplate(std::string_view text, const std::vector<std::string> &args);
std::string EnglishText(const ExchangeMessage &message);
