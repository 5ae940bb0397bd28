#include "pages/help/aboutbox.h"

#include "base/appstate.h"
#include "base/aboutinfo.h"
#include "ui/captionapply.h"
#include "settings/langtable.h"
#include "ui/formutils.h"
#include "ui/twuf_htmllabel.h"

#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPair>
#include <QPlainTextEdit>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A message-table text, or the built-in one when the table has none.
QString langOr(const char *key, const QString &fallback)
{
    // An empty result counts as no entry. For example, if "sVersion" is missing, the caller gets
    // "Version".
    const QString text = GetLangString(QString::fromLatin1(key));
    return text.isEmpty() ? fallback : text;
}

// The object name is the key that captionRows and the program-wide dressing use to find the label,
// e.g. Label_About_01_AppName.
QLabel *makeLabel(QWidget *parent, const char *name, int pointSize, bool bold)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    QFont f = label->font();
    f.setPointSize(pointSize);
    f.setBold(bold);
    label->setFont(f);
    return label;
}

// A read-only, frameless memo that wraps at the widget's width, so long notices need no horizontal
// scrolling.
QPlainTextEdit *makeMemo(QWidget *parent, const char *name)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return memo;
}

// The canvas has size*dpr physical pixels and then takes dpr as its ratio, so it lays out as size
// logical pixels. For example, 64 at dpr 1.5 gives a 96×96 canvas shown as 64×64. The transparent
// fill lets the background show where the SVG paints nothing.
QPixmap logoPixmap(int size, qreal dpr)
{
    QPixmap pm(QSize(size, size) * dpr);
    pm.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/icons/nav_book_hover.svg"));
    QPainter p(&pm);
    svg.render(&p);
    p.end();
    pm.setDevicePixelRatio(dpr);
    return pm;
}

} // namespace

