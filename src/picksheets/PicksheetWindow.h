#pragma once
// The window that the printed picksheets share: the week, the Thursday game,
// the comment, the name, grouping and label choices, the output and the
// copies, with the rules that show and hide them. Each sheet's window sets
// what differs and carries out its own create press.
#include "core/AppState.h"
#include "core/CentredDialog.h"
#include "picksheets/PrintedPicksheets.h"
#include "platform/Help.h"
#include "platform/Printout.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

struct PicksheetWindowKind {
    QString objectName;       // "frmStandard"
    QString title;            // window caption
    QString frameCaption;     // "Standard   Piksheet"
    QString banner;           // label under the frame; empty for none
    QString commentTooltip;
    QString createCaption = QStringLiteral("&Creat&e");
    QString copiesCaption = QStringLiteral("Select # of Copies If Printing");
    platform::HelpTopic helpTopic = platform::HelpTopic::Contents;
    int commentLimit = 0;     // characters that can be typed; 0 for no limit
    bool outputs = true;      // the " Send Output To: " frame
    bool labelChoice = true;  // the " USE  NFL" frame
    bool picture = false;     // the "QRImage" box
    bool thursdayPreset = true;
    double raiseTwips = 0;    // placed this far above the screen's centre
};

class PicksheetWindow : public CentredDialog {
    Q_OBJECT
public:
    PicksheetWindow(AppState& s, const PicksheetWindowKind& kind, QWidget* parent = nullptr);

    QComboBox* cboWeek = nullptr;
    QLabel* Label1 = nullptr;
    QCheckBox* ckthursday = nullptr;
    QGroupBox* fraComment = nullptr;
    QPlainTextEdit* txtComment = nullptr;
    QRadioButton* OpName[2] = {};
    QRadioButton* OpGroup[2] = {};
    QRadioButton* OpCName = nullptr;
    QRadioButton* OpTName = nullptr;
    QRadioButton* OpOutput[3] = {};   // text file, printer, clipboard
    QCheckBox* CkNum = nullptr;
    QScrollBar* hsbNumCopies = nullptr;
    QLabel* lblNumCopies = nullptr;
    QLabel* lblNum = nullptr;
    QLineEdit* QRImage = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdCancel = nullptr;

    enum class Output { None, TextFile, Printer, Clipboard };
    Output ChosenOutput() const;
    bool FavUnd() const;
    bool TeamNamesChosen() const;
    bool NamesShown() const;
    int Copies() const;
    QString Comment() const;

    const TeamRecordTable& TeamRecords() const { return m_records; }
    const QStringList& CommentLines() const { return m_commentLines; }
    const TeamLabelTable& TeamLabels() const { return m_labels; }

public slots:
    void cboWeek_Click();
    void CkNum_Click();
    void hsbNumCopies_Change(int value);
    void OpName_Click(int index);
    void OpOutput_Click(int index);
    void cmdOK_Click();
    void cmdHelp_Click();
    void cmdCancel_Click();

protected:
    void placeOnFirstShow() override;

    // The create press of the window.
    virtual void Create() = 0;

    // Steps of the create press.
    void CountRecords();
    // Stores the choices in the shared values and writes "Comment", "GroupBy"
    // and, with writeTeam, "Team" (plus extra keys) to [Picksheets].
    void StoreChoices(bool writeTeam, const QList<std::pair<QString, QString>>& extra = {});
    void Wrap(int width, int tableSize);
    void FillLabels();
    // The sheet's content gathered from the window and the shared values.
    PicksheetContent Content(int firstSlot) const;
    bool WarnIncomplete(const QString& text);   // always false
    // The output step of the create press: the text file (under
    // textFileTitle), the printer (refused with copiesWarning when neither
    // "One Per Player" nor a count is chosen) or the clipboard; with no
    // output chosen the "where" warning.
    void SendOutput(const std::function<QString()>& text, const QString& textFileTitle, const QString& copiesWarning,
                    const std::function<platform::PrintResult(platform::Printout&)>& print);
    // Writes the text file; a success tells the user under title and closes.
    void WriteTextFile(const QString& text, const QString& title);
    void CopyToClipboard(const QString& text);
    // Prints through the shared printer's printout; a success closes.
    void Print(const std::function<platform::PrintResult(platform::Printout&)>& print);

    AppState& m_s;
    PicksheetWindowKind m_kind;
    bool m_loading = false;
    TeamRecordTable m_records{};
    QStringList m_commentLines;
    TeamLabelTable m_labels;
    TeamLabelTable m_shortLabels;

private:
    void showCopies(bool count, bool onePerPlayer);
};
