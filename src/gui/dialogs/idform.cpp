#include "dialogs/idform.h"

#include "queue/queuemodel.h"
#include "tags/genres.h"
#include "tags/id3v1.h"
#include "wendrow/wendrow.h"
#include "widgets/togglebutton.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QValidator>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Refuses typing that would not fit the field once stored. A longer text that the
// dialog put there itself (a long file name as the title) may shrink but not grow.
class FieldValidator : public QValidator
{
public:
    FieldValidator(std::function<int()> width, QLineEdit *box)
        : QValidator(box), m_width(std::move(width))
    {
        connect(box, &QLineEdit::textChanged, this,
                [this](const QString &text) { m_allowed = tagTextLength(text); });
    }
    // Before the dialog sets a text, so the box takes it whole.
    void allow(const QString &text) { m_allowed = tagTextLength(text); }
    State validate(QString &input, int &) const override
    {
        const qsizetype bytes = tagTextLength(input);
        return bytes <= m_width() || bytes <= m_allowed ? Acceptable : Invalid;
    }

private:
    std::function<int()> m_width;
    qsizetype m_allowed = 0;
};

// A box whose text may be longer than its ID3v1 field: a mark shows where the block
// cuts it, and the tooltip and the screen reader say what the block keeps.
class TagTextBox : public QLineEdit
{
public:
    TagTextBox(std::function<bool()> marked, QWidget *parent)
        : QLineEdit(parent), m_marked(std::move(marked))
    {
        connect(this, &QLineEdit::textChanged, this, &TagTextBox::describeCut);
    }
    void describeCut()
    {
        const QString t = text();
        const qsizetype cut = tagTextCut(t, TagTextWidth);
        const QString said =
            m_marked() && cut < t.size()
                //: %1 is how many characters the block holds, %2 what it keeps of the text
                ? TIDForm::tr("The ID3v1 block keeps the first %1 characters: %2")
                      .arg(QString::number(TagTextWidth),
                           QString::fromLatin1(tagTextBytes(t, TagTextWidth)))
                : QString();
        setToolTip(said);
        setAccessibleDescription(said);
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLineEdit::paintEvent(event);
        const QString t = text();
        const qsizetype cut = tagTextCut(t, TagTextWidth);
        if (!m_marked() || cut >= t.size())
            return;
        // Where a position is drawn, from where the cursor is: the line scrolls.
        const QFontMetricsF metrics(font());
        const qreal x = cursorRect().center().x() -
                        metrics.horizontalAdvance(t.left(cursorPosition())) +
                        metrics.horizontalAdvance(t.left(cut));
        const QRect area = contentsRect();
        if (x < area.left() || x > area.right())
            return;
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawLine(QPointF(x, area.top() + 3), QPointF(x, area.bottom() - 3));
    }

private:
    std::function<bool()> m_marked;
};

void showInBox(QLineEdit *box, const QString &text)
{
    if (auto *v = box->findChild<FieldValidator *>())
        v->allow(text);
    box->setText(text);
}

// A stored text ends at its first zero character, so a blanked field shows empty.
QString shownText(const QString &stored)
{
    const qsizetype zero = stored.indexOf(QChar(0));
    return zero < 0 ? stored : stored.left(zero);
}

} // namespace

TIDForm::TIDForm(TWendrow &main) : QDialog(&main), m_main(main)
{
    setObjectName(u"IDForm"_s);
    setWindowTitle(tr("ID3 Tag"));
    setWindowModality(Qt::ApplicationModal);
    build();
}

TIDForm::~TIDForm()
{
    // The boxes' validators ask this dialog and the main window; a box losing the
    // focus while they are torn down must not reach them.
    for (QLineEdit *box : findChildren<QLineEdit *>())
        box->setValidator(nullptr);
}

