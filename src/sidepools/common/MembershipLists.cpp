/*
 * Implements the drag-and-drop membership editor. A press on a selected entry followed by a long
 * enough move starts a drag whose MIME data carries the dragged row. Each drop target accepts only
 * drags from the list wired as its acceptsFrom and only when it has an onDrop callback. The
 * constructor wires the members list to take drops from "General Pool" and the trash to take drops
 * from the members list. The drops call DropOnMembers and DropOnTrash, which act on the source
 * list's current selection rather than on the MIME payload. Both methods update the player's
 * membership field through the supplied accessor and keep m_memberCount in step with the members
 * list.
 */
#include "sidepools/common/MembershipLists.h"

#include "core/WindowHelpers.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {
// Private MIME format marking a member drag; its data is the row number as text, but the drop
// handlers do not read it.
const QString kMemberMime = QStringLiteral("application/x-quillbrook-member");

// The small marker dragged under the pointer.
QPixmap dragMarker()
{
    QPixmap pm(12, 12);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setBrush(Qt::darkBlue);
    p.setPen(Qt::white);
    p.drawRect(1, 1, 10, 10);
    return pm;
}

// A drop qualifies only if the expected source is set, the drag came from that exact widget, and
// it carries the member format.
bool fromSource(const QDropEvent* e, const QListWidget* source)
{
    return source && e->source() == source && e->mimeData()->hasFormat(kMemberMime);
}

// A drag over a target: taken only from the target's source list; anything
// else shows the no-drop pointer.
void offerDrop(QDropEvent* e, const std::function<void()>& onDrop, const QListWidget* source)
{
    if (onDrop && fromSource(e, source))
        e->acceptProposedAction();
    else
        e->ignore();
}

// With no onDrop callback, or a drag from anywhere else, the drop is refused and nothing changes.
void takeDrop(QDropEvent* e, const std::function<void()>& onDrop, const QListWidget* source)
{
    if (!onDrop || !fromSource(e, source)) {
        e->ignore();
        return;
    }
    // Accepts the proposed move before running the callback, which then reads the source list's
    // current selection.
    e->acceptProposedAction();
    onDrop();
}
} // namespace

MembershipDragList::MembershipDragList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAcceptDrops(true);
    setDragEnabled(false);   // the drag is started here, not by the view
}

void MembershipDragList::mousePressEvent(QMouseEvent* e)
{
    // The base handler runs first, so the selection check below sees any selection the press
    // itself made.
    QListWidget::mousePressEvent(e);
    QListWidgetItem* item = itemAt(e->position().toPoint());
    // Only a left press on a selected entry can start a drag; pressing elsewhere leaves normal
    // list behaviour.
    m_pressedOnSelected = item && item->isSelected() && e->button() == Qt::LeftButton;
    m_pressAt = e->position().toPoint();
}

void MembershipDragList::mouseMoveEvent(QMouseEvent* e)
{
    // Until the pointer has moved at least the platform drag distance (Manhattan length) with the
    // left button still held, the move is handled as an ordinary list move.
    if (!m_pressedOnSelected || !(e->buttons() & Qt::LeftButton) ||
        (e->position().toPoint() - m_pressAt).manhattanLength() < QApplication::startDragDistance()) {
        QListWidget::mouseMoveEvent(e);
        return;
    }
    // Cleared first so that one press starts at most one drag.
    m_pressedOnSelected = false;
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setData(kMemberMime, QByteArray::number(currentRow()));
    drag->setMimeData(mime);
    drag->setPixmap(dragMarker());
    // The hot spot is the centre of the 12 by 12 marker.
    drag->setHotSpot(QPoint(6, 6));
    // exec runs the drag to completion with a move action; the drop target's handler does the
    // actual change.
    drag->exec(Qt::MoveAction);
}

void MembershipDragList::dragEnterEvent(QDragEnterEvent* e) { offerDrop(e, onDrop, acceptsFrom); }
void MembershipDragList::dragMoveEvent(QDragMoveEvent* e) { offerDrop(e, onDrop, acceptsFrom); }
void MembershipDragList::dropEvent(QDropEvent* e) { takeDrop(e, onDrop, acceptsFrom); }

MembershipTrash::MembershipTrash(QWidget* parent) : QLabel(parent) { setAcceptDrops(true); }

void MembershipTrash::dragEnterEvent(QDragEnterEvent* e) { offerDrop(e, onDrop, acceptsFrom); }
void MembershipTrash::dropEvent(QDropEvent* e) { takeDrop(e, onDrop, acceptsFrom); }