// FramelessWindowHint removes the system border and title bar. The drawn frame and the mouse
// handlers below replace them.
TForm_About::TForm_About(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TForm_About"));
    setModal(true);
    resize(480, 380);
    setAutoFillBackground(true);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl_About"));
    // Without a tab bar, the only ways to change pages are the bottom buttons and setCurrentIndex.
    m_pages->tabBar()->hide();
    m_pages->setDocumentMode(true);

    auto *author = new QWidget;
    author->setObjectName(QStringLiteral("TabSheet_author"));
    auto *logo = new QLabel(author);
    logo->setObjectName(QStringLiteral("Image_About_Logo"));
    logo->setAlignment(Qt::AlignCenter);
    // The logo is rendered for the ratio the dialog has when it is constructed.
    logo->setPixmap(logoPixmap(64, devicePixelRatioF()));
    m_appName = makeLabel(author, "Label_About_01_AppName", 24, true);
    m_appVersion = makeLabel(author, "Label_About_02_AppVersion", 16, false);
    m_appAuthor = makeLabel(author, "Label_About_03_AppAuthor", 14, false);
    m_dedication = makeLabel(author, "Label_About_04_DAD", 10, true);
    m_dedication->setWordWrap(true);
    m_link = new TWUF_HTMLLabel(author);
    m_link->setObjectName(QStringLiteral("WUF_HTMLLabel_About_Link"));
    QFont linkFont = m_link->font();
    linkFont.setPointSize(11);
    m_link->setFont(linkFont);
    m_link->setCursor(Qt::PointingHandCursor);
    m_link->setMinimumHeight(28);
    connect(m_link, &TWUF_HTMLLabel::clicked, this, &TForm_About::WUF_HTMLLabel_About_LinkClick);
    auto *authorLayout = new QVBoxLayout(author);
    authorLayout->setContentsMargins(16, 16, 16, 8);
    authorLayout->addWidget(logo);
    authorLayout->addWidget(m_appName);
    authorLayout->addWidget(m_appVersion);
    authorLayout->addSpacing(6);
    authorLayout->addWidget(m_appAuthor);
    authorLayout->addStretch(1);
    authorLayout->addWidget(m_dedication);
    authorLayout->addStretch(1);
    authorLayout->addWidget(m_link);

    auto *legal = new QWidget;
    legal->setObjectName(QStringLiteral("TabSheet_LegalInfo"));
    m_legalInfo = makeMemo(legal, "Memo_About_04_AppLegalInfo");
    auto *legalLayout = new QVBoxLayout(legal);
    legalLayout->setContentsMargins(16, 16, 16, 8);
    legalLayout->addWidget(m_legalInfo);

    auto *rights = new QWidget;
    rights->setObjectName(QStringLiteral("TabSheet_AppCopyright"));
    m_copyright = makeMemo(rights, "Memo_About_05_AppCopyright");
    auto *rightsLayout = new QVBoxLayout(rights);
    rightsLayout->setContentsMargins(16, 16, 16, 8);
    rightsLayout->addWidget(m_copyright);

    // The order of these tabs fixes the indices 0, 1 and 2. The click slots and the order of
    // pageButtons rely on them.
    m_pages->addTab(author, QStringLiteral("Autor"));
    m_pages->addTab(legal, QStringLiteral("Hinweise"));
    m_pages->addTab(rights, QStringLiteral("Copyright"));

    auto *buttonBar = new QFrame(this);
    buttonBar->setObjectName(QStringLiteral("Panel_Dummy_About_Buttons"));
    auto *buttons = new QHBoxLayout(buttonBar);
    buttons->setContentsMargins(8, 6, 8, 8);
    m_authorButton = makeButton("SpeedButton_About_Author");
    m_legalButton = makeButton("SpeedButton_About_LegalInfo");
    m_copyrightButton = makeButton("SpeedButton_About_AppCopyright");
    m_closeButton = makeButton("SpeedButton_About_Close");
    buttons->addWidget(m_authorButton);
    buttons->addWidget(m_legalButton);
    buttons->addWidget(m_copyrightButton);
    buttons->addStretch(1);
    buttons->addWidget(m_closeButton);
    // The button of the page shown stays pressed, since the page tabs are hidden.
    const QList<QToolButton *> pageButtons{m_authorButton, m_legalButton, m_copyrightButton};
    for (QToolButton *button : pageButtons)
        button->setCheckable(true);
    m_authorButton->setChecked(true);
    // When the page changes, the lambda checks only the button whose position in pageButtons
    // equals the new index.
    connect(m_pages, &QTabWidget::currentChanged, this, [pageButtons](int index) {
        for (int i = 0; i < pageButtons.size(); ++i)
            pageButtons.at(i)->setChecked(i == index);
    });
    connect(m_authorButton, &QToolButton::clicked, this, &TForm_About::SpeedButton_About_AuthorClick);
    connect(m_legalButton, &QToolButton::clicked, this, &TForm_About::SpeedButton_About_LegalInfoClick);
    connect(m_copyrightButton, &QToolButton::clicked, this,
            &TForm_About::SpeedButton_About_AppCopyrightClick);
    connect(m_closeButton, &QToolButton::clicked, this, &TForm_About::SpeedButton_About_CloseClick);

    // A thin frame stands in for the missing window border.
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Panel_Dummy_About_Frame"));
    frame->setFrameShape(QFrame::Box);
    frame->setStyleSheet(QStringLiteral("#Panel_Dummy_About_Frame { border: 1px solid #4CAF50; }"));
    auto *inner = new QVBoxLayout(frame);
    inner->setContentsMargins(1, 1, 1, 1);
    inner->setSpacing(0);
    inner->addWidget(m_pages, 1);
    inner->addWidget(buttonBar);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    // applyTexts runs after the caption rows, so the button captions it sets win over the rows'
    // defaults.
    applyCaptionRows(this, captionRows());
    applyTexts();
}

