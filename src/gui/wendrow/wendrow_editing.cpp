/*
 * Edits the queue by mouse, keyboard and menu: rows are removed, cut and pasted, dragged or
 * sorted. queueEvent hands input to the mouse and key handlers; a press records the selection's
 * bounds and the grabbed row, and later moves and timer ticks shift the selection from there.
 * Paste, drag and sort each build a list of old row numbers in their new order and give it to the
 * model's reorder. MenuPoint carries the place where the files menu opened to a later paste.
 */
#include "wendrow/wendrow.h"

#include "encode/completiontexts.h"
#include "queue/queuemodel.h"

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Completed is matched as a prefix, so text may follow it, while Queued and Skipped must match
// whole.
bool removableStatus(const QString &status)
{
    return status == u"Queued" || status == u"Skipped" || status.startsWith(u"Completed") ||
           isNotMoved(status);
}

QAction *addEntry(QMenu *menu, const char *name, const QString &caption)
{
    QAction *entry = menu->addAction(caption);
    entry->setObjectName(QLatin1String(name));
    return entry;
}

} // namespace

void TWendrow::buildEditingMenus()
{
    FilesMenu = new QMenu(this);
    FilesMenu->setObjectName(u"FilesMenu"_s);
    AddFile = addEntry(FilesMenu, "AddFile", tr("Add..."));
    FilesMenu->addSeparator();
    CutGroup = addEntry(FilesMenu, "CutGroup", tr("Cut"));
    PasteGroup = addEntry(FilesMenu, "PasteGroup", tr("Paste"));
    FilesMenu->addSeparator();
    //: Takes the selected files out of the queue
    RemoveFile = addEntry(FilesMenu, "RemoveFile", tr("Remove"));
    RemoveCompleted = addEntry(FilesMenu, "RemoveCompleted", tr("Remove completed"));
    connect(FilesMenu, &QMenu::aboutToShow, this, &TWendrow::FilesMenuPopup);
    connect(AddFile, &QAction::triggered, this, &TWendrow::OpenClick);
    connect(CutGroup, &QAction::triggered, this, &TWendrow::CutGroupClick);
    connect(PasteGroup, &QAction::triggered, this, &TWendrow::PasteGroupClick);
    connect(RemoveFile, &QAction::triggered, this, &TWendrow::RemoveFileClick);
    connect(RemoveCompleted, &QAction::triggered, this, &TWendrow::RemoveCompletedClick);

    SortMenu = new QMenu(this);
    SortMenu->setObjectName(u"SortMenu"_s);
    // The tag's sign is the direction and its size the key, as SortClick reads it: 1 display name,
    // 2 path, 3 expected bytes.
    const std::array<std::pair<QString, int>, 6> sorts{{
        {tr("Ascending by File name"), 1},
        {tr("Descending by File name"), -1},
        {tr("Ascending by Full path"), 2},
        {tr("Descending by Full path"), -2},
        {tr("Ascending by Req. space"), 3},
        {tr("Descending by Req. space"), -3},
    }};
    for (const auto &[caption, tag] : sorts) {
        if (tag > 1)
            SortMenu->addSeparator();
        QAction *entry = SortMenu->addAction(caption);
        entry->setData(tag);
        connect(entry, &QAction::triggered, this, [this, entry] { SortClick(entry); });
    }

    // Menus open only where these handlers say, never by the toolkit's own rule.
    Queue->setContextMenuPolicy(Qt::PreventContextMenu);
    Queue->viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    // An item view gets its mouse events on the viewport and its keys on itself, so both are
    // filtered.
    Queue->viewport()->installEventFilter(this);
    Queue->installEventFilter(this);
    Queue->header()->setSectionsClickable(true);
    connect(Queue->header(), &QHeaderView::sectionClicked, this, &TWendrow::QueueColumnClick);
    connect(ScrollTimer, &QTimer::timeout, this, &TWendrow::ScrollTimerTimer);
}