void TIDForm::build()
{
    const auto lock = [this](const char *name, const QString &caption, const QString &keep) {
        auto *b = new ToggleButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(caption);
        //: The name a screen reader gives a lock button; %1 is the field, as Title
        b->setAccessibleName(tr("Lock %1").arg(caption));
        b->setToolTip(keep);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        connect(b, &QToolButton::clicked, this, [this] { ShowFileTag(); });
        return b;
    };
    const auto fullTexts = [this] { return m_main.tagTextWidth() > TagTextWidth; };
    const auto box = [this, fullTexts](const char *name, const QString &caption, int width) {
        QLineEdit *e =
            width == TagYearWidth ? new QLineEdit(this) : new TagTextBox(fullTexts, this);
        e->setObjectName(QString::fromLatin1(name));
        e->setAccessibleName(caption);
        // The year is a year whichever tag takes it.
        e->setValidator(new FieldValidator(
            width == TagYearWidth ? std::function<int()>([] { return TagYearWidth; })
                                  : std::function<int()>([this] { return m_main.tagTextWidth(); }),
            e));
        return e;
    };
    LockedTitle =
        lock("LockedTitle", tr("Title"), tr("Keep the title when moving to another file"));
    IDTitle = box("IDTitle", tr("Title"), TagTextWidth);
    LockedArtist =
        lock("LockedArtist", tr("Artist"), tr("Keep the artist when moving to another file"));
    IDArtist = box("IDArtist", tr("Artist"), TagTextWidth);
    LockedAlbum =
        lock("LockedAlbum", tr("Album"), tr("Keep the album when moving to another file"));
    IDAlbum = box("IDAlbum", tr("Album"), TagTextWidth);
    LockedYear = lock("LockedYear", tr("Year"), tr("Keep the year when moving to another file"));
    IDYear = box("IDYear", tr("Year"), TagYearWidth);
    LockedGenre =
        lock("LockedGenre", tr("Genre"), tr("Keep the genre when moving to another file"));
    IDGenre = new QComboBox(this);
    IDGenre->setObjectName(u"IDGenre"_s);
    IDGenre->setAccessibleName(tr("Genre"));
    IDGenre->setMaxVisibleItems(12);
    LockedComment =
        lock("LockedComment", tr("Comment"), tr("Keep the comment when moving to another file"));
    IDComment = box("IDComment", tr("Comment"), TagTextWidth);

    const auto button = [this](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        // Plain Enter does nothing in this dialog.
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    //: Takes the ID3 tag off the file
    IDRemove = button("IDRemove", tr("Remove"));
    IDAssign = button("IDAssign", tr("Assign"));
    CancelButton = button("CancelButton", tr("Close"));
    connect(IDRemove, &QPushButton::clicked, this, [this] { IDAssignClick(IDRemove); });
    connect(IDAssign, &QPushButton::clicked, this, [this] { IDAssignClick(IDAssign); });
    connect(CancelButton, &QPushButton::clicked, this, &TIDForm::CancelButtonClick);

    // The proportions of a 30-character line: the year box holds its four digits,
    // the genre box the rest of its line.
    const QFontMetrics metrics = fontMetrics();
    IDTitle->setMinimumWidth(metrics.horizontalAdvance(QString(30, u'n')));
    IDYear->setFixedWidth(metrics.horizontalAdvance(u"88888"_s) + metrics.height());
    auto *grid = new QGridLayout;
    grid->addWidget(LockedTitle, 0, 0);
    grid->addWidget(IDTitle, 0, 1, 1, 4);
    grid->addWidget(LockedArtist, 1, 0);
    grid->addWidget(IDArtist, 1, 1, 1, 4);
    grid->addWidget(LockedAlbum, 2, 0);
    grid->addWidget(IDAlbum, 2, 1, 1, 4);
    grid->addWidget(LockedYear, 3, 0);
    grid->addWidget(IDYear, 3, 1);
    grid->setColumnMinimumWidth(2, metrics.height());
    grid->addWidget(LockedGenre, 3, 3);
    grid->addWidget(IDGenre, 3, 4);
    grid->addWidget(LockedComment, 4, 0);
    grid->addWidget(IDComment, 4, 1, 1, 4);
    grid->setColumnStretch(4, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(IDRemove);
    buttons->addWidget(IDAssign);
    buttons->addStretch(1);
    buttons->addWidget(CancelButton);
    auto *all = new QVBoxLayout(this);
    all->addLayout(grid);
    all->addSpacing(metrics.height() / 2);
    all->addLayout(buttons);
    all->setSizeConstraint(QLayout::SetFixedSize); // a fixed frame that fits the font

    QWidget *const order[] = {IDTitle,      IDArtist,    IDAlbum,    IDYear,       IDGenre,
                              IDComment,    IDRemove,    IDAssign,   CancelButton, LockedTitle,
                              LockedArtist, LockedAlbum, LockedYear, LockedGenre,  LockedComment};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

void TIDForm::FormCreate()
{
    IDGenre->clear();
    IDGenre->addItems(sortedGenres());
    IDGenre->setCurrentIndex(-1);
}

void TIDForm::openAtSelectedRow()
{
    // The setting may have changed since the last opening.
    for (QLineEdit *box : {IDTitle, IDArtist, IDAlbum, IDComment})
        static_cast<TagTextBox *>(box)->describeCut();
    ShowFileTag();
    placeAtSelectedRow();
    show();
    placeAtSelectedRow(); // again with the window manager's frame, known once shown
    activateWindow();
}

void TIDForm::ShowFileTag()
{
    QueueRow *row = m_main.queueModel()->row(m_main.firstSelectedRow());
    if (!row)
        return;
    const TFileData &d = row->data;
    if (!LockedTitle->isChecked())
        showInBox(IDTitle, d.TagTitle.isEmpty() ? d.DisplayName : shownText(d.TagTitle));
    if (!LockedArtist->isChecked())
        showInBox(IDArtist, shownText(d.TagArtist));
    if (!LockedAlbum->isChecked())
        showInBox(IDAlbum, shownText(d.TagAlbum));
    if (!LockedYear->isChecked())
        showInBox(IDYear, shownText(d.TagYear));
    if (!LockedComment->isChecked())
        showInBox(IDComment, shownText(d.TagComment));
    // The row's own genre, like its texts; a row never given one shows none.
    if (!LockedGenre->isChecked())
        IDGenre->setCurrentIndex(d.TagGenre >= 0 && d.TagGenre < IDGenre->count() ? d.TagGenre
                                                                                  : -1);
}

TagFields TIDForm::fields() const
{
    return {.title = IDTitle->text(),
            .artist = IDArtist->text(),
            .album = IDAlbum->text(),
            .year = IDYear->text(),
            .comment = IDComment->text(),
            .genre = qint32(IDGenre->currentIndex())};
}

void TIDForm::StoreFields()
{
    if (QueueRow *row = m_main.queueModel()->row(m_main.firstSelectedRow())) {
        storeTagFields(row->data, fields(), m_main.tagTextWidth());
        m_main.jobListChanged(); // a tagged row's fields are what its tag will be
    }
}

void TIDForm::IDAssignClick(QAbstractButton *pressed)
{
    QueueRow *row = m_main.queueModel()->row(m_main.firstSelectedRow());
    if (!row)
        return;
    if (pressed == IDRemove) {
        m_main.removeTag(row);
        ShowFileTag();
    } else {
        m_main.assignTag(row, fields());
    }
}

void TIDForm::CancelButtonClick()
{
    // What was neither assigned nor carried on by Page Up or Page Down is dropped.
    reject();
}

bool TIDForm::FormKeyDown(QKeyEvent *event)
{
    const Qt::KeyboardModifiers held =
        event->modifiers() &
        (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool ctrlAlone = held == Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        CancelButtonClick();
        return false;
    case Qt::Key_Insert:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (ctrlAlone)
            IDAssignClick(IDAssign);
        return false;
    case Qt::Key_Delete:
        if (ctrlAlone)
            IDAssignClick(IDRemove);
        return false;
    case Qt::Key_PageUp:
        walk(-1);
        return true;
    case Qt::Key_PageDown:
        walk(+1);
        return true;
    default:
        return false;
    }
}

void TIDForm::walk(int step)
{
    const int current = m_main.firstSelectedRow();
    if (current < 0)
        return;
    // Carried along, but a tag only once Assign is pressed on the row.
    StoreFields();
    const int target = current + step;
    if (target >= 0 && target < m_main.queueModel()->count()) {
        const int top = m_main.topVisibleRow();
        if (step < 0 && target < top)
            m_main.scrollQueueLines(-1);
        else if (step > 0 && target >= top + m_main.fullyVisibleRows() - 3)
            m_main.scrollQueueLines(1);
        m_main.selectOnlyRow(target);
    }
    placeAtSelectedRow();
    ShowFileTag();
}

void TIDForm::placeAtSelectedRow()
{
    const QRect row = m_main.rowOnScreen(m_main.firstSelectedRow());
    if (row.isNull())
        return;
    QPoint at(row.left(), row.bottom() + 1);
    // The frame's size once shown; before that the window manager's frame is unknown.
    const QSize size = isVisible() ? frameGeometry().size() : sizeHint();
    const QScreen *screen = QGuiApplication::screenAt(row.center());
    if (!screen)
        screen = m_main.screen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        at.setX(std::clamp(at.x(), area.left(),
                           std::max(area.left(), area.right() + 1 - size.width())));
        at.setY(std::clamp(at.y(), area.top(),
                           std::max(area.top(), area.bottom() + 1 - size.height())));
    }
    move(at);
}

bool TIDForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched != this)
        return FormKeyDown(static_cast<QKeyEvent *>(event));
    return QDialog::eventFilter(watched, event);
}

void TIDForm::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // The keys go back to the main window, also where no window manager hands the
    // focus on by itself.
    if (!event->spontaneous())
        m_main.activateWindow();
}

void TIDForm::keyPressEvent(QKeyEvent *event)
{
    // A key that reached a control first was seen on its way there.
    const QWidget *focus = focusWidget();
    if ((!focus || focus == this) && FormKeyDown(event))
        return;
    switch (event->key()) {
    case Qt::Key_Escape: // closed already
    case Qt::Key_Return: // no default button
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
