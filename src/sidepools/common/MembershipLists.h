#pragma once
// The side pools' membership lists: "General Pool" lists every player in
// roster order, the members list the pool's members sorted by name, and a
// trash image removes members. Names are moved by dragging: from "General
// Pool" onto the members list to add, from the members list onto the trash
// to remove; elsewhere the pointer shows that nothing can be dropped. Every
// entry carries the player's index in the roster.
//
// The drops end in DropOnMembers and DropOnTrash, plain methods that tests
// call directly.
#include "core/PlayerStore.h"

#include <QLabel>
#include <QListWidget>
#include <QObject>

#include <functional>

// A list whose selected entry can be dragged, and which may take drops.
class MembershipDragList : public QListWidget {
    Q_OBJECT
public:
    explicit MembershipDragList(QWidget* parent = nullptr);
    // Called when a drag from `from` is dropped here; null: no drops taken.
    std::function<void()> onDrop;
    const QListWidget* acceptsFrom = nullptr;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    QPoint m_pressAt;
    bool m_pressedOnSelected = false;
};

// The trash image: takes drops from the members list.
class MembershipTrash : public QLabel {
    Q_OBJECT
public:
    explicit MembershipTrash(QWidget* parent = nullptr);
    std::function<void()> onDrop;
    const QListWidget* acceptsFrom = nullptr;

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};

class MembershipLists : public QObject {
    Q_OBJECT
public:
    // membership gives a player's membership field of the pool.
    MembershipLists(QVector<PlayerRecord>& players, std::function<quint8&(PlayerRecord&)> membership,
                    QWidget* parent);

    MembershipDragList* general = nullptr;   // "General Pool"
    MembershipDragList* members = nullptr;   // the pool's members, sorted
    MembershipTrash* trash = nullptr;        // imgTrash

    // Fills both lists from the first count players; returns the members found.
    int Fill(int count);
    void ClearMembers();
    int MemberCount() const { return m_memberCount; }

    // The drop on the members list: adds the selected "General Pool" entry
    // unless none is selected or the same name is already a member; the
    // player's membership becomes 1. Returns whether a member was added.
    bool DropOnMembers();
    // The drop on the trash: removes the selected member; the membership of
    // the player the entry carries becomes 0 (the picks stay). Returns
    // whether a member was removed.
    bool DropOnTrash();

signals:
    void membershipChanged();

private:
    QVector<PlayerRecord>& m_players;
    std::function<quint8&(PlayerRecord&)> m_membership;
    int m_memberCount = 0;
};

// Lays the lists out on page: "General Pool" on the left, the members under
// membersTitle on the right, the drag hints and the trash between them; both
// lists in the fixed-pitch font.
void LayOutMembershipLists(MembershipLists* lists, QWidget* page, const QString& membersTitle);

// Roster index carried by a list entry.
constexpr int kPlayerIndexRole = Qt::UserRole;
