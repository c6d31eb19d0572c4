#include "tools/text_comments.h"

#include <algorithm>
#include <array>

#include "tools/picture_formats.h"

namespace viv {

namespace {

void appendLine(std::string& out, std::string_view line) {
    out += line;
    out += '\n';
}

std::string_view withoutTrailingSpaces(std::string_view line) {
    const size_t kept = line.find_last_not_of(' ');
    return line.substr(0, kept == std::string_view::npos ? 0 : kept + 1);
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// A Unicode escape that Java turns into a line break before it reads the comment: a backslash
// after an even number of backslashes, one or more "u", then 000A or 000D in any case. The
// escape as the line holds it, or empty.
std::string_view javaLineBreak(std::string_view line) {
    size_t backslashesBefore = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '\\') {
            backslashesBefore = 0;
            continue;
        }
        const bool eligible = backslashesBefore % 2 == 0;
        ++backslashesBefore;
        if (!eligible) continue;
        size_t digits = i + 1;
        while (digits < line.size() && line[digits] == 'u') ++digits;
        if (digits == i + 1 || digits + 4 > line.size()) continue;
        int value = 0;
        for (size_t d = digits; d < digits + 4; ++d) {
            if (!isHexDigit(line[d])) {
                value = -1;
                break;
            }
            value = value * 16 + hexValue(line[d]);
        }
        if (value == '\n' || value == '\r') return line.substr(i, digits + 4 - i);
    }
    return {};
}

// What a form cannot carry in one line (its trailing spaces already gone), as text_comments.h
// tells; nothing when it carries the line.
std::optional<CommentRefusal> breakIn(std::string_view line, CommentForm form) {
    switch (form) {
        case CommentForm::Slashes:
            // The trigraph first: "??/" does not end in a backslash, and C reads it as one.
            for (std::string_view joiner : {std::string_view("?\?/"), std::string_view("\\")}) {
                if (line.ends_with(joiner))
                    return CommentRefusal{0, std::string(joiner), CommentBreak::JoinsNextLine};
            }
            if (const std::string_view escape = javaLineBreak(line); !escape.empty())
                return CommentRefusal{0, std::string(escape), CommentBreak::EndsComment};
            return std::nullopt;
        case CommentForm::Semicolon:
            if (line.ends_with('\\')) return CommentRefusal{0, "\\", CommentBreak::JoinsNextLine};
            return std::nullopt;
        case CommentForm::Block:
            if (line.find("*/") != std::string_view::npos)
                return CommentRefusal{0, "*/", CommentBreak::EndsComment};
            return std::nullopt;
        case CommentForm::None:
        case CommentForm::Hash:
        case CommentForm::Dashes:
        case CommentForm::Markdown:
            break;
    }
    return std::nullopt;
}

// Calls take(line) for each line of text, its trailing spaces gone, until take returns true.
template <typename Take>
void forEachLine(std::string_view text, Take take) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        if (take(withoutTrailingSpaces(text.substr(start, end - start)))) return;
        start = end + 1;
    }
}

// The first line of text that the form cannot carry, numbered from 1.
std::optional<CommentRefusal> firstBreak(std::string_view text, CommentForm form) {
    std::optional<CommentRefusal> found;
    size_t number = 0;
    forEachLine(text, [&](std::string_view line) {
        ++number;
        found = breakIn(line, form);
        if (found) found->Line = number;
        return found.has_value();
    });
    return found;
}

// A form to offer instead: for a C form the other one, for an assembler's "#" (the GNU
// assembler's on x86), when it carries the picture; else Markdown, which carries any.
CommentForm formCarrying(std::string_view text, CommentForm refused) {
    CommentForm other = CommentForm::Markdown;
    if (refused == CommentForm::Slashes) other = CommentForm::Block;
    if (refused == CommentForm::Block) other = CommentForm::Slashes;
    if (refused == CommentForm::Semicolon) other = CommentForm::Hash;
    return firstBreak(text, other) ? CommentForm::Markdown : other;
}

// The first line the form cannot carry, with a form that carries the whole text.
std::optional<CommentRefusal> refusalOf(std::string_view text, CommentForm form) {
    std::optional<CommentRefusal> refusal = firstBreak(text, form);
    if (refusal) refusal->CarriedBy = formCarrying(text, form);
    return refusal;
}

bool carriesEveryPicture(CommentForm form) {
    return form == CommentForm::None || form == CommentForm::Hash || form == CommentForm::Dashes ||
           form == CommentForm::Markdown;
}

// A fence that no line of the text can close: CommonMark closes a fence on a line of at
// least as many backquotes (up to three spaces before them, only spaces after).
std::string markdownFence(std::string_view text) {
    size_t longest = 0;
    size_t run = 0;
    for (const char c : text) {
        run = c == '`' ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return std::string(std::max<size_t>(3, longest + 1), '`');
}

}  // namespace

const CommentStyle& StyleOf(CommentForm form) {
    const auto* style = std::find_if(kCommentStyles.begin(), kCommentStyles.end(),
                                     [form](const CommentStyle& s) { return s.Form == form; });
    return style != kCommentStyles.end() ? *style : kCommentStyles.front();
}

std::optional<CommentForm> CommentFormOfWord(std::string_view word) {
    if (word.empty()) return std::nullopt;
    for (const CommentStyle& style : kCommentStyles) {
        if (style.Word == word) return style.Form;
    }
    return std::nullopt;
}

CommentedText CommentedLines(std::string_view text, CommentForm form) {
    if (form == CommentForm::None) return {std::string(text), std::nullopt};
    if (std::optional<CommentRefusal> refusal = refusalOf(text, form))
        return {std::string(), std::move(refusal)};
    const CommentStyle& style = StyleOf(form);
    std::string opening(style.Opening);
    std::string closing(style.Closing);
    if (form == CommentForm::Markdown) opening = closing = markdownFence(text);
    const auto rows = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    std::string out;
    out.reserve(text.size() + rows * style.LinePrefix.size() + opening.size() + closing.size() + 2);
    if (!opening.empty()) appendLine(out, opening);
    forEachLine(text, [&](std::string_view line) {
        if (line.empty()) {
            appendLine(out, style.EmptyPrefix);
        } else {
            out += style.LinePrefix;
            appendLine(out, line);
        }
        return false;
    });
    if (!closing.empty()) appendLine(out, closing);
    return {std::move(out), std::nullopt};
}

CommentedText PictureAsComment(const std::vector<std::string>& lines, CommentForm form,
                               LineStyle style) {
    std::string text = PictureAsText(lines, style);
    // The plain export as it is, not copied: a 20 MB picture's text is 20 MB.
    if (form == CommentForm::None) return {std::move(text), std::nullopt};
    return CommentedLines(text, form);
}

std::optional<CommentRefusal> CommentRefusalOf(const std::vector<std::string>& lines,
                                               CommentForm form) {
    if (carriesEveryPicture(form)) return std::nullopt;
    return refusalOf(PictureAsText(lines), form);
}

}  // namespace viv
