#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace viv {

// The picture's only store: an ordered list of byte lines (Windows-1252, kept exactly
// as given). There is always at least one line; the text form joins the lines with
// CR LF and puts nothing after the last one.
class CanvasLines {
  public:
    CanvasLines() : Lines(1) {}

    int Count() const { return static_cast<int>(Lines.size()); }
    // The text of line i, or an empty string when there is no line i.
    const std::string& Get(int i) const {
        return i >= 0 && i < Count() ? Lines[static_cast<size_t>(i)] : NoLine();
    }
    // Does nothing when there is no line i; deleting the only line leaves one empty line.
    void Delete(int i);
    void Append(std::string s);

    // Direct access for cell writes that change a line in place, the hot path of
    // every tool; i must be a valid index. Only the canvas holds a writable store.
    std::string& LineRef(int i) { return Lines[static_cast<size_t>(i)]; }

    // Replaces the count lines from first on by pieces and gives back the lines taken
    // out; first and count must lie within the lines. May leave no line at all for a
    // moment: the caller puts lines back before anyone reads.
    std::vector<std::string> Splice(int first, int count, std::vector<std::string> pieces);

    std::string Text() const;
    const std::vector<std::string>& All() const { return Lines; }

  private:
    static const std::string& NoLine();

    std::vector<std::string> Lines;
};

// Splits a text at every line break: CR LF, a lone LF and a lone CR each end a line.
// An empty text is one empty line; a text ending in a line break has an empty last line.
std::vector<std::string> SplitLines(std::string_view text);

// The lines joined by CR LF, with nothing after the last one.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace viv
