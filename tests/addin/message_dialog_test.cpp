/*
 * Checks that the message dialog joins its two texts with CR LF under the caption Corvalle, and
 * that the progress dialog clamps positions above 100 to 100, keeping 0 as it is and showing its
 * running and completed texts.
 */
#include "addin/message_dialog.h"

#include "tests/addin/shell_fixture.h"

namespace {

using MessageDialogTest = ShellTest;

TEST_F(MessageDialogTest, ShowsBothTextsUnderTheAddinsName)
{
    MessageDialogInstance().show("Projection finished", "12 rows written");
    ASSERT_EQ(ui.events.size(), 1u);
    EXPECT_EQ(ui.events[0].text, "Projection finished\r\n12 rows written");
    EXPECT_EQ(ui.events[0].caption, "Corvalle");
}

TEST(ProgressDialog, PositionsStopAtTheEndOfTheBar)
{
    struct Case {
        int position;
        int shown;
    };
    const Case cases[] = {{40, 40}, {100, 100}, {250, 100}, {0, 0}};
    ProgressDialog dialog;
    dialog.show();
    EXPECT_EQ(dialog.text(), "Running, press ESC to cancel");
    for (const auto& c : cases) {
        dialog.setPosition(c.position);
        EXPECT_EQ(dialog.position(), c.shown) << "position " << c.position;
    }
    dialog.done();
    EXPECT_EQ(dialog.text(), "Completed");
}

}  // namespace
