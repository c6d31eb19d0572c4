/*
 * Holds the one table of tools and answers questions about a tool by searching it. EntryOf does
 * the search, and ToolName and IsDrawingTool go through it, each with its own answer for a tool
 * that has no entry.
 */
#include "tools/tool_table.h"

#include <algorithm>
#include <array>

#include "tools/freehand.h"
#include "tools/label.h"
#include "tools/label_tool.h"
#include "tools/selection_tool.h"
#include "tools/shapes.h"
#include "tools/translatable.h"

namespace viv {

namespace {

// In the side panel's order, then Sélection and Étiquette.
const std::array<ToolEntry, 8> kTools = {{
    {LineTool, QT_TRANSLATE_NOOP("HistoryLabels", "Trait droit"), 'L', true},
    {FreehandTool, QT_TRANSLATE_NOOP("HistoryLabels", "Courbe libre"), 'P', true},
    {RectangleTool, QT_TRANSLATE_NOOP("HistoryLabels", "Rectangle"), 'R', true},
    {CircleTool, QT_TRANSLATE_NOOP("HistoryLabels", "Cercle"), 'C', true},
    {BlockTool, QT_TRANSLATE_NOOP("HistoryLabels", "Pavé"), 'B', true},
    {FillTool, QT_TRANSLATE_NOOP("HistoryLabels", "Remplissage"), 'G', true},
    {SelectionTool, QT_TRANSLATE_NOOP("HistoryLabels", "Sélection"), 'S', false},
    {LabelTool, kLabelStepName, 'E', false},
}};

}  // namespace

// Compares Which entry by entry, so the table's order can change without touching the Tool values.
// The pointer leads into the constant table: it stays valid while the program runs and is not to
// be freed.
const ToolEntry* EntryOf(Tool tool) {
    const auto found = std::find_if(kTools.begin(), kTools.end(),
                                    [tool](const ToolEntry& entry) { return entry.Which == tool; });
    return found == kTools.end() ? nullptr : &*found;
}

const char* ToolName(Tool tool) {
    const ToolEntry* entry = EntryOf(tool);
    // The empty string spares callers a null check.
    return entry ? entry->Name : "";
}

bool IsDrawingTool(Tool tool) {
    const ToolEntry* entry = EntryOf(tool);
    return entry && entry->Draws;
}

}  // namespace viv