bool TWendrow::queueEvent(QObject *watched, QEvent *event)
{
    if (watched == Queue && event->type() == QEvent::KeyPress)
        return QueueKeyPress(static_cast<QKeyEvent *>(event));
    if (watched != Queue->viewport())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        if (m_forwardingPress)
            return false;
        // The handler sees the selection as this press leaves it.
        m_forwardingPress = true;
        // The event goes to the same viewport again, and the flag makes the nested call return
        // false so that the list handles it. sendEvent returns once that is done, so
        // QueueMouseDown reads the new selection, and returning true keeps the list from handling
        // the press twice.
        QCoreApplication::sendEvent(watched, event);
        m_forwardingPress = false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        QueueMouseDown(mouse->button(), mouse->position().toPoint());
        return true;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!(mouse->buttons() & Qt::LeftButton))
            return false;
        QueueMouseMove(mouse->buttons(), mouse->position().toPoint());
        // While rows are dragged the list must not extend its selection.
        return DragRow >= 0;
    }
    case QEvent::MouseButtonRelease:
        QueueMouseUp();
        return false;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            IDButtonClick();
        return false;
    default:
        return false;
    }
}

std::vector<int> TWendrow::selectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex &index : Queue->selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// One row that may not go blocks the whole selection. The empty case is tested apart because
// all_of is true for it.
bool TWendrow::selectionRemovable() const
{
    const std::vector<int> rows = selectedRows();
    return !rows.empty() && std::all_of(rows.cbegin(), rows.cend(), [this](int i) {
        return removableStatus(m_queue->row(i)->status);
    });
}

void TWendrow::FilesMenuPopup()
{
    const bool removable = selectionRemovable();
    RemoveFile->setEnabled(removable);
    CutGroup->setEnabled(removable);
    bool completed = false;
    bool cut = false;
    for (int i = 0; i < m_queue->count() && !(completed && cut); ++i) {
        completed = completed || m_queue->row(i)->status.startsWith(u"Completed");
        cut = cut || m_queue->row(i)->cut;
    }
    RemoveCompleted->setEnabled(completed);
    PasteGroup->setEnabled(cut);
    AddFile->setEnabled(true);
}

void TWendrow::RemoveFileClick()
{
    // The Delete key comes here too, so the menu's rule is checked again.
    if (!selectionRemovable())
        return;
    const std::vector<int> rows = selectedRows();
    // The batch hears of the removal first, while the numbers still name the same rows in the
    // queue.
    m_batch->removingRows(rows);
    m_queue->removeRows(rows);
    RefreshTotals();
    QueueChange();
}

void TWendrow::RemoveCompletedClick()
{
    std::vector<int> rows;
    for (int i = 0; i < m_queue->count(); ++i) {
        const QueueRow *r = m_queue->row(i);
        if (r->status.startsWith(u"Completed"))
            rows.push_back(i);
    }
    m_batch->removingRows(rows);
    m_queue->removeRows(rows);
    RefreshTotals();
    QueueChange();
}

// Only turns the marks over: cutting a marked row again takes its mark off, and rows move only on
// paste.
void TWendrow::CutGroupClick()
{
    for (int i : selectedRows())
        m_queue->setCut(m_queue->row(i), !m_queue->row(i)->cut);
}

void TWendrow::PasteGroupClick()
{
    // A point below the last row has no target, so nothing moves and the marks stay.
    const QModelIndex target = Queue->indexAt(MenuPoint);
    MenuPoint = QPoint(0, 0);
    if (!target.isValid())
        return;
    // Unmarked rows down to the target, the marked rows, then the other rows.
    const int p = target.row();
    // With rows 0 to 4, rows 0 and 3 marked and row 2 the target, the loops add 1 2, then 0 3,
    // then 4. Each row fits exactly one loop, so none is lost or doubled, even when the target
    // itself is marked.
    std::vector<int> order;
    order.reserve(size_t(m_queue->count()));
    for (int i = 0; i <= p; ++i) {
        if (!m_queue->row(i)->cut)
            order.push_back(i);
    }
    for (int i = 0; i < m_queue->count(); ++i) {
        if (m_queue->row(i)->cut)
            order.push_back(i);
    }
    for (int i = p + 1; i < m_queue->count(); ++i) {
        if (!m_queue->row(i)->cut)
            order.push_back(i);
    }
    m_queue->reorder(order);
    m_queue->clearCuts();
}

void TWendrow::openFilesMenu(QPoint pos)
{
    FilesMenu->popup(Queue->viewport()->mapToGlobal(pos));
}

void TWendrow::QueueMouseDown(Qt::MouseButton button, QPoint pos)
{
    if (button == Qt::RightButton) {
        MenuPoint = pos;
        openFilesMenu(pos);
        return;
    }
    // Stays -1 unless a left press lands on a row while something is selected; -1 keeps later
    // moves from dragging.
    int dragged = -1;
    const std::vector<int> rows = selectedRows();
    if (!rows.empty()) {
        SelFirst = rows.front();
        SelLast = rows.back();
        const QModelIndex under = Queue->indexAt(pos);
        if (button == Qt::LeftButton && under.isValid())
            dragged = under.row();
    }
    DragRow = dragged;
}

