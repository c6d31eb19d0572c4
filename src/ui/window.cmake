# The main window, the about window and their pictures.
target_sources(vivurovad_ui PRIVATE
    app_title.cpp
    app_title.h
    apropos.cpp
    apropos.h
    confirm_box.cpp
    confirm_box.h
    essai.cpp
    essai.h
    essai_commands.cpp
    essai_export.cpp
    essai_files.cpp
    essai_history.cpp
    essai_preview.cpp
    essai_recent.cpp
    essai_recovery.cpp
    export_dialog.cpp
    export_dialog.h
    file_dialog_place.cpp
    file_dialog_place.h
    status_bar.cpp
    status_bar.h
)
qt_add_resources(vivurovad_ui "pictures" PREFIX "/" FILES
    pictures/blanchir.svg
    pictures/circle.svg
    pictures/clear.svg
    pictures/filled_rectangle.svg
    pictures/free_curve.svg
    pictures/icon.svg
    pictures/paint_bucket.svg
    pictures/pencil.svg
    pictures/rectangle.svg
    pictures/straight_line.svg
)
