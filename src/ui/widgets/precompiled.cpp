// The translation unit that builds the precompiled widget headers (precompiled.h).
