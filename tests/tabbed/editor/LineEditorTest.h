/*
 * Opens the editor from the articles tab by taps; a line just added is on top, hence row 0 for a
 * new one.
 */
#pragma once

#include "fixtures/OrderTexts.h"
#include "tabbed/TabbedTest.h"

namespace qor::test {

class LineEditorTest : public TabbedTest {
protected:
    void editNewLine(int articleId, const demo::User &user = demo::Manager)
    {
        openTabbedSet(user);
        add(articleId);
        edit(0);
    }

    /// From the articles tab.
    void edit(int row) { tap("ordList/line:" + QString::number(row)); }
};

} // namespace qor::test
