#pragma once

#include "ui/captionrow.h"

#include <QDialog>
#include <QList>
#include <QPoint>

class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class TWUF_HTMLLabel;

// The about box: a borderless dialog with three pages (author, notices, copyright) switched by
// buttons. It is created once and shown again each time; every showing starts on the author page
// and takes the current texts of the message table.
class TForm_About : public QDialog
{
    Q_OBJECT
public:
    explicit TForm_About(QWidget *parent = nullptr);

    static QList<TCaptionRow> captionRows();

    QTabWidget *pageControl() const { return m_pages; }
    // The web address the link label opens.
    QString webAddress() const;
    // Puts the message-table texts into the box (also run on every showing).
    void applyTexts();

public slots:
    void SpeedButton_About_AuthorClick();
    void SpeedButton_About_LegalInfoClick();
    void SpeedButton_About_AppCopyrightClick();
    void SpeedButton_About_CloseClick();
    void WUF_HTMLLabel_About_LinkClick();

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QToolButton *makeButton(const char *name);

    QTabWidget *m_pages = nullptr;
    QLabel *m_appName = nullptr;
    QLabel *m_appVersion = nullptr;
    QLabel *m_appAuthor = nullptr;
    QLabel *m_dedication = nullptr;
    TWUF_HTMLLabel *m_link = nullptr;
    QPlainTextEdit *m_legalInfo = nullptr;
    QPlainTextEdit *m_copyright = nullptr;
    QToolButton *m_authorButton = nullptr;
    QToolButton *m_legalButton = nullptr;
    QToolButton *m_copyrightButton = nullptr;
    QToolButton *m_closeButton = nullptr;
    QPoint m_dragOffset;
    bool m_dragging = false;
};
