#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/canvas.h"
#include "tools/cell_geometry.h"
#include "tools/cp1252_from_unicode.h"
#include "tools/unkept_bytes.h"

namespace viv {

// A rectangle of grid cells, both corners included; empty when Right < Left or
// Bottom < Top.
struct CellBox {
    int Left = 0;
    int Top = 0;
    int Right = -1;
    int Bottom = -1;

    bool Empty() const { return Right < Left || Bottom < Top; }
    int Cols() const { return Empty() ? 0 : Right - Left + 1; }
    int Rows() const { return Empty() ? 0 : Bottom - Top + 1; }
    bool Contains(Cell cell) const {
        return cell.Col >= Left && cell.Col <= Right && cell.Row >= Top && cell.Row <= Bottom;
    }
    friend bool operator==(const CellBox&, const CellBox&) = default;
};

// The box with these two cells at opposite corners, in either order.
CellBox BoxBetween(Cell a, Cell b);
// The part of box inside a grid of cols x rows cells (perhaps empty).
CellBox ClipToGrid(const CellBox& box, int cols, int rows);
// The box of rows x cols cells whose top-left cell is at.
CellBox BoxAt(Cell at, int cols, int rows);

// A rectangle cut out of a picture, Cols x Rows cells row by row. As in the picture, a
// cell may hold nothing, which is not a space: it never covers what lies under the block.
// A flip or a turn can bring such cells anywhere in the block.
struct Block {
    int Cols = 0;
    int Rows = 0;
    std::string Bytes;                // the byte of each cell; a space where it holds none
    std::vector<unsigned char> Held;  // 1 where the cell holds its byte

    bool Empty() const { return Cols == 0 || Rows == 0; }
    size_t Index(int col, int row) const {
        return static_cast<size_t>(row) * static_cast<size_t>(Cols) + static_cast<size_t>(col);
    }
    bool Holds(int col, int row) const { return Held[Index(col, row)] != 0; }
    unsigned char ByteAt(int col, int row) const {
        return static_cast<unsigned char>(Bytes[Index(col, row)]);
    }
    friend bool operator==(const Block&, const Block&) = default;
};

// A block of cols x rows cells that hold nothing.
Block EmptyBlock(int cols, int rows);

// The picture's bytes in box (which must lie inside the grid).
Block CopyCells(const Canvas& picture, const CellBox& box);
// Every cell of box that holds a byte becomes a space; cells past a line's end stay
// nothing. What a moved or deleted block leaves behind.
void VacateCells(Canvas& picture, const CellBox& box);
// Writes the block with its top-left cell at `at`: each cell that holds a byte, clipped
// to the grid; a cell holding nothing leaves what lies under it. With transparent, a
// space leaves it too.
void LandBlock(Canvas& picture, const Block& block, Cell at, bool transparent);

// Rewrites cells in place, exactly: the cells of cleared come to hold nothing, then the
// block's cells at `at` hold what the block's hold, bytes and nothing alike. A line then
// ends at its last cell holding a byte, and a cell holding nothing before that is a
// space. Both boxes must lie inside the grid. What a turn in place writes.
void RewriteCells(Canvas& picture, const CellBox& cleared, const Block& block, Cell at);

// The three turns of the Édition menu; the characters turn with the drawing.
enum class BlockTurn { FlipHorizontally, FlipVertically, QuarterClockwise };
// The block turned: a horizontal flip swaps "/" and "\", "(" and ")", "[" and "]", "{" and
// "}", "<" and ">", "«" and "»"; a vertical flip swaps "/" and "\"; the clockwise quarter
// turn swaps "-" and "|", "/" and "\" (its columns become rows).
Block TurnBlock(const Block& block, BlockTurn turn);
// The character a cell's byte becomes under a turn.
unsigned char TurnedByte(unsigned char byte, BlockTurn turn);

// The clipboard's forms of a block: its bytes with LF between rows (Windows-1252, exact)
// and the same text in UTF-8. A row ends after its last cell that holds a byte; a cell
// holding nothing before that one goes out as a space.
std::string BlockBytes(const Block& block);
std::string BlockUtf8(const Block& block);

// The most cells a block read from outside the program may have. Its size is not written
// anywhere in the bytes: its rows are counted and its longest row measured, and their
// product grows as the square of the bytes' length, so that a few megabytes of line breaks
// and one long row would ask for terabytes. This bound lies far beyond any picture (the
// largest grid has 5,000 cells) and beyond most text files (100,000 lines of 160
// characters), yet its block takes only tens of megabytes.
inline constexpr size_t kMaxPastedCells = size_t{1} << 24;

// A block read from another program's clipboard data, or why none is made.
struct PastedBlock {
    Block Content;
    // The columns and rows of a block that would have more than kMaxPastedCells cells
    // (an empty row counting as one cell): none is made.
    size_t OversizeCols = 0;
    size_t OversizeRows = 0;
    // The first NUL or lone CR, which the picture's file could not give back: none is made.
    UnkeptByte Unkept = UnkeptByte::None;
    // What text's conversion changed (tools/cp1252_from_unicode.h); bytes change nothing.
    Cp1252Conversion Converted;
    bool Oversize() const { return OversizeRows != 0; }
    bool Accepted() const { return !Oversize() && Unkept == UnkeptByte::None; }
};

// The block of bytes split at each LF or CR LF (the exact form above has LF alone): as wide
// as its longest row, the cells past a shorter row's end holding nothing.
PastedBlock BlockFromBytes(std::string_view bytes);

// Text pasted from another program, as a block: converted to Windows-1252 by the rule of every
// paste (tools/cp1252_from_unicode.h), its Unicode lines made ASCII and each character the code
// page lacks a "?", and refused for a NUL or a lone CR; CR LF and LF end a row, and a final
// line break adds none.
PastedBlock BlockFromText(std::u32string_view text);

}  // namespace viv
