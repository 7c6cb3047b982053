#pragma once
// "Whats New": the changes of the current release, opened from the Help menu.
#include <QDialog>
#include <QStringList>

class QListWidget;

class whatsnewform : public QDialog {
    Q_OBJECT
public:
    explicit whatsnewform(QWidget* parent = nullptr);

    QListWidget* List1() const { return m_list; }

    // The items of the list, in order.
    static QStringList Items();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void fillList();

    QListWidget* m_list = nullptr;
    bool m_centred = false;
};

// Shows "Whats New" modal over parent and returns when it is closed.
void ShowWhatsNew(QWidget* parent);