MembershipLists::MembershipLists(QVector<PlayerRecord>& players, std::function<quint8&(PlayerRecord&)> membership,
                                 QWidget* parent)
    : QObject(parent), m_players(players), m_membership(std::move(membership))
{
    // All three widgets are parented to the given widget but not laid out; LayOutMembershipLists
    // places them.
    general = new MembershipDragList(parent);
    members = new MembershipDragList(parent);
    // Only the members list sorts; "General Pool" keeps roster order.
    members->setSortingEnabled(true);
    trash = new MembershipTrash(parent);
    trash->setObjectName(QStringLiteral("imgTrash"));
    {
        // A plain bin drawn in code.
        QPixmap pm(40, 48);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::darkGray, 2));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(6, 10, 28, 34);
        p.drawRect(2, 4, 36, 6);
        p.drawRect(15, 0, 10, 4);
        for (int x : {13, 20, 27})
            p.drawLine(x, 16, x, 38);
        trash->setPixmap(pm);
    }
    // Drags go one way only: "General Pool" to members to add, members to trash to remove.
    members->acceptsFrom = general;
    members->onDrop = [this] { DropOnMembers(); };
    trash->acceptsFrom = members;
    trash->onDrop = [this] { DropOnTrash(); };
}

// Rebuilds both lists from scratch, so calling it twice gives no duplicates.
int MembershipLists::Fill(int count)
{
    general->clear();
    members->clear();
    m_memberCount = 0;
    // The count is clipped to the roster size: for example, a count of 30 with 25 players lists 25
    // entries.
    const int n = std::min<int>(count, m_players.size());
    for (int i = 0; i < n; ++i) {
        // Names are padded or cut to the fixed playing-name width, and that text is what
        // DropOnMembers compares.
        const QString name = FixedText(m_players[i].PlayingName, kPlayingNameWidth);
        auto* g = new QListWidgetItem(name);
        g->setData(kPlayerIndexRole, i);
        general->addItem(g);
        // Any nonzero membership value counts as a member.
        if (m_membership(m_players[i]) != 0) {
            auto* m = new QListWidgetItem(name);
            m->setData(kPlayerIndexRole, i);
            members->addItem(m);
            ++m_memberCount;
        }
    }
    return m_memberCount;
}

// Empties only the members list and the count; the players' membership fields are left unchanged.
void MembershipLists::ClearMembers()
{
    members->clear();
    m_memberCount = 0;
}

bool MembershipLists::DropOnMembers()
{
    QListWidgetItem* chosen = general->currentItem();
    // The current item must also be selected, so a list with a current item but no selection adds
    // nothing.
    if (!chosen || !chosen->isSelected())
        return false;
    // Duplicates are found by exact displayed text, so two players whose fixed-width names match
    // cannot both be added.
    if (!members->findItems(chosen->text(), Qt::MatchExactly).isEmpty())
        return false;
    const int index = chosen->data(kPlayerIndexRole).toInt();
    if (index < 0 || index >= m_players.size())
        return false;
    // The accessor returns a reference, so this writes straight into the roster record.
    m_membership(m_players[index]) = 1;
    auto* m = new QListWidgetItem(chosen->text());
    m->setData(kPlayerIndexRole, index);
    // The members list sorts itself, so the new entry lands in name order.
    members->addItem(m);
    ++m_memberCount;
    emit membershipChanged();
    return true;
}

bool MembershipLists::DropOnTrash()
{
    QListWidgetItem* chosen = members->currentItem();
    if (!chosen || !chosen->isSelected())
        return false;
    const int index = chosen->data(kPlayerIndexRole).toInt();
    // An entry whose index is out of range is still removed from the list, but no player's
    // membership changes.
    if (index >= 0 && index < m_players.size())
        m_membership(m_players[index]) = 0;
    // takeItem hands ownership back to the caller, so the entry is deleted here.
    delete members->takeItem(members->row(chosen));
    --m_memberCount;
    emit membershipChanged();
    return true;
}

// The new QHBoxLayout becomes page's layout, so page is expected to have none yet.
void LayOutMembershipLists(MembershipLists* lists, QWidget* page, const QString& membersTitle)
{
    lists->general->setFont(FixedPitchFont(9));
    lists->members->setFont(FixedPitchFont(9));
    auto* generalBox = new QGroupBox(QStringLiteral("General Pool"), page);
    (new QVBoxLayout(generalBox))->addWidget(lists->general);
    auto* membersBox = new QGroupBox(membersTitle, page);
    (new QVBoxLayout(membersBox))->addWidget(lists->members);
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(new QLabel(QStringLiteral("Drag To Add"), page), 0, Qt::AlignHCenter);
    middle->addWidget(new QLabel(QStringLiteral("--->"), page), 0, Qt::AlignHCenter);
    middle->addStretch();
    middle->addWidget(new QLabel(QStringLiteral("Drag To Remove"), page), 0, Qt::AlignHCenter);
    middle->addWidget(lists->trash, 0, Qt::AlignHCenter);
    middle->addStretch();
    auto* row = new QHBoxLayout(page);
    row->addWidget(generalBox, 1);
    row->addLayout(middle);
    row->addWidget(membersBox, 1);
}
