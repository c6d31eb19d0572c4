#include "tools/text_comments.h"

#include <gtest/gtest.h>

#include <optional>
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
        const CommentedText commented = PictureAsComment(kPicture, c.form);
        EXPECT_EQ(commented.Refusal, std::nullopt);
        EXPECT_EQ(commented.Text, c.text);
    }
}

TEST(PictureAsComment, NoneIsThePlainUtf8ExportTrailingSpacesAndAll) {
    const std::string plain = PictureAsText(kPicture);
    EXPECT_EQ(plain, "  +--+  \n\n" + kAccents + "   \n   \nx \n");
    EXPECT_EQ(PictureAsComment(kPicture, CommentForm::None).Text, plain);
}

// An empty picture exports as one empty line: its comment is the empty line's marker.
TEST(PictureAsComment, AnEmptyPictureIsOneEmptyCommentLine) {
    EXPECT_EQ(PictureAsComment({"", ""}, CommentForm::Hash).Text, "#\n");
    EXPECT_EQ(PictureAsComment({""}, CommentForm::Block).Text, "/*\n *\n */\n");
    EXPECT_EQ(PictureAsComment({}, CommentForm::Markdown).Text, "```\n\n```\n");
}

// Every form carries the lines in a style as the UTF-8 export writes them, each line's
// trailing spaces gone; a form's own marks ("--", "*") are never taken for lines.
TEST(PictureAsComment, CarriesTheLinesInTheirStyle) {
    const std::vector<std::string> box = {"+--+ ", "|  |->", "+--+", ""};
    struct Case {
        CommentForm form;
        std::string text;
    };
    const std::string single = "┌──┐\n│  │─▶\n└──┘\n";
    const Case cases[] = {
        {CommentForm::None, "┌──┐ \n│  │─▶\n└──┘\n"},
        {CommentForm::Slashes, "// ┌──┐\n// │  │─▶\n// └──┘\n"},
        {CommentForm::Hash, "# ┌──┐\n# │  │─▶\n# └──┘\n"},
        {CommentForm::Dashes, "-- ┌──┐\n-- │  │─▶\n-- └──┘\n"},
        {CommentForm::Semicolon, "; ┌──┐\n; │  │─▶\n; └──┘\n"},
        {CommentForm::Block, "/*\n * ┌──┐\n * │  │─▶\n * └──┘\n */\n"},
        {CommentForm::Markdown, "```\n" + single + "```\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(StyleOf(c.form).Word));
        const CommentedText commented = PictureAsComment(box, c.form, LineStyle::Single);
        EXPECT_EQ(commented.Refusal, std::nullopt);
        EXPECT_EQ(commented.Text, c.text);
    }
    EXPECT_EQ(PictureAsComment(box, CommentForm::Hash, LineStyle::Heavy).Text,
              "# ┏━━┓\n# ┃  ┃━▶\n# ┗━━┛\n");
}

// What a refusal says, in one string, so that a failing case shows all of it.
std::string describe(const std::optional<CommentRefusal>& refusal) {
    if (!refusal) return "carried";
    return "line " + std::to_string(refusal->Line) + " " +
           (refusal->Break == CommentBreak::JoinsNextLine ? "joins the next line with "
                                                          : "ends the comment with ") +
           refusal->Found + ", carried by " + std::string(StyleOf(refusal->CarriedBy).Word);
}

// Each form refuses exactly the lines that a language it names would read otherwise (see
// text_comments.h): the first such line, what it holds, and a form that carries the picture.
TEST(CommentedLines, RefusesTheLinesThatWouldSwallowTheCodeAfterOrEndTheCommentEarly) {
    struct Case {
        const char* name;
        CommentForm form;
        std::string text;
        std::string expected;  // describe()'s text
    };
    // Every line of it harmless to hash, dashes and markdown, each a fault to some other form.
    const std::string everything = "a\\\n*/\n?\?/\n\\u000a\n/*\n```\n--[[\n";
    const Case cases[] = {
        {"a backslash at the end", CommentForm::Slashes, "a\\\n",
         "line 1 joins the next line with \\, carried by block"},
        {"on a later line", CommentForm::Slashes, "ok\n\n x \\\nz\n",
         "line 3 joins the next line with \\, carried by block"},
        {"spaces after it are trimmed first", CommentForm::Slashes, "  \\   \n",
         "line 1 joins the next line with \\, carried by block"},
        {"the trigraph of a backslash", CommentForm::Slashes, "a?\?/\n",
         "line 1 joins the next line with ?\?/, carried by block"},
        {"a Java line break", CommentForm::Slashes, "x \\u000a y\n",
         "line 1 ends the comment with \\u000a, carried by block"},
        {"a Java carriage return, several u, capitals", CommentForm::Slashes, "\\uuu000D\n",
         "line 1 ends the comment with \\uuu000D, carried by block"},
        {"a Java escape after an escaped backslash", CommentForm::Slashes, "\\\\\\u000a\n",
         "line 1 ends the comment with \\u000a, carried by block"},
        {"neither form of C carries it", CommentForm::Slashes, "*/\n\\\n",
         "line 2 joins the next line with \\, carried by markdown"},
        {"backslashes inside a line", CommentForm::Slashes, "a\\b \\ c\n\\\\ \\.\n", "carried"},
        {"a backslash with text after it", CommentForm::Slashes, "\\ x\n", "carried"},
        {"question marks without the slash", CommentForm::Slashes, "??\n?/\n?\?/x\n", "carried"},
        {"an escaped backslash before u000a", CommentForm::Slashes, "\\\\u000a\n", "carried"},
        {"escapes of other characters", CommentForm::Slashes, "\\u000b \\u00a \\u000g \\u002a/\n",
         "carried"},
        {"a block's marks", CommentForm::Slashes, "*/ /* //\n", "carried"},
        {"a comment's end", CommentForm::Block, "a */ b\n",
         "line 1 ends the comment with */, carried by slashes"},
        {"on a later line", CommentForm::Block, "x\n\n*/\n",
         "line 3 ends the comment with */, carried by slashes"},
        {"neither form of C carries it", CommentForm::Block, "a\n*/\nz\\\n",
         "line 2 ends the comment with */, carried by markdown"},
        {"what a block carries", CommentForm::Block, "a\\\n?\?/\n/* x\n* /\n*\n/\n\\u002a/\n",
         "carried"},
        {"a backslash at the end", CommentForm::Semicolon, "mov \\\n",
         "line 1 joins the next line with \\, carried by hash"},
        {"what a semicolon carries", CommentForm::Semicolon, "?\?/\n*/\n\\u000a\n", "carried"},
        {"hash carries anything", CommentForm::Hash, everything, "carried"},
        {"dashes carry anything", CommentForm::Dashes, everything, "carried"},
        {"markdown carries anything", CommentForm::Markdown, everything, "carried"},
        {"the plain text is anything", CommentForm::None, everything, "carried"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(StyleOf(c.form).Word) + ": " + c.name);
        const CommentedText commented = CommentedLines(c.text, c.form);
        EXPECT_EQ(describe(commented.Refusal), c.expected);
        // A refused picture gives no text to write; a carried one its comment.
        EXPECT_EQ(commented.Text.empty(), commented.Refusal.has_value());
    }
}

// Through the picture's own bytes: a tab after the backslash is shown as a space, then trimmed.
TEST(PictureAsComment, RefusesTheLineAsTheExportShowsIt) {
    const std::vector<std::string> lines = {"ok", "a\\\t"};
    const CommentedText commented = PictureAsComment(lines, CommentForm::Slashes);
    EXPECT_EQ(describe(commented.Refusal), "line 2 joins the next line with \\, carried by block");
    EXPECT_EQ(commented.Text, "");
    // The same refusal asked alone, before an export.
    EXPECT_EQ(describe(CommentRefusalOf(lines, CommentForm::Slashes)), describe(commented.Refusal));
    EXPECT_EQ(CommentRefusalOf(lines, CommentForm::Block), std::nullopt);
    EXPECT_EQ(CommentRefusalOf({"*/"}, CommentForm::Block)->Line, 1u);
}

// CommonMark: a fence closes only on a run of backquotes at least as long as the opening one, so
// the fence is one longer than the longest run inside, and never shorter than three.
TEST(CommentedLines, MarkdownsFenceIsLongerThanAnyRunOfBackquotesInside) {
    struct Case {
        std::string text;
        std::string fence;
    };
    const Case cases[] = {
        {"x\n", "```"},      {"a `b` ``c``\n", "```"},
        {"```\n", "````"},   {"a ``` b\n````\n`\n", "`````"},
        {"``\n``\n", "```"}, {"`````````\n", "``````````"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CommentedLines(c.text, CommentForm::Markdown).Text,
                  c.fence + "\n" + c.text + c.fence + "\n");
    }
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

// The styles change none of what a form refuses.
TEST(PictureAsComment, RefusesInEveryStyleWhatItRefusesInAscii) {
    const std::vector<std::string> picture = {"+-+", "|*/", "+-+ \\"};
    for (const LineStyleName& style : kLineStyles) {
        SCOPED_TRACE(std::string(style.Word));
        EXPECT_EQ(describe(PictureAsComment(picture, CommentForm::Block, style.Style).Refusal),
                  "line 2 ends the comment with */, carried by markdown");
    }
}

}  // namespace
}  // namespace viv