void TWendrow::QueueMouseMove(Qt::MouseButtons buttons, QPoint pos)
{
    if (!(buttons & Qt::LeftButton))
        return;
    const QModelIndex under = Queue->indexAt(pos);
    const int r = under.isValid() ? under.row() : -1;
    if (Queue->selectionModel()->hasSelection()) {
        const QModelIndex top = Queue->indexAt(QPoint(1, 1));
        const int first = top.isValid() ? top.row() : 0;
        // The top row's height stands for all rows. With row 5 on top, a viewport of 200 and rows
        // of 20, last is 5 + 10 - 1 = 14. The max here prevents a division by zero.
        const int rowHeight =
            std::max(1, top.isValid() ? Queue->visualRect(top).height() : Queue->sizeHintForRow(0));
        const int last = first + std::max(1, Queue->viewport()->height() / rowHeight) - 1;
        // On the first or last visible row the timer takes over, since a pointer held still sends
        // no moves.
        if (r >= 0 && r == first) {
            m_scrollDirection = -1;
            ScrollTimer->start();
        } else if (r == last || (r < 0 && last >= m_queue->count())) {
            m_scrollDirection = 1;
            ScrollTimer->start();
        } else {
            ScrollTimer->stop();
        }
    }
    // Brings the grabbed row under the pointer: grabbed at 4 with the pointer on 6 gives 2.
    // MoveSelection updates DragRow, so the next move counts from the new place.
    if (r >= 0 && DragRow >= 0)
        MoveSelection(r - DragRow);
}

void TWendrow::QueueMouseUp()
{
    ScrollTimer->stop();
    Queue->viewport()->unsetCursor();
}

// Carries on a drag whose pointer rests on an edge row. Once the grabbed row is first or last in
// the queue, the timer stops.
void TWendrow::ScrollTimerTimer()
{
    if (DragRow > 0 && DragRow < m_queue->count() - 1) {
        scrollQueueLines(m_scrollDirection); // one row per tick, whatever the rows' height
    } else {
        ScrollTimer->stop();
    }
    if (m_scrollDirection != 0)
        MoveSelection(m_scrollDirection);
}

void TWendrow::MoveSelection(qint32 d)
{
    // The guard keeps the clamp's bounds in order, the lower at most 0 and the upper at least 0.
    // Among 10 rows with 2 to 4 selected, a move of -5 becomes -2.
    const int rows = m_queue->count();
    if (SelFirst < 0 || SelLast >= rows || SelFirst > SelLast)
        return;
    // A move past either end is cut to the rows there are.
    d = std::clamp(d, -SelFirst, rows - 1 - SelLast);
    if (d == 0)
        return;
    std::vector<int> order(static_cast<size_t>(rows));
    std::vector<char> selected(static_cast<size_t>(rows), 0);
    for (int i = 0; i < rows; ++i)
        order[size_t(i)] = i;
    for (int i : selectedRows())
        selected[size_t(i)] = 1;
    // Each selected row changes places with the row d away, nearest end first.
    const auto exchange = [&](int i) {
        if (!selected[size_t(i)] || i + d < 0 || i + d >= rows)
            return;
        std::swap(order[size_t(i)], order[size_t(i + d)]);
        std::swap(selected[size_t(i)], selected[size_t(i + d)]);
    };
    // With B and C selected in A B C D, moving by 1 from the bottom gives A B D C, then A D B C.
    // From the top, B would trade with C first and the pair would lose its order.
    if (d < 0) {
        for (int i = 0; i < rows; ++i)
            exchange(i);
    } else {
        for (int i = rows - 1; i >= 0; --i)
            exchange(i);
    }
    m_queue->reorder(order);
    DragRow += d;
    SelFirst += d;
    SelLast += d;
}

