#pragma once
// The base of the analyses' window tests: a program folder with "TxtFiles"
// and "Webpages", a pool title and page colours that show in the pages, and
// no output answers left over.
#include "core/AppState.h"
#include "core/OutputDialogs.h"
#include "support/TestProgramFolder.h"

#include <QDir>

#include <gtest/gtest.h>

class AnalysesWindowTest : public ::testing::Test {
protected:
    TestProgramFolder folder;
    AppState s;

    void SetUp() override
    {
        ClearQueuedOutputAnswers();
        folder.prepare(s);
        QDir(folder.path("")).mkdir("Webpages");
        QDir(folder.path("")).mkdir("TxtFiles");
        s.PoolTitle = QStringLiteral("Our <Office> Pool");
        s.PoolPageHeadingColor = QStringLiteral("#800000");
        s.PoolPageTitleColor = QStringLiteral("#000080");
        s.PoolPageLeftTitleGraphic = QStringLiteral("pool_two.gif");
    }
    void TearDown() override { ClearQueuedOutputAnswers(); }
};
