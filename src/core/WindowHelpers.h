#pragma once
// Window routines shared by the dialogs.
#include <QFont>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

class QWidget;
class QLabel;
class QLineEdit;
class CodePageRefusalMessage;

// Says once, in one warning box, which data files were found damaged when
// they were read (TakeDamagedFileWarnings); nothing when none is new.
void WarnOfDamagedFiles(QWidget* parent);

// Moves the window so that it is centred on its screen.
void CenterForm(QWidget* window);
// Moves the window so that it is centred on the window of owner (the main
// window for most), kept on owner's screen; on its screen without an owner.
void CenterOnOwner(QWidget* window, const QWidget* owner);

// The fixed-pitch font ("Courier New") of lists whose lines stand in columns.
QFont FixedPitchFont(double points);

// Selects the whole text of a text box.
void SelectAllText(QLineEdit* box);

// Every text box whose text is stored (member, team and pool texts, settings)
// takes only characters of the single-byte character set the files are
// written in: a character it cannot hold is refused as it is typed, pasted
// or dropped, and a message names it. Text set by the program is not
// checked (it comes from the files, so it always fits).
void RefuseCharactersOutsideCodePage(QLineEdit* box);
// The message of that refusal, naming the refused characters.
QString CodePageRefusalText(const QString& characters);

// The text of a multi-line box as it stands, its lines ended by '\n', for a
// file or a mail. Unlike toPlainText(), which turns a no-break space into a
// plain one, every character of the box is kept.
QString BoxText(const QPlainTextEdit* box);

// A control that an option hides keeps its place in the layout, so the
// controls around it stay where the user last saw them.
void KeepPlaceWhenHidden(QWidget* control);

// A label whose text an option changes keeps the width of the widest of the
// texts it can show, so the controls beside it stay in place.
void KeepWidthForTexts(QLabel* label, const QStringList& texts);

// A multi-line box for a text that stays one line (a picksheet comment, the
// e-mail picksheet's introduction): the text wraps on screen, Enter is
// swallowed, Tab moves on, gaining the focus selects the whole text, a pasted
// line break becomes a blank, and characters the files cannot hold are
// refused as in RefuseCharactersOutsideCodePage. With a typing limit, typing
// and pasting stop at that many characters; a longer text set by the program
// (read from a file) is kept whole.
class OneLineTextBox : public QPlainTextEdit {
public:
    explicit OneLineTextBox(QWidget* parent = nullptr);
    // Characters that can be typed; 0 for no limit.
    void setTypingLimit(int characters) { m_limit = characters; }
    int typingLimit() const { return m_limit; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // How many characters may still be added in place of the selection.
    int room() const;

    int m_limit = 0;
    CodePageRefusalMessage* m_refusals;
};
