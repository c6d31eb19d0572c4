#include "tools/text_comments.h"

#include <algorithm>

#include "tools/picture_formats.h"

namespace viv {

namespace {

void appendLine(std::string& out, std::string_view line) {
    out += line;
    out += '\n';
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

std::string CommentedLines(std::string_view text, CommentForm form) {
    if (form == CommentForm::None) return std::string(text);
    const CommentStyle& style = StyleOf(form);
    const auto rows = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    std::string out;
    out.reserve(text.size() + rows * style.LinePrefix.size() + style.Opening.size() +
                style.Closing.size() + 2);
    if (!style.Opening.empty()) appendLine(out, style.Opening);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        const size_t kept = line.find_last_not_of(' ');
        line = line.substr(0, kept == std::string_view::npos ? 0 : kept + 1);
        if (line.empty()) {
            appendLine(out, style.EmptyPrefix);
        } else {
            out += style.LinePrefix;
            appendLine(out, line);
        }
        start = end + 1;
    }
    if (!style.Closing.empty()) appendLine(out, style.Closing);
    return out;
}

std::string PictureAsComment(const std::vector<std::string>& lines, CommentForm form) {
    std::string text = PictureAsText(lines);
    // The plain export as it is, not copied: a 20 MB picture's text is 20 MB.
    if (form == CommentForm::None) return text;
    return CommentedLines(text, form);
}

}  // namespace viv