bool TWendrow::QueueKeyPress(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        m_queue->clearCuts();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        IDButtonClick();
        return true;
    case Qt::Key_Delete:
        RemoveFileClick();
        return true;
    case Qt::Key_F10:
        if (!(event->modifiers() & Qt::ShiftModifier))
            return false;
        [[fallthrough]];
    case Qt::Key_Menu: {
        // With no mouse position to go by, the current row's centre becomes MenuPoint, so a paste
        // from the keyboard takes that row as its target.
        const QModelIndex current = Queue->currentIndex();
        MenuPoint = current.isValid() ? Queue->visualRect(current).center() : QPoint(0, 0);
        openFilesMenu(MenuPoint);
        return true;
    }
    default:
        return false;
    }
}

void TWendrow::QueueColumnClick(int section)
{
    if (section == QueueModel::NameColumn)
        SortMenu->popup(Queue->mapToGlobal(QPoint(1, 20)));
}

namespace {

// The sort's one rule: texts by UTF-16 code units, case counted; sizes by value.
int compareSortKeys(int key, QStringView textA, QStringView textB, qint64 sizeA, qint64 sizeB)
{
    // Compared rather than subtracted, because a 64-bit difference may not fit in the int
    // returned.
    if (key == 3)
        return sizeA < sizeB ? -1 : (sizeA > sizeB ? 1 : 0);
    return textA.compare(textB, Qt::CaseSensitive);
}

} // namespace

void TWendrow::SortClick(QAction *entry)
{
    if (!entry)
        return;
    const int tag = entry->data().toInt();
    const int key = std::abs(tag);
    if (key < 1 || key > 3)
        return;
    // The keys side by side in one buffer, read from each row's record once, so the
    // sort walks memory in order instead of chasing records; the order is
    // MenuSortCompare's, ties kept.
    struct Key
    {
        QStringView text;
        qint64 size;
        int row;
    };
    const int rows = m_queue->count();
    std::vector<Key> keys;
    keys.reserve(size_t(rows));
    // Row i's text runs from starts[i] to starts[i + 1], hence one element more than there are
    // rows. The texts b.wav and a give 0, 5 and 6.
    std::vector<qsizetype> starts;
    QString texts;
    if (key != 3)
        starts.reserve(size_t(rows) + 1);
    for (int i = 0; i < rows; ++i) {
        // Once sorted, the records lie anywhere in memory: ask for them a few rows
        // ahead so the walk does not wait on each one.
        if (i + 16 < rows)
            __builtin_prefetch(m_queue->row(i + 16));
        // This row was itself asked for eight turns earlier, so its string pointer should be at
        // hand by now. A prefetch is only a hint and changes no result.
        if (i + 8 < rows) {
            const TFileData &ahead = m_queue->row(i + 8)->data;
            __builtin_prefetch((key == 1 ? ahead.DisplayName : ahead.Path).constData());
        }
        const TFileData &d = m_queue->row(i)->data;
        if (key != 3) {
            starts.push_back(texts.size());
            texts += key == 1 ? d.DisplayName : d.Path;
        }
        keys.push_back({QStringView(), d.ExpectedBytes, i});
    }
    // The views are made after the last append, because texts may move in memory as it grows.
    if (key != 3) {
        starts.push_back(texts.size());
        for (int i = 0; i < rows; ++i)
            keys[size_t(i)].text = QStringView(texts).sliced(
                starts[size_t(i)], starts[size_t(i) + 1] - starts[size_t(i)]);
    }
    const bool up = tag > 0;
    // Descending flips the test instead of reversing the result, so equal keys keep their queue
    // order both ways.
    std::stable_sort(keys.begin(), keys.end(), [key, up](const Key &a, const Key &b) {
        const int c = compareSortKeys(key, a.text, b.text, a.size, b.size);
        return up ? c < 0 : c > 0;
    });
    std::vector<int> order;
    order.reserve(keys.size());
    for (const Key &k : keys)
        order.push_back(k.row);
    m_queue->reorder(order);
}

// A negative result puts a first. With tag -3 and a the larger, order is 1 and the result -3, so
// the larger size leads; with a the smaller, the result is 3. A tag outside the three keys makes
// all rows equal.
int TWendrow::MenuSortCompare(const QueueRow &a, const QueueRow &b, int tag)
{
    const int key = std::abs(tag);
    if (key < 1 || key > 3)
        return 0;
    const TFileData &x = a.data;
    const TFileData &y = b.data;
    const int order =
        compareSortKeys(key, key == 1 ? x.DisplayName : x.Path, key == 1 ? y.DisplayName : y.Path,
                        x.ExpectedBytes, y.ExpectedBytes);
    return order > 0 ? tag : (order < 0 ? -tag : 0);
}
