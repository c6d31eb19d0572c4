/*
 * Checks how a program's path becomes its title: folders are dropped, the name ends at its first
 * dot, and the first letter keeps its case.
 */
#include "ui/widgets/app_title.h"

#include <gtest/gtest.h>

using namespace viv::ui;

namespace {

TEST(ApplicationTitle, FileNameCutAtTheFirstDotWithTheRestInLowerCase) {
    struct Case {
        const char* path;
        const char* title;
    };
    const Case cases[] = {
        {"/usr/bin/VIVUROVAD.EXE", "Vivurovad"},
        {"/usr/bin/vivurovad", "vivurovad"},
        {"/opt/my.prog.bin", "my"},
        {"/opt/Essai.Final.exe", "Essai"},
        {"/home/x/ÉDITEUR", "Éditeur"},
        {"/opt/.hidden", ""},
        {"relative/Z", "Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Both conversions are UTF-8, so "É" compares correctly; ".hidden" starts with its dot and
        // leaves nothing.
        EXPECT_EQ(applicationTitle(QString::fromUtf8(c.path)).toStdString(), c.title);
    }
}

}  // namespace
