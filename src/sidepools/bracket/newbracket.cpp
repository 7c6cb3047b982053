/*
 * Runs the bracket pool dialog. On opening it rewrites the bracketwinner file and counts each
 * week's scheduled games. The size combo shows the round boxes for the size chosen and resets
 * them. Load fills them from the bracket player file, and Reload fills them from bracket<N>.dat.
 * Create / Update first builds m_slotTable and checks the boxes against it. It then writes the
 * backup, the settings, the rules and the bracket file. Once every game of the current week is
 * scored it advances that week's round, then saves and opens the page. Ties are marked magenta and
 * announced, so the user can correct them by hand.
 */
#include "sidepools/bracket/newbracket.h"

#include "core/ReportOutput.h"
#include "core/SeasonStore.h"
#include "core/TextHelpers.h"
#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"
#include "pool/PoolScoring.h"
#include "sidepools/bracket/BracketPage.h"
#include "sidepools/bracket/BracketRanking.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
const QString kCaption = QStringLiteral("Vask Bracket Pool");
// Marks a tie. IsMagenta compares a box's style sheet with this exact string, so any other style
// reads as unmarked.
const char* kMagenta = "background-color: rgb(255, 0, 255);";

// Shows an OK-only message box with an empty title.
void say(const QString& text, QWidget* parent) { platform::MsgBox(text, platform::OKOnly, QString(), parent); }
} // namespace

void ShowBracket(AppState& s, QWidget* parent)
{
    newbracket window(s, parent);
    // Modal: the call returns only when the dialog is closed.
    window.exec();
}

