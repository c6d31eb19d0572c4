#pragma once

#include <QColor>
#include <QImage>
#include <bitset>

#include "tools/cell_geometry.h"

namespace viv::ui {

// The 256 bytes of Windows-1252 pre-rendered, one 8 x 15 cell each, in the normal and
// the selected colours. Painting a cell is then copying its fifteen short pixel rows,
// several times faster than asking the painter for text, and the glyph can never spill
// into a neighbour cell whatever the font's own metrics.
class TabGlyphs {
  public:
    // The glyph index of a cell that holds nothing (past the end of its line).
    static constexpr int kEmpty = 256;

    struct Colours {
        QColor Text, Background, SelectedText, SelectedBackground;
        friend bool operator==(const Colours&, const Colours&) = default;
    };

    // Renders the glyphs at `scale` device pixels per pixel (1 on ordinary screens).
    void build(int scale, const Colours& colours);
    // For a picture that shows no selection and only some bytes (an export): renders the
    // normal colours of those bytes alone, a fraction of the work; copyTo must then be asked
    // for nothing else (other glyphs are blank).
    void buildOnly(int scale, const Colours& colours, const std::bitset<256>& bytes);
    // The glyphs built into the program at scale 1, black on white, in place of rendering
    // them (built_in_glyphs.h): no fonts needed. As buildOnly with every byte.
    void useBuiltIn();
    // The normal colours' glyphs as built: 257 cells in a row, the bytes then the empty cell.
    const QImage& normalAtlas() const { return Atlas[0]; }

    // Built whole (build) at that scale, in those colours.
    bool isBuiltFor(int scale, const Colours& colours) const {
        return Scale == scale && Built == colours && Whole;
    }

    // Copies one glyph into an RGB32 image given by its bits and bytes per line, with
    // its top-left corner at device pixel (x, y); the cell must lie inside the image.
    void copyTo(uchar* targetBits, qsizetype targetStride, int x, int y, int glyph,
                bool selected) const;

  private:
    QImage Atlas[2];  // 257 cells in a row: the bytes, then the empty cell
    void render(int scale, const Colours& colours, int atlases, const std::bitset<256>& bytes);

    int Scale = 0;
    Colours Built;
    bool Whole = false;
};

}  // namespace viv::ui
