/*
 * Fills four attribute menus and applies what is chosen in them, and shows a summary of the
 * selected queue rows. Entries carry numeric tags whose thousands digit picks the attribute, so
 * opening and choosing go by number and not by caption. On opening, a menu takes its marks from
 * the defaults or the selected rows; on choosing, the value goes to the defaults or to the
 * selected rows that are not busy, and the summary is redone. The queue needs its model before the
 * menus are built.
 */
#include "wendrow/wendrow.h"

#include "encode/encoderargs.h"
#include "queue/queuemodel.h"
#include "space/textformats.h"
#include "tags/attributes.h"
#include "widgets/panelstrip.h"

#include <QAction>
#include <QActionGroup>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// An entry whose tag equals separatorBefore gets a separator above it; the default 0 adds none as
// long as tags are nonzero.
template <std::size_t N>
void addEntries(QMenu *menu, const std::array<MenuEntry, N> &entries, QActionGroup *radio,
                int separatorBefore = 0)
{
    for (const MenuEntry &e : entries) {
        if (e.tag == separatorBefore)
            menu->addSeparator();
        QAction *entry = menu->addAction(attributeCaption(e.caption));
        entry->setData(e.tag);
        entry->setCheckable(true);
        if (radio)
            radio->addAction(entry);
    }
}

QAction *entryWhere(const QMenu *menu, const std::function<bool(const QAction *)> &match)
{
    for (QAction *a : menu->actions()) {
        if (!a->isSeparator() && match(a))
            return a;
    }
    return nullptr;
}

// Gives null when no entry has the tag, which checkEntry accepts. entryWhere passes over
// separators, whose empty data would read as 0.
QAction *entryTagged(const QMenu *menu, int tag)
{
    return entryWhere(menu, [tag](const QAction *a) { return a->data().toInt() == tag; });
}

// The marks change only where an entry matches.
void checkEntry(QAction *entry)
{
    if (entry)
        entry->setChecked(true);
}

} // namespace

void TWendrow::buildAttributeMenus()
{
    // A QActionGroup is exclusive by default, so checking one entry unchecks the one before. The
    // flags get no group because several may be on at once.
    auto *bitrates = new QActionGroup(this);
    auto *priorities = new QActionGroup(this);
    auto *estimates = new QActionGroup(this);
    addEntries(BitrateMenu, BitrateEntries, bitrates);
    addEntries(PrioMenu, PriorityEntries, priorities);
    addEntries(BitsMenu, FlagEntries, nullptr, 4005);
    addEntries(EstMenu, EstimateEntries, estimates);
    checkEntry(entryTagged(BitrateMenu, 2320));
    checkEntry(entryTagged(PrioMenu, 3005));
    checkEntry(entryTagged(EstMenu, 5002));
    // aboutToShow carries no argument, so the lambda captures which menu is opening.
    for (QMenu *menu : {BitrateMenu, PrioMenu, BitsMenu, EstMenu}) {
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { Mp3MenuPopup(menu); });
        connect(menu, &QMenu::triggered, this, &TWendrow::Mp3MenuClick);
    }
    // setModel gives a view a new selection model, so this connection holds only for the model the
    // queue has now.
    connect(Queue->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TWendrow::QueueChange);
    connect(IDButton, &QToolButton::clicked, this, &TWendrow::IDButtonClick);
}

bool TWendrow::settingsPageShowing() const
{
    return Main->currentWidget() == Defaults;
}

// Returns the records in queue order, whatever order they were selected in. The pointers lead into
// the queue's own rows, so edits through them change the queue.
std::vector<TFileData *> TWendrow::selectedRecords() const
{
    QModelIndexList rows = Queue->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    std::vector<TFileData *> records;
    records.reserve(size_t(rows.size()));
    for (const QModelIndex &index : std::as_const(rows))
        records.push_back(&m_queue->row(index.row())->data);
    return records;
}

// Also called directly after edits and removals, since those can change the figures while the
// selection stays the same.
void TWendrow::QueueChange()
{
    const std::vector<TFileData *> selected = selectedRecords();
    const std::vector<const TFileData *> rows(selected.cbegin(), selected.cend());
    const SelectionSummary s = summarizeSelection(rows);
    for (int i = 0; i < 4; ++i)
        WaveBar->setText(i, s.panels[size_t(i)]);
    // The sizes as people read them, from the bytes rather than the rounded figures.
    double source = 0;
    double mp3 = 0;
    for (const TFileData *r : rows) {
        source += double(r->SourceSize);
        mp3 += double(r->ExpectedBytes);
    }
    WaveBar->setText(4, s.panels[4], rows.empty() ? QString() : dataSizeText(source));
    WaveBar->setText(5, s.panels[5], rows.empty() ? QString() : dataSizeText(mp3));
    for (int i = 0; i < 2; ++i)
        WaveBar->panel(i)->setFrameShape(s.framed ? QFrame::Panel : QFrame::NoFrame);
    IDButton->setEnabled(s.idEnabled);
    for (QToolButton *b : {Mp3BitrateButton, Mp3PrioButton, Mp3BitsButton})
        b->setEnabled(s.dropDownsEnabled);
    Mp3BitrateButton->setText(s.bitrateText);
    Mp3PrioButton->setText(s.priorityText);
    Mp3BitsButton->setText(s.bitsText);
}

