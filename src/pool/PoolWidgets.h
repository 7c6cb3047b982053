#pragma once
// Small control makers shared by the pool windows.
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// A label with its object name.
QLabel* NamedLabel(QWidget* parent, const QString& name, const QString& text = QString());

// A button with its object name that does not become the default button
// when it takes the focus.
QPushButton* NamedButton(QWidget* parent, const QString& name, const QString& caption);
