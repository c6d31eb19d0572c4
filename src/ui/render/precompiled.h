// The Qt Gui and standard headers the targets over Qt Gui alone include (the glyphs, the
// rendering, the exports and the command line, and their tests), compiled once per build
// (target_precompile_headers), as the widget headers are for the targets over Qt Widgets.
#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>