// The queued call runs after this function has returned, so it sees the marks set below. Only
// grouped entries count as current, so the flags menu gets no highlight.
void TWendrow::Mp3MenuPopup(QMenu *menu)
{
    // The current entry is highlighted once the menu is up, so the arrow keys start
    // from it.
    QMetaObject::invokeMethod(
        menu,
        [menu] {
            for (QAction *a : menu->actions())
                if (a->isChecked() && a->actionGroup()) {
                    menu->setActiveAction(a);
                    return;
                }
        },
        Qt::QueuedConnection);
    if (menu == EstMenu) {
        // The result is used unchecked, so each mode needs an entry at 5001 plus its number.
        entryTagged(EstMenu, 5001 + EstimateMode)->setChecked(true);
        return;
    }
    const bool settings = settingsPageShowing();
    // One selected row shows its own value, several show the default, and with none the marks stay
    // as they were, unless the settings page is up.
    const std::vector<TFileData *> rows = selectedRecords();
    if (menu == BitrateMenu) {
        // By value, not by caption, which is in the user's language.
        if (settings)
            checkEntry(entryTagged(BitrateMenu, DefaultBitrate + 2000));
        else if (rows.size() == 1)
            checkEntry(entryTagged(BitrateMenu, rows.front()->Bitrate + 2000));
        else if (rows.size() > 1)
            checkEntry(entryTagged(BitrateMenu, DefaultBitrate + 2000));
    } else if (menu == PrioMenu) {
        if (settings)
            checkEntry(entryTagged(PrioMenu, DefaultPriority + 3000));
        else if (rows.size() == 1)
            checkEntry(entryTagged(PrioMenu, rows.front()->Priority + 3000));
        else if (rows.size() > 1)
            checkEntry(entryTagged(PrioMenu, DefaultPriority + 3000));
    } else if (menu == BitsMenu && !rows.empty()) {
        // Checked only where every selected row has the flag, so a choice sets it on
        // all rows unless all have it already.
        for (QAction *entry : BitsMenu->actions()) {
            if (entry->isSeparator())
                continue;
            const int tag = entry->data().toInt();
            // If two of three rows have the flag, the mark is off and a choice turns it on for all
            // three. The empty selection is kept out above because all_of is true for it.
            entry->setChecked(std::all_of(rows.cbegin(), rows.cend(), [tag](const TFileData *d) {
                return attributeFlag(*d, tag);
            }));
        }
    }
}

// A menu opened on a queued row may be chosen from after the batch has started
// that row: the encoder already has its attributes, so the row keeps them.
std::vector<TFileData *> TWendrow::editableRecords() const
{
    std::vector<TFileData *> rows = selectedRecords();
    std::erase_if(rows, [](const TFileData *d) { return d->Busy != 0; });
    return rows;
}

void TWendrow::Mp3MenuClick(QAction *entry)
{
    if (!settingsPageShowing())
        jobListChanged();
    // Tag 2320 splits into attribute 2 and value 320, so a value has to stay below 1000.
    const int tag = entry->data().toInt();
    const int value = tag % 1000;
    switch (tag / 1000) {
    case 2:
        entry->setChecked(true);
        if (settingsPageShowing()) {
            Bitrate->setText(entry->text());
            DefaultBitrate = value;
            return;
        }
        for (TFileData *d : editableRecords()) {
            d->Bitrate = value;
            // The panel and the sort by size read ExpectedBytes, so it has to change together with
            // the bitrate.
            d->ExpectedBytes = expectedBytesAt(*d, value);
        }
        m_queue->noteRowsEdited(); // sizes changed: the totals start over
        RefreshTotals();
        QueueChange();
        return;
    case 3:
        entry->setChecked(true);
        if (settingsPageShowing()) {
            Priority->setText(entry->text());
            DefaultPriority = value;
            return;
        }
        for (TFileData *d : editableRecords())
            d->Priority = value;
        QueueChange();
        return;
    case 4:
        // The toolkit has already turned the entry's mark over.
        for (TFileData *d : editableRecords()) {
            // The entry's state is copied rather than each flag inverted, so rows that differed
            // end up alike.
            if (bool *flag = attributeFlag(*d, tag))
                *flag = entry->isChecked();
        }
        QueueChange();
        return;
    case 5:
        // Tag 5002 gives mode 1, which also indexes EstimateModeNames, so tags and names must keep
        // the same order.
        EstimateMode = quint8(tag - 5001);
        Selector->setText(attributeCaption(EstimateModeNames[EstimateMode]));
        return;
    default:
        return;
    }
}
