/*
 * Recognises text that is a comment or a fenced block and gives back what it holds. The text is
 * cut into lines, which are views into the caller's string, and its outer blank lines are dropped.
 * The forms of kCommentStyles are then tried in table order, and the first that fits wins. A form
 * that does not fit answers nullopt rather than a partly stripped result, so the next one starts
 * again from the same lines.
 */
#include "tools/text_out_of_comment.h"

#include <optional>
#include <vector>

namespace viv {

namespace {

using Lines = std::vector<std::string_view>;

bool isBlank(std::string_view line) {
    // An empty line counts as blank too, since the search finds nothing in it.
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

std::string_view withoutTrailingBlanks(std::string_view line) {
    const size_t kept = line.find_last_not_of(" \t");
    return line.substr(0, kept == std::string_view::npos ? 0 : kept + 1);
}

// The text's lines (LF or CR LF), the blank ones before the first line and after the last
// that hold something left out.
Lines linesBetweenBlanks(std::string_view text) {
    Lines lines;
    size_t start = 0;
    // The bound includes size() so that what follows the last LF is a line even when empty: "a\n"
    // gives "a" and "", and an empty text gives one empty line. The loop ends because start then
    // becomes size() + 1.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    while (!lines.empty() && isBlank(lines.back())) lines.pop_back();
    size_t first = 0;
    while (first < lines.size() && isBlank(lines[first])) ++first;
    lines.erase(lines.begin(), lines.begin() + static_cast<long>(first));
    return lines;
}

std::string_view indentationOf(std::string_view line) {
    // On a blank line the search gives npos, and min turns that into the whole length: such a line
    // is all indentation.
    return line.substr(0, std::min(line.find_first_not_of(" \t"), line.size()));
}

// A line of the comment without its marker: blank stays empty; else the indentation, then
// the prefix before the text or the empty line's marker alone. Nothing when it has neither.
std::optional<std::string_view> lineWithoutMarker(std::string_view line, std::string_view indent,
                                                  const CommentStyle& style) {
    // An empty view here means a good line with no text, unlike nullopt, which makes
    // withoutMarkers give up the whole form.
    if (isBlank(line)) return std::string_view();
    if (!line.starts_with(indent)) return std::nullopt;
    line.remove_prefix(indent.size());
    if (line.starts_with(style.LinePrefix)) {
        return withoutTrailingBlanks(line.substr(style.LinePrefix.size()));
    }
    // Reached by a marker whose trailing space is gone: "//" does not start with "// ", yet it
    // stands for an empty line.
    if (withoutTrailingBlanks(line) == style.EmptyPrefix) return std::string_view();
    return std::nullopt;
}

std::string joined(const Lines& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}

// Each of the lines, or nothing when one is not a line of the comment.
std::optional<std::string> withoutMarkers(Lines::const_iterator first, Lines::const_iterator last,
                                          std::string_view indent, const CommentStyle& style) {
    Lines kept;
    for (auto line = first; line != last; ++line) {
        const std::optional<std::string_view> text = lineWithoutMarker(*line, indent, style);
        if (!text) return std::nullopt;
        kept.push_back(*text);
    }
    return joined(kept);
}

std::optional<std::string> outOfLineComment(const Lines& lines, const CommentStyle& style) {
    // The first line sets the indentation for all. It is not blank, as outer blank lines are gone,
    // and front() needs the caller's check that there are lines. A later line indented further
    // fails, because its marker must follow this indentation directly.
    return withoutMarkers(lines.begin(), lines.end(), indentationOf(lines.front()), style);
}

std::optional<std::string> outOfBlockComment(const Lines& lines, const CommentStyle& style) {
    // The opening and closing markers need a line each; with one line, the range between them
    // below would run backwards.
    if (lines.size() < 2) return std::nullopt;
    const std::string_view indent = indentationOf(lines.front());
    const auto isAlone = [indent](std::string_view line, std::string_view marker) {
        // starts_with comes first because substr throws when the indentation is longer than the
        // line.
        return line.starts_with(indent) &&
               withoutTrailingBlanks(line.substr(indent.size())) == marker;
    };
    if (!isAlone(lines.front(), style.Opening) || !isAlone(lines.back(), style.Closing)) {
        return std::nullopt;
    }
    return withoutMarkers(lines.begin() + 1, lines.end() - 1, indent, style);
}

// The run of the fence's character that starts the line after its indentation.
size_t fenceRun(std::string_view line, char fence) {
    const size_t run = line.find_first_not_of(fence);
    return run == std::string_view::npos ? line.size() : run;
}

std::optional<std::string> outOfFence(const Lines& lines, const CommentStyle& style) {
    if (lines.size() < 2) return std::nullopt;
    // front() relies on the caller sending forms with an empty Opening to outOfLineComment.
    const char fence = style.Opening.front();
    const std::string_view indent = indentationOf(lines.front());
    const std::string_view opening = lines.front().substr(indent.size());
    const size_t length = fenceRun(opening, fence);
    // "```cpp" has a run of 3 and passes with its language word. "```a```" is refused, since the
    // fence character comes again after the run.
    if (length < style.Opening.size() ||
        opening.substr(length).find(fence) != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view closing = withoutTrailingBlanks(lines.back());
    const std::string_view closingFence = closing.substr(indentationOf(closing).size());
    // The closing line must be fence characters alone, at least as many as opened: after a fence
    // of four, a last line of three is refused. Its own indentation is not compared with the
    // opening's.
    if (closingFence.size() < length || fenceRun(closingFence, fence) != closingFence.size()) {
        return std::nullopt;
    }
    Lines kept;
    for (auto line = lines.begin() + 1; line != lines.end() - 1; ++line) {
        // A line without the full indentation loses its own leading blanks, up to the same count.
        // With an indentation of four spaces, "  x" becomes "x"; with one tab, a line starting
        // with four spaces loses one of them.
        const size_t blanks =
            line->starts_with(indent) ? indent.size() : indentationOf(*line).size();
        kept.push_back(withoutTrailingBlanks(line->substr(std::min(blanks, indent.size()))));
    }
    return joined(kept);
}

}  // namespace

TextOutOfComment TextOutOfCommentOf(std::string_view text) {
    const Lines lines = linesBetweenBlanks(text);
    // Returns the text itself, blanks included, and keeps front() and back() in the form functions
    // from being called on no lines.
    if (lines.empty()) return {std::string(text), CommentForm::None};
    for (const CommentStyle& style : kCommentStyles) {
        if (style.Form == CommentForm::None) continue;
        std::optional<std::string> out;
        // The filled fields of a style choose its reader: no Opening means a line form, an Opening
        // with a LinePrefix a block, an Opening alone a fence.
        if (style.Opening.empty()) {
            out = outOfLineComment(lines, style);
        } else if (!style.LinePrefix.empty()) {
            out = outOfBlockComment(lines, style);
        } else {
            out = outOfFence(lines, style);
        }
        if (out) return {std::move(*out), style.Form};
    }
    return {std::string(text), CommentForm::None};
}

}  // namespace viv
