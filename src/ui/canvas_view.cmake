# The canvas control `tab` and its glyph cache.
target_sources(vivurovad_ui PRIVATE
    tab_view.h
    tab_view.cpp
    tab_view_keys.cpp
    tab_view_glyphs.h
    tab_view_glyphs.cpp
)
