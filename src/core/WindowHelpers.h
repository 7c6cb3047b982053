#pragma once
// Window routines shared by the dialogs.
class QWidget;
class QLineEdit;

// Moves the window so that it is centred on its screen.
void CenterForm(QWidget* window);

// Selects the whole text of a text box.
void SelectAllText(QLineEdit* box);
