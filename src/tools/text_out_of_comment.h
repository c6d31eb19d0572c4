#pragma once

#include <string>
#include <string_view>

#include "tools/text_comments.h"

namespace viv {

// A picture exported as a comment (tools/text_comments.h), copied back from a program's source
// or a document: the comment's markers taken off, read from the same table of forms
// (kCommentStyles) that writes them, so that each form pasted back gives the picture.
//   line forms   every line not blank starts, after an indentation all share, with the same
//                prefix ("// ", "# ", "-- ", "; "), or is that marker alone ("//"): the prefix
//                goes; blank lines stay, empty
//   block        "/*" first, " */" last, every line between " * " or " *" alone (or blank),
//                each after the indentation of "/*"
//   markdown     a fence of three or more backquotes first (a language word after it
//                allowed), a fence at least as long last: the lines between, each with the
//                opening fence's indentation taken off (as much of it as the line has)
// Blank lines before and after the comment are left out, and so are the spaces and tabs that
// end a line, as the export leaves them out; a CR before an LF is a line break. Text none of these
// fits comes back unchanged, its form None.
struct TextOutOfComment {
    std::string Text;  // the lines joined by "\n", no final line break
    CommentForm Form = CommentForm::None;
};
TextOutOfComment TextOutOfCommentOf(std::string_view text);

}  // namespace viv
