#pragma once
// Text files as a user may write them by hand (LF or lone CR line ends, no
// line end after the last line, no-break spaces), with the bytes a window that reads
// such a file into its box and saves it unchanged must write: the program's
// CR LF ends, no line gained, every character kept. A file the program wrote
// itself keeps its bytes.
#include <QByteArray>

struct HandWrittenText {
    const char* name;
    QByteArray file;    // as found
    QByteArray saved;   // after an open and a save with nothing changed
    bool cut;           // no line end after the last line
};

inline const HandWrittenText kHandWrittenTexts[] = {
    {"WrittenByTheProgram", "Pay up by Friday\r\n\r\nWeek 3, \"Tom, Dick\"\r\n",
     "Pay up by Friday\r\n\r\nWeek 3, \"Tom, Dick\"\r\n", false},
    {"LfEnds", "Pay up by Friday\n\nWeek 3\n", "Pay up by Friday\r\n\r\nWeek 3\r\n", false},
    {"LfEndsWithABlankLastLine", "Pay up\n\n", "Pay up\r\n\r\n", false},
    {"NoLineEndAfterTheLastLine", "Pay up\nWeek 3", "Pay up\r\nWeek 3\r\n", true},
    {"NoBreakSpaces", "Entry $5\xa0each,\xa0\xa0no refunds\r\n", "Entry $5\xa0each,\xa0\xa0no refunds\r\n", false},
    {"NoBreakSpaceAndLfEnd", "\xa0indented\n", "\xa0indented\r\n", false},
    // Old Mac line ends: a lone CR.
    {"CrEnds", "Line one\rLine two\r", "Line one\r\nLine two\r\n", false},
    {"CrEndsWithABlankLastLine", "Pay up\r\r", "Pay up\r\n\r\n", false},
    {"CrEndsWithoutALineEndAfterTheLastLine", "Pay up\rWeek 3", "Pay up\r\nWeek 3\r\n", true},
};
