#include "tools/text_out_of_comment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/text_comments.h"

namespace viv {
namespace {

// Leading spaces, an empty first line and one inside, trailing spaces (which the comment forms
// drop), backquotes that lengthen the Markdown fence, and a line starting with a marker.
const std::vector<std::string> kPicture = {"", "  +--+  ", "  |``|", "", "# -- ; //", "x"};
const std::string kPictureText = "\n  +--+\n  |``|\n\n# -- ; //\nx";

// Every line of text indented, each ended by CR LF: a comment as it sits in a source file
// written on Windows.
std::string indentedWithCrLf(const std::string& text, const std::string& indent) {
    std::string out;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos;
         start = end + 1, end = text.find('\n', start)) {
        out += indent + text.substr(start, end - start) + "\r\n";
    }
    return out;
}

TEST(TextOutOfComment, EveryExportedFormPastedBackGivesThePicture) {
    for (const CommentStyle& style : kCommentStyles) {
        if (style.Form == CommentForm::None) continue;
        SCOPED_TRACE(std::string(style.Word));
        const CommentedText comment = PictureAsComment(kPicture, style.Form);
        ASSERT_FALSE(comment.Refusal.has_value());
        for (const std::string& indent : {std::string(), std::string("    "), std::string("\t")}) {
            const std::string copied =
                indent.empty() ? comment.Text : indentedWithCrLf(comment.Text, indent);
            SCOPED_TRACE(copied);
            const TextOutOfComment out = TextOutOfCommentOf("\n" + copied + "  \n");
            EXPECT_EQ(out.Form, style.Form);
            EXPECT_EQ(out.Text, kPictureText);
        }
    }
}

TEST(TextOutOfComment, FindsTheFormsWrittenByHandToo) {
    struct Case {
        const char* name;
        std::string text;
        CommentForm form;
        std::string picture;
    };
    const Case cases[] = {
        {"blank lines between the prefixed ones", "# a\n\n#   \n# b", CommentForm::Hash,
         "a\n\n\nb"},
        {"a language word after the fence", "````text\n```\n x\n`````", CommentForm::Markdown,
         "```\n x"},
        {"a fence's indentation taken off its lines", "  ```\n    a\n b\n  ```",
         CommentForm::Markdown, "  a\nb"},
        {"block comment indented", "\t/*\n\t * a\n\t *\n\t */", CommentForm::Block, "a\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TextOutOfComment out = TextOutOfCommentOf(c.text);
        EXPECT_EQ(out.Form, c.form);
        EXPECT_EQ(out.Text, c.picture);
    }
}

// Text that is no comment of these forms comes back as it is, to be pasted as Coller pastes.
TEST(TextOutOfComment, TextThatIsNoCommentComesBackUnchanged) {
    const std::string texts[] = {
        "+--+\n|  |\n+--+",
        "// a\nb",            // a line without the marker
        "// a\n# b",          // two markers
        "//a",                // the marker without its space
        "  // a\n// b",       // less indented than the first
        "/* a */",            // a block comment on one line
        "/*\n * a\n b\n */",  // a line between without " * "
        "/*\n * a",           // not closed
        "```\nabc",           // a fence not closed
        "````\nabc\n```",     // closed by a shorter fence
        "``\nabc\n``",        // too short to be a fence
        "```a`b\nabc\n```",   // a backquote in the language word
        "",
        "\n  \n",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const TextOutOfComment out = TextOutOfCommentOf(text);
        EXPECT_EQ(out.Form, CommentForm::None);
        EXPECT_EQ(out.Text, text);
    }
}

}  // namespace
}  // namespace viv
