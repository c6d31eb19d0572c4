#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace viv {

// One undoable step: what a named change did to the picture's lines. It keeps, for each
// piece of the lines it touched, the side that is not in the store: the bytes before
// while the step is done, the bytes after once it is undone. Undoing and redoing trade
// the two sides: a line that keeps its length trades its bytes in place, and neither takes
// new memory then.
class Change {
  public:
    explicit Change(std::string name = {}) : Name(std::move(name)) {}

    // The step's French name, as the Édition menu shows it ("Trait droit", "Blanchir").
    std::string Name;

    bool Empty() const { return Parts.empty(); }
    // The memory the step holds, for the history's bound.
    size_t Bytes() const;

  private:
    friend class Canvas;

    // Lines changed where they stand: lines before Common that the change touched, and
    // everything from Common on (lines added or removed at the end of the text). The touched
    // lines' other sides lie one after another in Bytes: one block of memory for the step,
    // however many lines it touched, and a swap in place when a line keeps its length.
    struct InPlace {
        struct Line {
            int Index;
            size_t Offset;  // into Bytes
            size_t Length;
        };
        int Common = 0;
        std::vector<Line> Lines;
        std::string Bytes;
        std::vector<std::string> Tail;
    };
    // Count lines from First on stand where Other stood (text editing that adds or
    // removes lines in the middle, or a whole new text).
    struct Splice {
        int First = 0;
        int Count = 0;
        std::vector<std::string> Other;
    };

    std::vector<std::variant<InPlace, Splice>> Parts;
};

}  // namespace viv
