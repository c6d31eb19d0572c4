#include "tools/block.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "canvas/cp1252.h"
#include "canvas/utf8.h"

namespace viv {

CellBox BoxBetween(Cell a, Cell b) {
    return {std::min(a.Col, b.Col), std::min(a.Row, b.Row), std::max(a.Col, b.Col),
            std::max(a.Row, b.Row)};
}

CellBox ClipToGrid(const CellBox& box, int cols, int rows) {
    CellBox clipped{std::max(box.Left, 0), std::max(box.Top, 0), std::min(box.Right, cols - 1),
                    std::min(box.Bottom, rows - 1)};
    return clipped.Empty() ? CellBox{} : clipped;
}

CellBox BoxAt(Cell at, int cols, int rows) {
    return {at.Col, at.Row, at.Col + cols - 1, at.Row + rows - 1};
}

Block EmptyBlock(int cols, int rows) {
    Block block;
    block.Cols = std::max(cols, 0);
    block.Rows = std::max(rows, 0);
    const size_t cells = static_cast<size_t>(block.Cols) * static_cast<size_t>(block.Rows);
    block.Bytes.assign(cells, ' ');
    block.Held.assign(cells, 0);
    return block;
}

Block CopyCells(const Canvas& picture, const CellBox& box) {
    Block block = EmptyBlock(box.Cols(), box.Rows());
    for (int r = 0; r < block.Rows; ++r) {
        const std::string& line = picture.Lines().Get(box.Top + r);
        const int held = std::clamp(static_cast<int>(line.size()) - box.Left, 0, block.Cols);
        // A line that ends before the box's left column holds none of its cells, and that
        // column may lie past the line's end, where no iterator of the line may point.
        if (held == 0) continue;
        const size_t first = block.Index(0, r);
        std::copy_n(line.begin() + box.Left, held, block.Bytes.begin() + static_cast<long>(first));
        std::fill_n(block.Held.begin() + static_cast<long>(first), held, 1);
    }
    return block;
}

void VacateCells(Canvas& picture, const CellBox& box) {
    const std::string spaces(static_cast<size_t>(box.Cols()), ' ');
    for (int row = box.Top; row <= box.Bottom; ++row) {
        const int length = static_cast<int>(picture.Lines().Get(row).size());
        const int count = std::min(box.Right + 1, length) - box.Left;
        if (count > 0)
            picture.PlotSpan(box.Left, row,
                             std::string_view(spaces).substr(0, static_cast<size_t>(count)));
    }
}

void LandBlock(Canvas& picture, const Block& block, Cell at, bool transparent) {
    // Only the rows and columns inside the grid are visited: a pasted block may be far
    // larger than it.
    const int firstRow = std::max(0, -at.Row);
    const int lastRow = std::min(block.Rows, picture.GridRows - at.Row);
    const int firstCol = std::max(0, -at.Col);
    const int lastCol = std::min(block.Cols, picture.GridCols - at.Col);
    const auto covers = [&block, transparent](size_t i) {
        return block.Held[i] != 0 && !(transparent && block.Bytes[i] == ' ');
    };
    // Each run of covering cells of a row is one span.
    for (int r = firstRow; r < lastRow; ++r) {
        const size_t rowStart = block.Index(0, r);
        for (int c = firstCol; c < lastCol;) {
            if (!covers(rowStart + static_cast<size_t>(c))) {
                ++c;
                continue;
            }
            const int runStart = c;
            while (c < lastCol && covers(rowStart + static_cast<size_t>(c))) ++c;
            picture.PlotSpan(at.Col + runStart, at.Row + r,
                             std::string_view(block.Bytes)
                                 .substr(rowStart + static_cast<size_t>(runStart),
                                         static_cast<size_t>(c - runStart)));
        }
    }
}

namespace {

// RewriteCells' row for a turn in place, where the block's row holds every cell and lies
// within the line: the line keeps its length and only the block's cells may change, so they
// are compared and written straight from the block. False, writing nothing, in any other case.
bool RewriteBlockRow(Canvas& picture, const CellBox& cleared, const Block& block, Cell at,
                     int row) {
    const CellBox written = BoxAt(at, block.Cols, block.Rows);
    const std::string& line = picture.Lines().Get(row);
    if (cleared != written || row < written.Top || row > written.Bottom ||
        line.size() < static_cast<size_t>(written.Right + 1)) {
        return false;
    }
    const size_t from = block.Index(0, row - at.Row);
    const auto cols = static_cast<size_t>(block.Cols);
    if (std::memchr(block.Held.data() + from, 0, cols) != nullptr) return false;
    const char* now = block.Bytes.data() + from;
    const char* was = line.data() + at.Col;
    size_t first = 0;
    size_t last = cols;
    while (first < last && was[first] == now[first]) ++first;
    while (last > first && was[last - 1] == now[last - 1]) --last;
    if (first < last) {
        picture.PlotSpan(at.Col + static_cast<int>(first), row,
                         std::string_view(now + first, last - first));
    }
    return true;
}

}  // namespace

void RewriteCells(Canvas& picture, const CellBox& cleared, const Block& block, Cell at) {
    const CellBox written = BoxAt(at, block.Cols, block.Rows);
    const int firstRow = std::min(cleared.Empty() ? written.Top : cleared.Top, written.Top);
    const int lastRow = std::max(cleared.Bottom, written.Bottom);
    std::string bytes;
    std::vector<unsigned char> held;
    for (int row = firstRow; row <= lastRow; ++row) {
        const std::string& line = picture.Lines().Get(row);  // read before the row's one write
        if (RewriteBlockRow(picture, cleared, block, at, row)) continue;
        const size_t width = std::max({line.size(), static_cast<size_t>(cleared.Right + 1),
                                       static_cast<size_t>(written.Right + 1)});
        bytes.assign(line);
        bytes.resize(width, ' ');
        held.assign(line.size(), 1);
        held.resize(width, 0);
        if (row >= cleared.Top && row <= cleared.Bottom) {
            std::fill(held.begin() + cleared.Left, held.begin() + cleared.Right + 1, 0);
        }
        if (row >= written.Top && row <= written.Bottom) {
            const size_t from = block.Index(0, row - at.Row);
            std::copy_n(block.Bytes.begin() + static_cast<long>(from), block.Cols,
                        bytes.begin() + at.Col);
            std::copy_n(block.Held.begin() + static_cast<long>(from), block.Cols,
                        held.begin() + at.Col);
        }
        size_t end = width;
        while (end > 0 && held[end - 1] == 0) --end;
        for (size_t col = 0; col < end; ++col) {
            if (held[col] == 0) bytes[col] = ' ';
        }
        // The cells from the first to the last that differ are written in one piece, and the
        // line is cut from its end when shorter.
        const auto same = [&line, &bytes](size_t col) {
            return col < line.size() && line[col] == bytes[col];
        };
        size_t first = 0;
        while (first < end && same(first)) ++first;
        size_t last = end;
        while (last > first && same(last - 1)) --last;
        if (first < last) {
            picture.PlotSpan(static_cast<int>(first), row,
                             std::string_view(bytes).substr(first, last - first));
        }
        for (size_t length = picture.Lines().Get(row).size(); length > end; --length) {
            picture.PlotCell(static_cast<int>(length - 1), row, "");
        }
    }
}

unsigned char TurnedByte(unsigned char byte, BlockTurn turn) {
    struct Pair {
        unsigned char A;
        unsigned char B;
    };
    static constexpr Pair kMirror[] = {{'/', '\\'}, {'(', ')'}, {'[', ']'},
                                       {'{', '}'},  {'<', '>'}, {0xAB, 0xBB}};  // « »
    static constexpr Pair kUpsideDown[] = {{'/', '\\'}};
    static constexpr Pair kQuarter[] = {{'-', '|'}, {'/', '\\'}};
    const auto swapIn = [byte](const auto& pairs) {
        for (const Pair& pair : pairs) {
            if (byte == pair.A) return pair.B;
            if (byte == pair.B) return pair.A;
        }
        return byte;
    };
    switch (turn) {
        case BlockTurn::FlipHorizontally:
            return swapIn(kMirror);
        case BlockTurn::FlipVertically:
            return swapIn(kUpsideDown);
        case BlockTurn::QuarterClockwise:
            return swapIn(kQuarter);
    }
    return byte;
}

namespace {

// Each turn's byte table, worked out once rather than for every turn of a block: the 256
// entries cost as many instructions as the lookups of a whole row or two.
using TurnTable = std::array<unsigned char, 256>;

TurnTable MakeTurnTable(BlockTurn turn) {
    TurnTable table{};
    for (size_t b = 0; b < table.size(); ++b) {
        table[b] = TurnedByte(static_cast<unsigned char>(b), turn);
    }
    return table;
}

const TurnTable& TurnTableFor(BlockTurn turn) {
    static const TurnTable kHorizontally = MakeTurnTable(BlockTurn::FlipHorizontally);
    static const TurnTable kVertically = MakeTurnTable(BlockTurn::FlipVertically);
    static const TurnTable kQuarter = MakeTurnTable(BlockTurn::QuarterClockwise);
    switch (turn) {
        case BlockTurn::FlipHorizontally:
            return kHorizontally;
        case BlockTurn::FlipVertically:
            return kVertically;
        case BlockTurn::QuarterClockwise:
            break;
    }
    return kQuarter;
}

}  // namespace

Block TurnBlock(const Block& block, BlockTurn turn) {
    const bool quarter = turn == BlockTurn::QuarterClockwise;
    Block turned =
        quarter ? EmptyBlock(block.Rows, block.Cols) : EmptyBlock(block.Cols, block.Rows);
    const TurnTable& bytes = TurnTableFor(turn);
    const auto turnedByte = [&bytes](char byte) {
        return static_cast<char>(bytes[static_cast<unsigned char>(byte)]);
    };
    // One loop for each turn, a row of the block at a time: the cell's place is worked out
    // once a row, not once a cell.
    const auto cols = static_cast<size_t>(block.Cols);
    for (int r = 0; r < block.Rows; ++r) {
        const char* fromBytes = block.Bytes.data() + block.Index(0, r);
        const unsigned char* fromHeld = block.Held.data() + block.Index(0, r);
        switch (turn) {
            case BlockTurn::FlipHorizontally: {
                // Plain indexes, read forwards and written from the row's end: through
                // reverse iterators the same copy cost twice the instructions.
                char* toBytes = turned.Bytes.data() + turned.Index(0, r);
                unsigned char* toHeld = turned.Held.data() + turned.Index(0, r);
                for (size_t c = 0, to = cols - 1; c < cols; ++c, --to) {
                    toBytes[to] = turnedByte(fromBytes[c]);
                    toHeld[to] = fromHeld[c];
                }
                break;
            }
            case BlockTurn::FlipVertically: {
                const int toRow = block.Rows - 1 - r;
                std::transform(fromBytes, fromBytes + cols,
                               turned.Bytes.data() + turned.Index(0, toRow), turnedByte);
                std::copy_n(fromHeld, cols, turned.Held.data() + turned.Index(0, toRow));
                break;
            }
            case BlockTurn::QuarterClockwise: {
                // Clockwise, the left column becomes the top row, read from the bottom up:
                //   ab      ca
                //   cd  ->  db
                const auto toCols = static_cast<size_t>(turned.Cols);
                const auto toCol = static_cast<size_t>(block.Rows - 1 - r);
                char* toBytes = turned.Bytes.data() + toCol;
                unsigned char* toHeld = turned.Held.data() + toCol;
                for (size_t c = 0; c < cols; ++c) {
                    toBytes[c * toCols] = turnedByte(fromBytes[c]);
                    toHeld[c * toCols] = fromHeld[c];
                }
                break;
            }
        }
    }
    return turned;
}

namespace {

// Row r's bytes up to its last held cell, a space for each cell before it that holds none.
std::string RowText(const Block& block, int r) {
    int end = block.Cols;
    while (end > 0 && !block.Holds(end - 1, r)) --end;
    std::string row = block.Bytes.substr(block.Index(0, r), static_cast<size_t>(end));
    for (int c = 0; c < end; ++c) {
        if (!block.Holds(c, r)) row[static_cast<size_t>(c)] = ' ';
    }
    return row;
}

}  // namespace

std::string BlockBytes(const Block& block) {
    std::string bytes;
    for (int r = 0; r < block.Rows; ++r) {
        if (r > 0) bytes += '\n';
        bytes += RowText(block, r);
    }
    return bytes;
}

std::string BlockUtf8(const Block& block) {
    std::string text;
    for (const char byte : BlockBytes(block)) {
        AppendUtf8(text, Cp1252ToUnicode(static_cast<unsigned char>(byte)));
    }
    return text;
}

PastedBlock BlockFromBytes(std::string_view bytes) {
    PastedBlock pasted;
    pasted.Unkept = FirstUnkeptByte(bytes);
    if (pasted.Unkept != UnkeptByte::None) return pasted;
    // Every CR left ends a CR LF: the line break, not a cell.
    const auto eachRow = [bytes](auto&& take) {
        const auto withoutCr = [](std::string_view row) {
            return row.ends_with('\r') ? row.substr(0, row.size() - 1) : row;
        };
        size_t start = 0;
        for (size_t end = bytes.find('\n'); end != std::string_view::npos;
             start = end + 1, end = bytes.find('\n', start)) {
            take(withoutCr(bytes.substr(start, end - start)));
        }
        take(bytes.substr(start));
    };
    // Measured before any cell is made.
    size_t rows = 0;
    size_t cols = 0;
    eachRow([&rows, &cols](std::string_view row) {
        ++rows;
        cols = std::max(cols, row.size());
    });
    if (rows > kMaxPastedCells / std::max<size_t>(cols, 1)) {
        pasted.OversizeCols = cols;
        pasted.OversizeRows = rows;
        return pasted;
    }
    Block& block = pasted.Content;
    block = EmptyBlock(static_cast<int>(cols), static_cast<int>(rows));
    size_t first = 0;
    eachRow([&block, &first](std::string_view row) {
        block.Bytes.replace(first, row.size(), row);
        std::fill_n(block.Held.begin() + static_cast<long>(first), row.size(), 1);
        first += static_cast<size_t>(block.Cols);
    });
    return pasted;
}

PastedBlock BlockFromText(std::u32string_view text) {
    Cp1252Text converted = Cp1252FromUnicode(text);
    if (!converted.Pastable()) {
        PastedBlock refused;
        refused.Unkept = converted.Unkept;
        return refused;
    }
    // A final line break, LF or CR LF, adds no row.
    std::string& bytes = converted.Bytes;
    if (bytes.ends_with('\n')) {
        bytes.pop_back();
        if (bytes.ends_with('\r')) bytes.pop_back();
    }
    PastedBlock pasted = BlockFromBytes(bytes);
    pasted.Converted = converted.Converted;
    return pasted;
}

}  // namespace viv
