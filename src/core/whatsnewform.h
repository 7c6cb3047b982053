#pragma once
// "Whats New": the changes of the current release, opened from the Help menu.
#include "core/CentredDialog.h"

#include <QStringList>

class QListWidget;

class whatsnewform : public CentredDialog {
    Q_OBJECT
public:
    explicit whatsnewform(QWidget* parent = nullptr);

    QListWidget* List1() const { return m_list; }

    // The items of the list, in order.
    static QStringList Items();

private:
    void fillList();

    QListWidget* m_list = nullptr;
};

// Shows "Whats New" modal over parent and returns when it is closed.
void ShowWhatsNew(QWidget* parent);
