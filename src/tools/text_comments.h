#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/translatable.h"
#include "tools/unicode_lines.h"

// The UTF-8 text export written as a comment, ready to paste into a program's source or a
// document: one table of the forms serves Exporter's dialog, the command line and its help, and
// Coller un commentaire, which reads the markers it writes to take them off again
// (tools/text_out_of_comment.h).
namespace viv {

enum class CommentForm { None, Slashes, Hash, Dashes, Semicolon, Block, Markdown };

struct CommentStyle {
    CommentForm Form;
    std::string_view Word;         // --comment's value; empty for None, the plain export
    std::string_view Label;        // the dialog's item, UTF-8, to translate in "TextComments"
    std::string_view LinePrefix;   // before a line with text
    std::string_view EmptyPrefix;  // an empty line's whole text: no space left trailing
    std::string_view Opening;      // a line before the picture's; none when empty
    std::string_view Closing;      // a line after them; none when empty
};

// In the dialog's order, the plain export first.
inline constexpr std::array<CommentStyle, 7> kCommentStyles = {{
    {CommentForm::None, "", QT_TRANSLATE_NOOP("TextComments", "Aucun"), "", "", "", ""},
    {CommentForm::Slashes, "slashes",
     QT_TRANSLATE_NOOP("TextComments", "// C, C++, Java, JavaScript"), "// ", "//", "", ""},
    {CommentForm::Hash, "hash", QT_TRANSLATE_NOOP("TextComments", "# Shell, Python, YAML"), "# ",
     "#", "", ""},
    {CommentForm::Dashes, "dashes", QT_TRANSLATE_NOOP("TextComments", "-- SQL, Lua, Haskell"),
     "-- ", "--", "", ""},
    {CommentForm::Semicolon, "semicolon", QT_TRANSLATE_NOOP("TextComments", "; Lisp, assembleur"),
     "; ", ";", "", ""},
    {CommentForm::Block, "block", QT_TRANSLATE_NOOP("TextComments", "/* */ Bloc C"), " * ", " *",
     "/*", " */"},
    {CommentForm::Markdown, "markdown", QT_TRANSLATE_NOOP("TextComments", "Bloc Markdown"), "", "",
     "```", "```"},
}};

const CommentStyle& StyleOf(CommentForm form);

// The form --comment names by its word; nothing for any other word, the empty one included.
std::optional<CommentForm> CommentFormOfWord(std::string_view word);

// Why a form cannot carry a line of the picture as it is, the comment around it left whole
// and the code after it untouched. Only where a language the form names would read the
// comment otherwise:
//   slashes    a line ending in "\" or in "??/" (the trigraph of "\" in ISO C up to C17 and
//              C++ up to C++14): C and C++ join the next line to it, so that the picture's last
//              line swallows the code after the comment, and another line the next one (which
//              GCC's -Wall warns of); a "\u000a" or "\u000d", which Java reads as a line break
//              before anything else, ending the comment
//   semicolon  a line ending in "\": NASM (and other assemblers) join the next line to it
//              before they take out comments
//   block      a "*/", which ends the comment
// A line that follows one ending in "\" starts with the prefix's space, so that a joined
// block comment never makes a "*/" and goes on to its end. hash (shell, Python and YAML end
// a comment at the line's end whatever it holds), dashes (SQL, Lua and Haskell likewise: the
// prefix's space keeps Lua's "--[[" and Haskell's "-->" out) and markdown (its fence is
// longer than any run of backquotes in the picture) carry every picture.
enum class CommentBreak {
    JoinsNextLine,  // the line's end joins the next line to the comment
    EndsComment,    // the line holds what ends the comment
};

struct CommentRefusal {
    size_t Line = 0;    // the first line at fault, counted from 1
    std::string Found;  // what the line holds at fault, as it is there: "\", "*/", "\u000A"...
    CommentBreak Break = CommentBreak::JoinsNextLine;
    CommentForm CarriedBy = CommentForm::Markdown;  // a form that carries the whole picture
};

// A picture as a comment, or why the form cannot carry it: then Text is empty, and nothing of
// it may be written.
struct CommentedText {
    std::string Text;
    std::optional<CommentRefusal> Refusal;
};

// Text of lines each ended by "\n" as a comment: every line's trailing spaces removed, then
// the form's prefix before it, between the form's opening and closing lines; refused as
// above. A Markdown fence is as long as the longest run of backquotes in the text plus one,
// at least three, so that no line of the picture can close it (CommonMark). None gives the
// text back unchanged, trailing spaces and all.
CommentedText CommentedLines(std::string_view text, CommentForm form);

// The UTF-8 export's text (PictureAsText, its lines in style) as a comment of that form. The
// line styles change only "- | + < > ^ v", none of which a refusal looks at: the refusal is
// the same in every style.
CommentedText PictureAsComment(const std::vector<std::string>& lines, CommentForm form,
                               LineStyle style = LineStyle::Ascii);

// PictureAsComment's refusal alone, without making the comment: for a question before the
// export (none for the forms that carry every picture, at no cost).
std::optional<CommentRefusal> CommentRefusalOf(const std::vector<std::string>& lines,
                                               CommentForm form);

}  // namespace viv
