#include "tools/text_comments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/picture_formats.h"

namespace viv {
namespace {

// A frame with trailing spaces; an empty line inside; é, € and an undefined byte (a box in
// UTF-8); a line of spaces only; a tab at a line's end (shown as a space); two trailing empty
// lines, which the export leaves out.
const std::vector<std::string> kPicture = {"  +--+  ", "", "|\xE9\x80\x81|   ", "   ", "x\t",
                                           "",         ""};
// The same lines as the UTF-8 export shows them, trailing spaces gone.
const std::string kAccents = "|\xC3\xA9\xE2\x82\xAC\xE2\x96\xAF|";

TEST(PictureAsComment, PrefixesEveryLineAndLeavesEmptyOnesWithTheMarkerAlone) {
    struct Case {
        CommentForm form;
        std::string text;
    };
    const Case cases[] = {
        {CommentForm::Slashes, "//   +--+\n//\n// " + kAccents + "\n//\n// x\n"},
        {CommentForm::Hash, "#   +--+\n#\n# " + kAccents + "\n#\n# x\n"},
        {CommentForm::Dashes, "--   +--+\n--\n-- " + kAccents + "\n--\n-- x\n"},
        {CommentForm::Semicolon, ";   +--+\n;\n; " + kAccents + "\n;\n; x\n"},
        {CommentForm::Block, "/*\n *   +--+\n *\n * " + kAccents + "\n *\n * x\n */\n"},
        {CommentForm::Markdown, "```\n  +--+\n\n" + kAccents + "\n\nx\n```\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(StyleOf(c.form).Word));
        EXPECT_EQ(PictureAsComment(kPicture, c.form), c.text);
    }
}

TEST(PictureAsComment, NoneIsThePlainUtf8ExportTrailingSpacesAndAll) {
    const std::string plain = PictureAsText(kPicture);
    EXPECT_EQ(plain, "  +--+  \n\n" + kAccents + "   \n   \nx \n");
    EXPECT_EQ(PictureAsComment(kPicture, CommentForm::None), plain);
}

// An empty picture exports as one empty line: its comment is the empty line's marker.
TEST(PictureAsComment, AnEmptyPictureIsOneEmptyCommentLine) {
    EXPECT_EQ(PictureAsComment({"", ""}, CommentForm::Hash), "#\n");
    EXPECT_EQ(PictureAsComment({""}, CommentForm::Block), "/*\n *\n */\n");
    EXPECT_EQ(PictureAsComment({}, CommentForm::Markdown), "```\n\n```\n");
}

TEST(CommentFormOfWord, KnowsTheSixWordsExactly) {
    EXPECT_EQ(CommentFormOfWord("slashes"), CommentForm::Slashes);
    EXPECT_EQ(CommentFormOfWord("hash"), CommentForm::Hash);
    EXPECT_EQ(CommentFormOfWord("dashes"), CommentForm::Dashes);
    EXPECT_EQ(CommentFormOfWord("semicolon"), CommentForm::Semicolon);
    EXPECT_EQ(CommentFormOfWord("block"), CommentForm::Block);
    EXPECT_EQ(CommentFormOfWord("markdown"), CommentForm::Markdown);
    for (const char* word : {"", "Hash", "hash ", "aucun", "none", "//", "c"}) {
        SCOPED_TRACE(word);
        EXPECT_EQ(CommentFormOfWord(word), std::nullopt);
    }
}

}  // namespace
}  // namespace viv