newbracket::newbracket(AppState& s, QWidget* parent) : CentredDialog(parent), m_s(s)
{
    setObjectName(QStringLiteral("newbracket"));
    setWindowTitle(kCaption);

    auto* top = new QGridLayout;
    cbplayers = new QComboBox(this);
    cbplayers->setObjectName(QStringLiteral("cbplayers"));
    // Editable, so a value can be typed in. sizeChosen parses the text, which means typed values
    // are checked there.
    cbplayers->setEditable(true);
    cbstart = new QComboBox(this);
    cbstart->setObjectName(QStringLiteral("cbstart"));
    cbstart->setEditable(true);
    Title = new QLineEdit(this);
    Title->setObjectName(QStringLiteral("Title"));
    Textrules = new QPlainTextEdit(this);
    Textrules->setObjectName(QStringLiteral("Textrules"));
    Textrules->setMaximumHeight(80);
    top->addWidget(new QLabel(QStringLiteral("# Players"), this), 0, 0);
    top->addWidget(cbplayers, 1, 0);
    top->addWidget(new QLabel(QStringLiteral("Start Week"), this), 0, 1);
    top->addWidget(cbstart, 1, 1);
    top->addWidget(new QLabel(QStringLiteral("Tournament Title"), this), 0, 2);
    top->addWidget(Title, 1, 2);
    top->addWidget(new QLabel(QStringLiteral("Rules"), this), 0, 3);
    top->addWidget(Textrules, 1, 3);

    // autoDefault is off, so none of these buttons becomes the dialog's default button.
    auto makeButton = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    cmdloadplayers = makeButton("cmdloadplayers", QStringLiteral("Load Players From Signup File"));
    Command3 = makeButton("Command3", QStringLiteral("Reload Bracket"));
    cmdcreatebracket = makeButton("cmdcreatebracket", QStringLiteral("Create / Update Bracket"));
    cmdHint = makeButton("cmdHint", QStringLiteral("Hint"));
    Command2 = makeButton("Command2", QStringLiteral("Cancel/Exit"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdloadplayers, Command3, cmdcreatebracket, cmdHint, Command2})
        buttons->addWidget(b);

    // The round columns.
    auto* columnsHost = new QWidget;
    auto* columns = new QHBoxLayout(columnsHost);
    QStringList members;
    // Only the first PlayerCount players are used, bounded by the vector's size, and only regular
    // pool members. Names are trimmed.
    for (int i = 0; i < m_s.PlayerCount && i < m_s.Players.size(); ++i)
        if (IsRegularPoolMember(m_s.Players[i]))
            members << m_s.Players[i].PlayingName.trimmed();
    // One column more than the rounds. The last column holds the single champion box, Combo7.
    for (int r = 1; r <= kBracketRounds + 1; ++r) {
        auto* col = new QVBoxLayout;
        col->addWidget(new QLabel(r <= kBracketRounds ? QStringLiteral("Round %1").arg(r) : kChampionText, columnsHost));
        const int count = r <= kBracketRounds ? ColumnBoxes(r) : 1;
        for (int k = 1; k <= count; ++k) {
            auto* c = new QComboBox(columnsHost);
            c->setEditable(true);
            // Typed text stays in the edit field but is never added to the list.
            c->setInsertPolicy(QComboBox::NoInsert);
            c->setMinimumContentsLength(14);
            c->setObjectName(QStringLiteral("Combo%1(%2)").arg(r).arg(k));
            if (r <= kBracketRounds) {
                c->addItems(members);
                // Round 3 also offers the text of a round-2 winner.
                if (r == 3)
                    c->addItem(WinnerRoundText(2));
                Combo[std::size_t(r - 1)].append(c);
            } else {
                Combo7 = c;
            }
            // No item selected and empty text, so a new box starts blank instead of showing the
            // first member.
            c->setCurrentIndex(-1);
            c->setEditText(QString());
            col->addWidget(c);
        }
        col->addStretch();
        columns->addLayout(col);
    }
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(columnsHost);
    scroll->setWidgetResizable(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->addWidget(scroll, 1);
    // Fits a 1024 x 768 screen with its frame; the round columns scroll.
    resize(1000, 700);

    // Load.
    m_s.WeeklySortInUse = m_s.WeeklySortOrder;
    cbplayers->clear();
    // The size and start-week lists are offered. Typed values are still checked by sizeChosen and
    // startChosen.
    for (int n = kBracketMinPlayers; n <= kBracketMaxPlayers; ++n)
        cbplayers->addItem(QString::number(n));
    for (int w = kBracketFirstWeek; w <= kBracketLastStartWeek; ++w)
        cbstart->addItem(QString::number(w));
    cbplayers->setCurrentIndex(-1);
    cbplayers->setEditText(QString());
    cbstart->setCurrentIndex(-1);
    cbstart->setEditText(QString());
    // Clamped so the ranking gets a real week: 0 becomes 1.
    const int current = std::clamp<int>(m_s.CurrentWeek, 1, kSeasonWeeks);
    const ScoringOptions o = BracketScoringOptions(m_s, m_s.WeeklySortInUse, current);
    // Rewritten at each opening. A failure is kept in m_winnerError, which the update step shows
    // again when the winner file cannot be read.
    const platform::FileResult written =
        WriteBracketWinnerFile(platform::ProgramFolder(), m_s.Schedule, m_s.Players, m_s.PlayerCount, o, current);
    if (!written)
        m_winnerError = CannotWriteText(QDir(platform::ProgramFolder()).filePath(kBracketWinnerFileName), written.error);
    // m_scheduled[w] counts the game slots of week w whose HomeTeam is nonzero. Index 0 is unused
    // because weeks are 1-based.
    for (int w = 1; w <= kSeasonWeeks; ++w)
        for (int g = 0; g < kGameSlots; ++g)
            m_scheduled[std::size_t(w)] += m_s.Game(w - 1, g).HomeTeam != 0;

    // activated is sent only when the user picks an item, so the setEditText calls in this class
    // do not reset the boxes.
    connect(cbplayers, &QComboBox::activated, this, [this] { cbplayers_Click(); });
    connect(cmdloadplayers, &QPushButton::clicked, this, &newbracket::cmdloadplayers_Click);
    connect(Command3, &QPushButton::clicked, this, &newbracket::Command3_Click);
    connect(cmdcreatebracket, &QPushButton::clicked, this, &newbracket::cmdcreatebracket_Click);
    connect(cmdHint, &QPushButton::clicked, this, &newbracket::cmdHint_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    // Queued, so the message appears once exec has started the event loop, not while the dialog is
    // still being built.
    if (!m_winnerError.isEmpty())
        QMetaObject::invokeMethod(this, [this] { say(m_winnerError, this); }, Qt::QueuedConnection);
}

QComboBox* newbracket::box(int round, int k) const
{
    // Any round past the last one gives the champion box, whatever k is. k is 1-based and its
    // range is not checked.
    return round > kBracketRounds ? Combo7 : Combo[std::size_t(round - 1)][k - 1];
}

int newbracket::sizeChosen() const
{
    bool ok = false;
    const int n = cbplayers->currentText().trimmed().toInt(&ok);
    // Surrounding spaces are trimmed first: " 16" gives 16, while "abc" or a size outside the
    // valid range gives 0.
    return ok && IsBracketSize(n) ? n : 0;
}

int newbracket::startChosen() const
{
    bool ok = false;
    const int w = cbstart->currentText().trimmed().toInt(&ok);
    return ok && IsBracketStartWeek(w) ? w : 0;
}

BracketBoxes newbracket::Boxes() const
{
    BracketBoxes b;
    for (int r = 1; r <= kBracketRounds; ++r)
        for (int k = 1; k <= ColumnBoxes(r); ++k)
            b.box(r, k) = box(r, k)->currentText();
    b.Champion = Combo7->currentText();
    return b;
}

void newbracket::SetBoxes(const BracketBoxes& b)
{
    for (int r = 1; r <= kBracketRounds; ++r)
        for (int k = 1; k <= ColumnBoxes(r); ++k)
            box(r, k)->setEditText(b.box(r, k));
    Combo7->setEditText(b.Champion);
}

// An exact string comparison with kMagenta.
bool newbracket::IsMagenta(int round, int k) const { return box(round, k)->styleSheet() == QLatin1String(kMagenta); }

void newbracket::clearMarks()
{
    // Covers the champion column as well, which has one box.
    for (int r = 1; r <= kBracketRounds + 1; ++r)
        for (int k = 1; k <= (r <= kBracketRounds ? ColumnBoxes(r) : 1); ++k)
            box(r, k)->setStyleSheet(QString());
}

void newbracket::mark(int round, int k) { box(round, k)->setStyleSheet(QLatin1String(kMagenta)); }

void newbracket::cbplayers_Click()
{
    const int n = sizeChosen();
    if (!n) {
        say(QStringLiteral("Choose a number of players from 2 to 64."), this);
        return;
    }
    // Boxes beyond RoundBoxes(n, r) are hidden but still exist, and Boxes() still reads their
    // text.
    for (int r = 1; r <= kBracketRounds; ++r)
        for (int k = 1; k <= ColumnBoxes(r); ++k)
            box(r, k)->setVisible(k <= RoundBoxes(n, r));
    clearMarks();
    // Everything already entered is replaced by a fresh bracket of n players.
    SetBoxes(NewBracketBoxes(n));
}

void newbracket::cmdloadplayers_Click()
{
    const QString folder = platform::ProgramFolder();
    // The checks run in this order: the file exists, the size is filled in, the start week is
    // filled in, and the size is valid. The start week is checked only for being filled in.
    if (!QFile::exists(QDir(folder).filePath(kBracketPlayerFileName))) {
        say(QStringLiteral(" You haven't imported players yet"), this);
        return;
    }
    if (cbplayers->currentText().isEmpty()) {
        say(QStringLiteral(" You need to set the # of players first"), this);
        return;
    }
    if (cbstart->currentText().isEmpty()) {
        say(QStringLiteral(" You need to set the starting Week number"), this);
        return;
    }
    const int n = sizeChosen();
    if (!n) {
        say(QStringLiteral("Choose a number of players from 2 to 64."), this);
        return;
    }
    QStringList names;
    BracketFileError error;
    const bool read = ReadBracketPlayerFile(folder, names, &error);
    // Runs whether or not the read succeeded, so damaged files are reported either way.
    WarnOfDamagedFiles(this);
    if (!read) {
        say(error.message(), this);
        return;
    }
    SetBoxes(BracketBoxesOfNames(n, names));
}

void newbracket::Command3_Click()
{
    const QString folder = platform::ProgramFolder();
    if (cbplayers->currentText().isEmpty()) {
        say(QStringLiteral("You need to specify # of players then click reload bracket"), this);
        return;
    }
    const int n = sizeChosen();
    if (!n) {
        say(QStringLiteral("Choose a number of players from 2 to 64."), this);
        return;
    }
    QVector<BracketRecord> records;
    BracketFileError error;
    if (!ReadBracketFile(folder, n, records, &error)) {
        WarnOfDamagedFiles(this);
        // An empty error.File means no bracket file of this size exists yet. Any other failure
        // shows its own message.
        say(error.File.isEmpty() ? QStringLiteral("you are trying to load a bracket you haven't created yet")
                                 : error.message(),
            this);
        return;
    }
    // The start week and title come from the settings. weeks takes startChosen() of the text just
    // set, so an invalid start gives 0 and the loop below leaves every box empty.
    const BracketSettings settings = ReadBracketSettings(m_s.IniPath, n);
    cbstart->setEditText(settings.Start);
    Title->setText(settings.Title);
    const BracketWeeks weeks{n, startChosen()};
    QString rules;
    if (ReadBracketRules(folder, n, rules))
        Textrules->setPlainText(rules);
    WarnOfDamagedFiles(this);
    clearMarks();
    // All boxes and the champion box are cleared before the file's records are applied.
    SetBoxes(BracketBoxes());
    Combo7->setEditText(QString());
    // next[r] is the next box to fill in round r from 2 upward, filled in file order: three
    // round-2 records fill boxes 1, 2 and 3. In round 1 the record's Code is the box number.
    std::array<int, kBracketRounds + 1> next{};
    next.fill(1);
    for (const BracketRecord& rec : records) {
        if (weeks.StartWeek == 0)
            break;
        // The record of the champion week goes to the champion box.
        if (rec.Week == weeks.championWeek()) {
            Combo7->setEditText(rec.Text);
            continue;
        }
        const int r = weeks.roundOfWeek(rec.Week);
        if (r == 1) {
            if (rec.Code >= 1 && rec.Code <= ColumnBoxes(1))
                box(1, rec.Code)->setEditText(rec.Text);
        } else if (r >= 2 && next[std::size_t(r)] <= ColumnBoxes(r)) {
            box(r, next[std::size_t(r)]++)->setEditText(rec.Text);
        }
    }
}

bool newbracket::moveplayers(int n, const BracketWeeks& weeks)
{
    // Builds the records from the boxes through m_slotTable. On a refusal, the message names the
    // round, or the champion box, and the text, and nothing is written.
    const BracketRecordsResult r = BracketRecordsOfBoxes(Boxes(), weeks, m_slotTable);
    if (!r.ok()) {
        say(QStringLiteral("%1: \"%2\" is not a player of this bracket. Nothing was saved.")
                .arg(r.RefusedRound > kBracketRounds ? kChampionText : QStringLiteral("Round %1").arg(r.RefusedRound),
                     r.RefusedText),
            this);
        return false;
    }
    const QString folder = platform::ProgramFolder();
    // Replaces bracket<N>.dat with the records.
    const platform::FileResult w = WriteBracketFile(folder, n, r.Records);
    if (!w) {
        say(CannotWriteText(QDir(folder).filePath(BracketFileName(n)), w.error), this);
        return false;
    }
    return true;
}

void newbracket::cmdcreatebracket_Click()
{
    // The checks run in this order: the start week is filled in, the size is valid, and the start
    // week is valid.
    if (cbstart->currentText().isEmpty()) {
        say(QStringLiteral(" You need to enter what week the Bracket is starting"), this);
        return;
    }
    const int n = sizeChosen();
    const int start = startChosen();
    if (!n) {
        say(QStringLiteral("Choose a number of players from 2 to 64."), this);
        return;
    }
    if (!start) {
        say(QStringLiteral("Choose a start week from 1 to 21."), this);
        return;
    }
    BracketWeeks weeks{n, start};
    const QString folder = platform::ProgramFolder();
    const int current = m_s.CurrentWeek;

    // The slot table, and the bracket file the boxes give, before anything is written.
    QVector<BracketRecord> existing;
    BracketFileError error;
    // A failed read with an empty error.File means the bracket is new, and the click goes on. Any
    // other read failure stops before anything is written.
    const bool haveFile = ReadBracketFile(folder, n, existing, &error);
    WarnOfDamagedFiles(this);
    if (!haveFile && !error.File.isEmpty()) {
        say(error.message(), this);
        return;
    }
    // The slot table is built from the boxes when the bracket starts in or after the current week,
    // or when no file exists. Otherwise it is built from the file's records of the start week:
    // with start 3 and current week 5, it comes from the file.
    if (start >= current || !haveFile)
        m_slotTable = SlotTableFromBoxes(Boxes());
    else
        m_slotTable = SlotTableFromRecords(existing, start);
    // The check runs before any write. On a refusal, moveplayers repeats the same check only to
    // show its message, and writes nothing.
    const BracketRecordsResult check = BracketRecordsOfBoxes(Boxes(), weeks, m_slotTable);
    if (!check.ok()) {
        moveplayers(n, weeks);   // shows the refusal
        return;
    }

    BracketPageInput in;
    in.Players = n;
    in.Title = Title->text();
    in.Rules = BoxText(Textrules);
    in.StartWeekText = cbstart->currentText();
    in.CurrentWeek = current;
    in.WeeklySortInUse = m_s.WeeklySortInUse;
    in.Settings = &m_s;
    in.Boxes = Boxes();
    PageWriter page;
    WriteBracketPageHead(page, in);

    // Failures of the backup, settings and rules writes are only reported. Only a failed bracket
    // file write stops the page.
    const platform::FileResult backup = BackupBracketFile(folder, n);
    if (!backup)
        say(CannotWriteText(QDir(folder).filePath(BracketBackupFileName(n)), backup.error), this);
    const platform::FileResult settings = WriteBracketSettings(m_s.IniPath, n, cbstart->currentText(), Title->text());
    if (!settings)
        say(CannotWriteText(m_s.IniPath, settings.error), this);
    const platform::FileResult rules = WriteBracketRules(folder, n, BoxText(Textrules));
    if (!rules)
        say(CannotWriteText(QDir(folder).filePath(BracketRulesFileName(n)), rules.error), this);
    if (!moveplayers(n, weeks))
        return;

    // Writes the page's data block, and may advance the round and rewrite the bracket file.
    UpdateBracketForWeek(n, weeks, page, in);

    WriteBracketPageEnd(page, m_s);
    const QString path = WebPagePath(m_s, BracketPageName(n));
    // The page is saved only after its end is written. On success it is opened with the system's
    // default handler.
    const StoreResult saved = page.Save(path);
    if (!saved) {
        say(CannotWriteText(path, saved.error), this);
        return;
    }
    platform::ShellOpen(path);
}

void newbracket::UpdateBracketForWeek(int n, BracketWeeks& weeks, PageWriter& page, const BracketPageInput& base)
{
    const QString folder = platform::ProgramFolder();
    // Reads back the settings that were just written into the controls.
    const BracketSettings settings = ReadBracketSettings(m_s.IniPath, n);
    cbstart->setEditText(settings.Start);
    Title->setText(settings.Title);
    const int current = m_s.CurrentWeek;
    BracketPageInput in = base;
    // Writes the data block from the boxes as they stand. It is used by every path that does not
    // advance the round.
    auto notAdvanced = [&] {
        in.Boxes = Boxes();
        WriteBracketNotAdvanced(page, in, m_slotTable);
    };
    // Before the start week there is nothing to advance.
    if (current < weeks.StartWeek) {
        notAdvanced();
        return;
    }
    int scored = 0;
    // Counts the played games of the current week. A week outside the season gives 0.
    if (current >= 1 && current <= kSeasonWeeks)
        for (int g = 0; g < kGameSlots; ++g)
            scored += m_s.Game(current - 1, g).IsPlayed();
    QVector<BracketRecord> records;
    // Errors are not reported here, and records may stay empty.
    ReadBracketFile(folder, n, records, nullptr);
    AddPlayerRecords(m_slotTable, records);
    // In the start week with no scores yet, the bracket is shown as it stands.
    if (scored == 0 && current == weeks.StartWeek) {
        notAdvanced();
        return;
    }
    const int scheduled = current >= 1 && current <= kSeasonWeeks ? m_scheduled[std::size_t(current)] : 0;
    // Every scheduled game must be scored: with 14 scheduled and 13 played, the round is not
    // advanced.
    if (scored != scheduled) {
        say(QStringLiteral("Games still in progress - not all scores entered"), this);
        notAdvanced();
        return;
    }
    // movewinners
    QVector<BracketResultRow> results;
    BracketFileError error;
    const bool read = ReadBracketWinnerFile(folder, results, &error);
    WarnOfDamagedFiles(this);
    if (!read) {
        // An empty error.File means the file was missing, so the write error kept from opening is
        // shown.
        say(error.File.isEmpty() ? m_winnerError : error.message(), this);
        notAdvanced();
        return;
    }
    BracketBoxes boxes = Boxes();
    // Advances a copy of the boxes. The dialog takes the copy only when a round was played.
    const BracketAdvance advance = AdvanceBracketRound(boxes, records, BracketWeekResults(results, current), weeks, current);
    if (advance.Round == 0) {
        notAdvanced();
        return;
    }
    SetBoxes(boxes);
    // For each tie, both of its boxes are marked, along with the box it feeds (the champion box
    // when NextBox is 0). One message is shown per tie.
    for (const BracketTie& t : advance.Ties) {
        mark(t.Round, t.BoxA);
        mark(t.Round, t.BoxB);
        if (t.NextBox == 0)
            Combo7->setStyleSheet(QLatin1String(kMagenta));
        else
            mark(t.Round + 1, t.NextBox);
        say(QStringLiteral("** Tied game ** - ") + t.A + QStringLiteral("/") + t.B + QStringLiteral("\n")
                + QStringLiteral("You must decide who advances"),
            this);
    }
    // The result is not checked: on a refusal the message is shown and the page is still written.
    moveplayers(n, weeks);
    in.Boxes = Boxes();
    // Round 1 shows the start-week records, and later rounds show each round's own week.
    if (advance.Round == 1)
        WriteBracketAfterRoundOne(page, in, m_slotTable, results, weeks.StartWeek);
    else
        WriteBracketAfterLaterRound(page, in, m_slotTable, results, weeks.StartWeek);
}

void newbracket::cmdHint_Click()
{
    const QStringList lines = {
        QStringLiteral("Entering Players:"),
        QStringLiteral("Set the number of players and the starting NFL week that the Bracket begins. Select the player "
                       "pairings (Player1 vs Player2  Player3 vs Player4  etc.) from the dropdown box. If you had the "
                       "Bracket as a option on your Vask generated signup page, you can select to load players from "
                       "the signup file."),
        QString(),
        QStringLiteral("Updating Bracket:"),
        QStringLiteral("AFTER ALL scores are entered, select the number of players then select Reload Bracket.This will "
                       "load the players into the pairing boxes, then select Create/Update Bracket"),
        QString(),
        QStringLiteral("Correcting Tie Results:"),
        QStringLiteral("This happens when the 2 players have the same number of wins/points and their Tiebreaker is the "
                       "same. YOU must decide who advances."),
        QStringLiteral("Verify the current NFL week is the week you are now in. Example - you just have entered all "
                       "scores for week 1 and now the current week is 2 as Week 1 is over."),
        QStringLiteral("Once the current week is verified, select the number of players, reload the bracket and manually "
                       "adjust the player you are advancing in the Tied box , then select Create/Update Bracket"),
    };
    // The lines are joined with CR LF into one informational message.
    platform::MsgBox(lines.join(QStringLiteral("\r\n")), platform::OKOnly | platform::Information,
                     QStringLiteral("Some Helpful Hints"), this);
}
