#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The UTF-8 text export written as a comment, ready to paste into a program's source or a
// document: one table of the forms serves Exporter's dialog, the command line and its help.
namespace viv {

enum class CommentForm { None, Slashes, Hash, Dashes, Semicolon, Block, Markdown };

struct CommentStyle {
    CommentForm Form;
    std::string_view Word;         // --comment's value; empty for None, the plain export
    std::string_view Label;        // the dialog's item, UTF-8
    std::string_view LinePrefix;   // before a line with text
    std::string_view EmptyPrefix;  // an empty line's whole text: no space left trailing
    std::string_view Opening;      // a line before the picture's; none when empty
    std::string_view Closing;      // a line after them; none when empty
};

// In the dialog's order, the plain export first.
inline constexpr std::array<CommentStyle, 7> kCommentStyles = {{
    {CommentForm::None, "", "Aucun", "", "", "", ""},
    {CommentForm::Slashes, "slashes", "// C, C++, Java, JavaScript", "// ", "//", "", ""},
    {CommentForm::Hash, "hash", "# Shell, Python, YAML", "# ", "#", "", ""},
    {CommentForm::Dashes, "dashes", "-- SQL, Lua, Haskell", "-- ", "--", "", ""},
    {CommentForm::Semicolon, "semicolon", "; Lisp, assembleur", "; ", ";", "", ""},
    {CommentForm::Block, "block", "/* */ Bloc C", " * ", " *", "/*", " */"},
    {CommentForm::Markdown, "markdown", "Bloc Markdown", "", "", "```", "```"},
}};

const CommentStyle& StyleOf(CommentForm form);

// The form --comment names by its word; nothing for any other word, the empty one included.
std::optional<CommentForm> CommentFormOfWord(std::string_view word);

// Text of lines each ended by "\n" as a comment: every line's trailing spaces removed, then
// the form's prefix before it, between the form's opening and closing lines. None gives the
// text back unchanged, trailing spaces and all.
std::string CommentedLines(std::string_view text, CommentForm form);

// The UTF-8 export's text (PictureAsText) as a comment of that form.
std::string PictureAsComment(const std::vector<std::string>& lines, CommentForm form);

}  // namespace viv
