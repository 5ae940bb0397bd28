#pragma once

#include "ui/kavupage.h"

class KavuTable;
class QListWidget;
class QPushButton;
class TWUF_ProgressBar;
class TWUF_WatermarkEdit;

// The shelves and compartments page: two sorted lists with add, rename, delete, delete all, and
// the import of the default shelves. The lists are snapshots of the tables taken when the page is
// shown; every command keeps list and table in step.
class ShelvesPage : public TKavuPage
{
    Q_OBJECT
public:
    enum Side
    {
        Shelf,
        Compartment
    };

    explicit ShelvesPage(TKavuPageHost *form);

    void pageShow() override;
    QList<TCaptionRow> captionRows() const override;

    void TabSheet_regal_fachShow();
    void addClick(Side side);
    void editClick(Side side);
    void deleteClick(Side side);
    void emptyClick(Side side);
    void listClick(Side side);
    void Panel_regal_standardClick();

    QListWidget *list(Side side) const { return m_sides[side].list; }

private:
    struct SideControls
    {
        QListWidget *list = nullptr;
        TWUF_WatermarkEdit *addEdit = nullptr;
        TWUF_WatermarkEdit *editEdit = nullptr;
        QList<QPushButton *> buttons;
    };
    QWidget *buildSide(Side side);
    KavuTable *table(Side side) const;
    // The side's text of that item ("AddCaption", ...) from the program-text table.
    QString text(Side side, const char *item) const;
    void flash(Side side, const char *command);
    void fillList(Side side);
    void showFailure(const QString &caption, const QString &error);

    SideControls m_sides[2];
    QPushButton *m_import = nullptr;
    TWUF_ProgressBar *m_progress = nullptr;
};

TKavuPage *createShelvesPage(TKavuPageHost *form);
