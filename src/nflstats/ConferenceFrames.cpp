/*
 * Builds the four division frames and the two conference emblems of a standings window and
 * switches them between the conferences. The constructor creates each frame with its team list,
 * then the emblems, and ends with ShowConference(NFC), so captions, colours and emblems are set
 * before anything is filled. ShowConference stores the conference that FillConferenceLists reads
 * to pick divisions 0-3 or 4-7, so it must run before a fill.
 */
#include "nflstats/ConferenceFrames.h"

#include "platform/ProgramFolder.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// Loads the file from the program folder; when the picture does not load, the label shows the
// fallback text instead, bold and in the given colour.
QLabel* emblem(const QString& name, const QString& file, const QString& fallback, const QColor& colour,
               QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedSize(36, 36);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    // The label size is fixed at 36 by 36 and the contents are scaled, so a picture of any size is
    // stretched to fill the box.
    label->setScaledContents(true);
    const QPixmap picture(platform::ProgramFile(file));
    if (!picture.isNull()) {
        label->setPixmap(picture);
    } else {
        label->setText(fallback);
        label->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(colour.name()));
    }
    return label;
}
} // namespace

ConferenceFramesWindow::ConferenceFramesWindow(AppState& s, const NflWindowFrame& frame, QWidget* parent)
    : NflTableWindow(s, frame, QStringLiteral("&Print"), parent)
{
    for (int k = 0; k < 4; ++k) {
        frTeam[k] = new QGroupBox(this);
        frTeam[k]->setObjectName(QStringLiteral("frTeam(%1)").arg(k));
        frTeam[k]->setFont(NflTableFont());
        lstTeam[k] = MakeTeamList(QStringLiteral("lstTeam(%1)").arg(k), frTeam[k], 68, 4);
        auto* inner = new QVBoxLayout(frTeam[k]);
        inner->addWidget(lstTeam[k]);
    }
    Image1[0] = emblem(QStringLiteral("Image1(0)"), QStringLiteral("afc.gif"), QStringLiteral("AFC"), kRed, this);
    Image1[1] = emblem(QStringLiteral("Image1(1)"), QStringLiteral("nfc.gif"), QStringLiteral("NFC"), kBlue, this);
    ShowConference(Conference::NFC);
}

void ConferenceFramesWindow::ShowConference(Conference c)
{
    m_conference = c;
    // NFC covers divisions 0 to 3 and AFC divisions 4 to 7; for AFC, k = 2 gives the heading of
    // division 6.
    const int first = c == Conference::NFC ? 0 : 4;
    for (int k = 0; k < 4; ++k) {
        frTeam[k]->setTitle(SplitFrameHeading(first + k));
        StyleTableFrame(frTeam[k], lstTeam[k], c == Conference::NFC ? kBlue : kRed);
    }
    // Image1[0] is the AFC emblem and Image1[1] the NFC one, so only the emblem of c stays
    // visible.
    Image1[0]->setVisible(c == Conference::AFC);
    Image1[1]->setVisible(c == Conference::NFC);
}

void ConferenceFramesWindow::clearList(int k) { lstTeam[k]->clear(); }