QToolButton *TForm_About::makeButton(const char *name)
{
    auto *button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumSize(88, 28);
    return button;
}

// Each row is object name, property and default text. Every page button and the close button get
// two rows, one for Caption and one for Hint. The name and dedication labels take their captions
// from KavuAbout.
QList<TCaptionRow> TForm_About::captionRows()
{
    const QString caption = QStringLiteral("Caption");
    const QString hint = QStringLiteral("Hint");
    return {
        {QStringLiteral("TForm_About"), caption, QStringLiteral("Über WUF Kavu³")},
        {QStringLiteral("Label_About_01_AppName"), caption, QString::fromUtf8(KavuAbout::kDisplayName)},
        {QStringLiteral("Label_About_04_DAD"), caption, QString::fromUtf8(KavuAbout::kDedication)},
        {QStringLiteral("SpeedButton_About_Author"), caption, QStringLiteral("Autor")},
        {QStringLiteral("SpeedButton_About_LegalInfo"), caption, QStringLiteral("Hinweise")},
        {QStringLiteral("SpeedButton_About_AppCopyright"), caption, QStringLiteral("Copyright")},
        {QStringLiteral("SpeedButton_About_Close"), caption, QStringLiteral("Schließen")},
        {QStringLiteral("SpeedButton_About_Author"), hint, QStringLiteral("Programm und Autor")},
        {QStringLiteral("SpeedButton_About_LegalInfo"), hint,
         QStringLiteral("Hinweise zu Werbung, Tracking und Datenschutz")},
        {QStringLiteral("SpeedButton_About_AppCopyright"), hint, QStringLiteral("Urheberrecht und Lizenz")},
        {QStringLiteral("SpeedButton_About_Close"), hint, QStringLiteral("Fenster schließen")},
        {QStringLiteral("WUF_HTMLLabel_About_Link"), hint,
         QStringLiteral("Internetseite des Programms öffnen")},
    };
}

QString TForm_About::webAddress() const
{
    // Trimming makes a configured address of only spaces count as empty, so the built-in address
    // is used.
    const QString configured = SetupData.MainForm.aURL.trimmed();
    return configured.isEmpty() ? QString::fromLatin1(KavuAbout::kWebAddress) : configured;
}

void TForm_About::applyTexts()
{
    const QString version = SetupData.MainForm.aVersion;
    // With an empty aVersion, the label reads just the word and a trailing space.
    m_appVersion->setText(langOr("sVersion", QStringLiteral("Version")) + QLatin1Char(' ') + version);
    m_appAuthor->setText(langOr("sLabel_About_03_AppAuthor", QStringLiteral("Erstellt von")) +
                         QLatin1Char(' ') + QString::fromUtf8(KavuAbout::kAuthorName));
    // Blue (0x00BBGGRR) and underlined, as a link is expected to look.
    m_link->setHTMLText(QStringLiteral("<u><c>$FF0000</c>%1</u>").arg(webAddress()));

    // The four legal parts have no fallback. If the table lacks them all, the memo holds only the
    // three "\n\n" separators, six newlines.
    const QString legal[] = {
        GetLangString(QStringLiteral("sMemo_About_04_AppLegalInfo_01")),
        GetLangString(QStringLiteral("sMemo_About_04_AppLegalInfo_02")),
        GetLangString(QStringLiteral("sMemo_About_04_AppLegalInfo_03")),
        GetLangString(QStringLiteral("sMemo_About_04_AppLegalInfo_04")),
    };
    m_legalInfo->setPlainText(QStringList(std::begin(legal), std::end(legal)).join(QStringLiteral("\n\n")));

    m_copyright->setPlainText(KavuAbout::copyrightNotice(
        langOr("Memo_About_05_AppCopyright_01", QString::fromUtf8(KavuAbout::kCopyright01)),
        langOr("Memo_About_05_AppCopyright_02", QString::fromUtf8(KavuAbout::kCopyright02)),
        langOr("Memo_About_05_AppCopyright_03", QString::fromUtf8(KavuAbout::kCopyright03)),
        langOr("Memo_About_05_AppCopyright_04", QString::fromUtf8(KavuAbout::kCopyright04))));

    // These button captions replace whatever the caption rows set, with the same German words as
    // fallback.
    m_authorButton->setText(langOr("SpeedButton_About_Author", QStringLiteral("Autor")));
    m_legalButton->setText(langOr("SpeedButton_About_LegalInfo", QStringLiteral("Hinweise")));
    m_copyrightButton->setText(langOr("SpeedButton_About_AppCopyright", QStringLiteral("Copyright")));
    m_closeButton->setText(langOr("SpeedButton_About_Close", QStringLiteral("Schließen")));
}

