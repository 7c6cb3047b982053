#pragma once
// Shows a row of the mailbox and lets events run until the message shows:
// the window reads it away from its thread, with the list disabled meanwhile.
#include "mail/frmImportPOP.h"
#include "support/WaitFor.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

inline bool ShowAndWait(frmImportPOP& w, QTreeWidgetItem* row, int timeoutMs = 60000)
{
    w.ShowMessage(row);
    const bool shown = WaitFor([&] { return w.lsvMails->isEnabled(); }, timeoutMs);
    EXPECT_TRUE(shown) << "the message did not show";
    return shown;
}
