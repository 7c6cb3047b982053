// "Monday Night Web Page": the picture choice it shows and sets.
#include "website/frmMondayNite.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace monday_nite_dialog_test_unit {

namespace {

// For each starting value, the radio button named for it starts checked. Ticking the other and
// clicking OK writes 1 - start into the variable given to the constructor.
TEST(MondayNiteDialog, ShowsAndSetsTheChoice)
{
    for (int start : {0, 1}) {
        int mnGraphic = start;
        frmMondayNite w(mnGraphic);
        EXPECT_EQ(w.windowTitle(), "Monday Night Web Page");
        EXPECT_TRUE(w.findChild<QRadioButton*>(QStringLiteral("opMNGraphic(%1)").arg(start))->isChecked());
        w.findChild<QRadioButton*>(QStringLiteral("opMNGraphic(%1)").arg(1 - start))->setChecked(true);
        w.findChild<QPushButton*>("cmdOK")->click();
        EXPECT_EQ(mnGraphic, 1 - start);
    }
}

} // namespace

} // namespace monday_nite_dialog_test_unit