void TForm_About::showEvent(QShowEvent *event)
{
    // Tool tips follow the program's tool tip option through the main window's event filter.
    applyTexts();
    // Font settings applied program-wide must not shrink the box's three captions.
    const QList<QPair<QLabel *, int>> captionSizes{{m_appName, 24}, {m_appVersion, 16}, {m_appAuthor, 14}};
    // These are the same sizes the constructor gave. The dedication label is not in the list, so
    // program-wide settings may still change its size.
    for (const auto &[label, points] : captionSizes) {
        QFont f = label->font();
        f.setPointSize(points);
        label->setFont(f);
    }
    // Every opening starts on the author page, whichever page was shown last time.
    m_pages->setCurrentIndex(0);
    DressDialogControls(this);
    // A pointing-hand cursor is passed for the tool buttons, matching the link label's cursor.
    SetPropertyWhere("QToolButton", QStringLiteral("SpeedButton"), QStringLiteral("cursor"), this,
                     QCursor(Qt::PointingHandCursor));
    // KeepFormOnScreen runs after the base show handling, once the box is being shown.
    QDialog::showEvent(event);
    KeepFormOnScreen(this);
}

void TForm_About::SpeedButton_About_AuthorClick()
{
    // Index 0 is the author tab, the first added in the constructor.
    m_pages->setCurrentIndex(0);
}

void TForm_About::SpeedButton_About_LegalInfoClick()
{
    m_pages->setCurrentIndex(1);
}

void TForm_About::SpeedButton_About_AppCopyrightClick()
{
    m_pages->setCurrentIndex(2);
}

void TForm_About::SpeedButton_About_CloseClick()
{
    // accept closes the modal box with an Accepted result; there is no other outcome.
    accept();
}

void TForm_About::WUF_HTMLLabel_About_LinkClick()
{
    // The address is the same one the link label shows, the configured one or the built-in one.
    OpenUrl(webAddress());
}

void TForm_About::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // The offset is the cursor's distance from the window's top-left corner in global
        // coordinates. For example, a press at (500,300) on a box at (400,250) stores (100,50).
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
        event->accept();
        return;
    }
    // Other buttons get the default dialog handling and start no drag.
    QDialog::mousePressEvent(event);
}

void TForm_About::mouseMoveEvent(QMouseEvent *event)
{
    // A drag moves the box only while the left button is still held. A move without it falls
    // through to the base class.
    if (m_dragging && (event->buttons() & Qt::LeftButton)) {
        // Subtracting the stored offset keeps the grabbed point under the cursor. For example,
        // with the cursor at (520,320), the box moves to (420,270).
        move(event->globalPosition().toPoint() - m_dragOffset);
        event->accept();
        return;
    }
    QDialog::mouseMoveEvent(event);
}

void TForm_About::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragging && event->button() == Qt::LeftButton) {
        m_dragging = false;
        // When the drag ends, KeepFormOnScreen brings the box back on screen if it was dragged
        // partly off.
        KeepFormOnScreen(this);
        event->accept();
        return;
    }
    QDialog::mouseReleaseEvent(event);
}
