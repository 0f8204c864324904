#pragma once

#include <QDialog>

class QAbstractButton;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class TWendrow;
class ToggleButton;
struct TagFields;

// "ID3 Tag": the tag of the queue's first selected row. Made once with the main
// window and hidden between uses; it keeps no file data, only its controls, so
// the locks and the locked texts carry over from row to row and from one opening
// to the next.
class TIDForm : public QDialog
{
    Q_OBJECT
public:
    explicit TIDForm(TWendrow &main);
    ~TIDForm() override;
    Q_DISABLE_COPY_MOVE(TIDForm)

    // Fills IDGenre with the sorted genre names, none chosen.
    void FormCreate();
    // Shows the dialog under the selected row, filled from it; input to the main
    // window waits while it is open, a running batch does not.
    void openAtSelectedRow();

    // Fills the unlocked boxes from the first selected row.
    void ShowFileTag();
    // Copies the boxes into the first selected row's tag fields, leaving HasTag,
    // the row's picture and its MP3 alone.
    void StoreFields();
    // Assign, or Remove when pressed is IDRemove.
    void IDAssignClick(QAbstractButton *pressed);
    void CancelButtonClick();
    // Sees every key before the focused control; true when the key is used up.
    bool FormKeyDown(QKeyEvent *event);
    // Page Up (-1) and Page Down (+1).
    void walk(int step);
    // The boxes as one set of tag fields.
    [[nodiscard]] TagFields fields() const;

    ToggleButton *LockedTitle = nullptr;
    QLineEdit *IDTitle = nullptr;
    ToggleButton *LockedArtist = nullptr;
    QLineEdit *IDArtist = nullptr;
    ToggleButton *LockedAlbum = nullptr;
    QLineEdit *IDAlbum = nullptr;
    ToggleButton *LockedYear = nullptr;
    QLineEdit *IDYear = nullptr;
    ToggleButton *LockedGenre = nullptr;
    QComboBox *IDGenre = nullptr;
    ToggleButton *LockedComment = nullptr;
    QLineEdit *IDComment = nullptr;
    QPushButton *IDRemove = nullptr;
    QPushButton *IDAssign = nullptr;
    QPushButton *CancelButton = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void build();
    // Left edge at the row's left, top at the row's bottom, inside the screen.
    void placeAtSelectedRow();

    TWendrow &m_main;
};
