// TabGlyphs over the glyphs built into the program; apart from tab_view_glyphs.cpp, which the
// generator of those glyphs links without them.
#include "ui/render/built_in_glyphs.h"

#include "ui/render/tab_view_glyphs.h"

namespace viv::ui {

void TabGlyphs::useBuiltIn() {
    // The array outlives the image, which only reads it.
    Atlas[0] = QImage(reinterpret_cast<const uchar*>(kBuiltInGlyphs), kBuiltInGlyphsWidth,
                      kBuiltInGlyphsHeight, kBuiltInGlyphsWidth * 4, QImage::Format_RGB32);
    Atlas[1] = QImage();
    Scale = 1;
    Built = {Qt::black, Qt::white, Qt::white, Qt::black};
    Whole = false;
}

}  // namespace viv::ui
