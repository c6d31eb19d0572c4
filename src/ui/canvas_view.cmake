# The canvas control `tab`; its glyph cache is the export library's (export.cmake).
target_sources(vivurovad_ui PRIVATE
    tab_view.h
    tab_view.cpp
    tab_view_keys.cpp
)
