// The translation unit that builds the precompiled Qt Gui headers (precompiled.h).
