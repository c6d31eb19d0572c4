#include <cmath>

#include "tools/round_half_even.h"
#include "tools/shapes.h"

namespace viv {

namespace {
// 2 pi rounded to a 64-bit significand.
constexpr long double kTwoPi = 6.283185307179586477L;

}  // namespace

int CircleRadius(int dx, int dy) {
    const long double squared =
        0.25L * static_cast<long double>(dx) * dx + static_cast<long double>(dy) * dy;
    return static_cast<int>(std::sqrt(squared));
}

void DrawEllipse(Canvas& canvas, int cx, int cy, int r) {
    // Rows grow downward, so the walk starts on the bottom row just right of the
    // centre, climbs the right side and ends on the bottom row at the centre:
    //        . . .
    //      .   c   .
    //        . . 1
    const int n = 10 * r;
    if (n <= 0) return;
    const long double step = kTwoPi / n;
    const long double radius = r;
    const long double width = 2 * r;
    for (int i = 1; i <= n; ++i) {
        // Double-precision sine and cosine give the same cells as extended ones at every
        // point except where r cos t is exactly a half (r an odd multiple of 3, t at a
        // sixth of the turn); there either neighbouring row is as good, and the
        // extended functions cost five times as much.
        const double t = static_cast<double>(step * i);
        const int row = RoundHalfEven(radius * std::cos(t) + cy);
        const int col = RoundHalfEven(width * std::sin(t) + cx);
        canvas.PlotCell(col, row, canvas.Brush);
    }
}

void CircleTool(EditorState& editor, int col, int row, ToolPhase phase) {
    switch (phase) {
        case ToolPhase::Press:
            editor.Anchor = {col, row};
            break;
        case ToolPhase::Move:
            break;
        case ToolPhase::Release:
            DrawEllipse(editor.Picture, editor.Anchor.Col, editor.Anchor.Row,
                        CircleRadius(editor.Anchor.Col - col, editor.Anchor.Row - row));
            break;
    }
}

}  // namespace viv
