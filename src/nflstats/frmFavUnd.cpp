/*
 * Builds the favourite/underdog standings window and drives FavUndStandingsModel from three groups
 * of radio buttons: venue, side, and conference. Every handler ends in RefreshFavUndView, which
 * copies the side and venue into the model, recomputes it from the app state and refills the
 * conference lists. Venue handlers pass their own venue. The other handlers read the venue back
 * from the buttons through selectedVenue. MakeReportJob gathers the model's text, clipboard, print
 * and web outputs.
 */
#include "nflstats/frmFavUnd.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Puts the given radio buttons in a sunken frame with their own QButtonGroup. Each pair is then
// exclusive within itself and independent of the other groups. The group is owned by the frame and
// the frame by parent.
QFrame* panel(QWidget* parent, std::initializer_list<QRadioButton*> options)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    auto* box = new QVBoxLayout(frame);
    box->setContentsMargins(4, 2, 4, 2);
    auto* group = new QButtonGroup(frame);
    for (QRadioButton* op : options) {
        // Reparenting moves each button from the window into the frame, so it is laid out inside
        // the panel.
        op->setParent(frame);
        box->addWidget(op);
        group->addButton(op);
    }
    return frame;
}
} // namespace

frmFavUnd::frmFavUnd(AppState& s, FavUndStandingsModel& model, QWidget* parent)
    : ConferenceFramesWindow(s,
                             {QStringLiteral("frmFavUnd"), QStringLiteral(" NFL  Favorite/Underdog  Standings"), 8940,
                              7290, 0, NflWindowFrame::None},
                             parent),
      m_model(model)
{
    OpOverall = NflOption(QStringLiteral("Overall"), QStringLiteral("OpOverall"), QColor(255, 0, 0), this);
    OpHome = NflOption(QStringLiteral("At Home"), QStringLiteral("OpHome"), QColor(128, 0, 128), this);
    OpRoad = NflOption(QStringLiteral("On Road"), QStringLiteral("OpRoad"), QColor(0, 0, 255), this);
    OpFav = NflOption(QStringLiteral("As Favorites"), QStringLiteral("OpFav"), QColor(), this);
    OpUnd = NflOption(QStringLiteral("As Underdogs"), QStringLiteral("OpUnd"), QColor(), this);
    OpAFC = NflOption(QStringLiteral("AFC"), QStringLiteral("OpAFC"), QColor(255, 0, 0), this);
    OpNFC = NflOption(QStringLiteral("NFC"), QStringLiteral("OpNFC"), QColor(0, 0, 255), this);

    auto* venueBox = new QVBoxLayout;
    venueBox->setSpacing(0);
    // A separate group keeps the three venue buttons exclusive among themselves, because they stay
    // on the window rather than in a panel.
    auto* venueGroup = new QButtonGroup(this);
    for (QRadioButton* op : {OpOverall, OpHome, OpRoad}) {
        venueBox->addWidget(op);
        venueGroup->addButton(op);
    }

    auto* layout = new QVBoxLayout(this);
    for (QGroupBox* f : frTeam)
        layout->addWidget(f, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(venueBox);
    bottom->addWidget(panel(this, {OpFav, OpUnd}));
    bottom->addWidget(panel(this, {OpAFC, OpNFC}));
    bottom->addWidget(Image1[0]);
    bottom->addWidget(Image1[1]);
    bottom->addStretch(1);
    bottom->addLayout(WeekListsLayout());
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdOK);
    bottom->addLayout(buttons);
    layout->addLayout(bottom);

    connect(OpOverall, &QRadioButton::clicked, this, &frmFavUnd::OpOverall_Click);
    connect(OpHome, &QRadioButton::clicked, this, &frmFavUnd::OpHome_Click);
    connect(OpRoad, &QRadioButton::clicked, this, &frmFavUnd::OpRoad_Click);
    connect(OpFav, &QRadioButton::clicked, this, &frmFavUnd::OpFav_Click);
    connect(OpUnd, &QRadioButton::clicked, this, &frmFavUnd::OpUnd_Click);
    connect(OpNFC, &QRadioButton::clicked, this, &frmFavUnd::OpNFC_Click);
    connect(OpAFC, &QRadioButton::clicked, this, &frmFavUnd::OpAFC_Click);

    // Load: favourites of the NFC overall from week 1. The options are set
    // without their handlers, and the view computed once after all of them.
    m_model.StartWeekIndex = 0;
    OpFav->setChecked(true);
    OpNFC->setChecked(true);
    OpOverall->setChecked(true);
    ShowConference(Conference::NFC);
    // The venue is passed in directly, since no click handler has run to supply it.
    RefreshFavUndView(TableVenue::Overall);
    FinishLoad();
}

TableVenue frmFavUnd::selectedVenue() const
{
    // Overall is the fallback when neither At Home nor On Road is checked.
    return OpHome->isChecked() ? TableVenue::AtHome : OpRoad->isChecked() ? TableVenue::OnRoad : TableVenue::Overall;
}

// Venue buttons pass their own venue. The side and conference buttons keep the checked venue
// through RefreshView.
void frmFavUnd::OpOverall_Click() { RefreshFavUndView(TableVenue::Overall); }
void frmFavUnd::OpHome_Click() { RefreshFavUndView(TableVenue::AtHome); }
void frmFavUnd::OpRoad_Click() { RefreshFavUndView(TableVenue::OnRoad); }
void frmFavUnd::OpFav_Click() { RefreshView(); }
void frmFavUnd::OpUnd_Click() { RefreshView(); }

void frmFavUnd::OpNFC_Click()
{
    ShowConference(Conference::NFC);
    RefreshView();
}

void frmFavUnd::OpAFC_Click()
{
    ShowConference(Conference::AFC);
    RefreshView();
}

void frmFavUnd::RefreshView() { RefreshFavUndView(selectedVenue()); }

void frmFavUnd::RefreshFavUndView(TableVenue venue)
{
    // Anything other than Underdogs being checked counts as Favourites.
    m_model.Side = OpUnd->isChecked() ? FavUndSide::Underdogs : FavUndSide::Favourites;
    m_model.Venue = venue;
    m_model.Refresh(m_s);
    // The lists read the tables that Refresh just rebuilt, so this call has to come after it.
    FillConferenceLists(m_model.FavUndTable, m_model.FavUndRows);
}

ReportJob frmFavUnd::MakeReportJob()
{
    ReportJob job;
    job.printName = QStringLiteral("Favorite-Underdog Standings");
    SetTextAnswers(job, m_model.TextFileLines(m_s), FavUndTextFileName(m_s.CurrentWeek),
                   QStringLiteral("Favorite/Underdog Text File"),
                   QStringLiteral("Favorite/Underdog standings are on the clipboard"),
                   QStringLiteral("Favorite/Underdog Standings"));
    // Assigned after SetTextAnswers, so the model's own ClipboardText overrides any clipboard text
    // already in the job.
    job.clipboardText = m_model.ClipboardText(m_s);
    const FavUndStandingsModel& model = m_model;
    const AppState& s = m_s;
    // The lambda holds references to the model and the app state, which have to outlive the job.
    job.print = [&model, &s](platform::Printout& p) { return model.Print(p, s); };
    job.copiesPerPlayer = m_s.PlayerCount;
    SetWebAnswer(job, kFavUndPageName, QStringLiteral("Favorite/Underdog Web Page"),
                 [this] { return BuildWebPage(); });
    return job;
}
