/*
 * Builds the help page: a caption label, a fixed-width column of ten clickable label panels and a
 * text browser. The page filters events from the column and from each panel. A left-button release
 * inside a panel goes through Panel_help_nav_Click, which recolours the panels and calls
 * showArticle. A resize of the column triggers applyProportionalLayout, because the column has no
 * layout of its own. showArticle builds the article HTML from message-table texts, with built-in
 * fallbacks, and records the article number. Link clicks in the browser go to openLink rather than
 * being followed by the browser.
 */
#include "pages/help/helppage.h"

#include "base/kavucolor.h"
#include "ui/captionapply.h"
#include "settings/helparticles.h"
#include "features/help/helpframe.h"
#include "settings/langtable.h"
#include "ui/formutils.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int kPanelMargin = 3;
constexpr int kNavWidth = 190;

// Built-in German panel captions, indexed 0..9 for panels 1..10; captionRows pairs them with the
// panel object names.
const char *const kPanelCaptions[HelpPage::kArticleCount] = {
    "Allgemein",    "Buchliste",         "Buch hinzufügen", "Buch ändern",   "Autor hinzufügen",
    "Autor ändern", "Verlag hinzufügen", "Verlag ändern",   "Einstellungen", "Batch - Liste"};

QString numbered(const char *prefix, int number)
{
    // Pads to two digits, e.g. numbered("Panel_help_nav_", 3) gives "Panel_help_nav_03" and 10
    // gives "Panel_help_nav_10".
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// bgr is in 0x00BBGGRR form and is converted by kavuColor; the text stays black on both the
// resting and the chosen colour.
void setPanelColor(QLabel *panel, int bgr)
{
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, kavuColor(bgr));
    pal.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(pal);
}

} // namespace

HelpPage::HelpPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HelpPage"));

    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("Panel_Caption_help"));
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setFrameShape(QFrame::StyledPanel);
    m_caption->setMinimumHeight(32);
    QFont captionFont = m_caption->font();
    captionFont.setPointSize(captionFont.pointSize() + 4);
    captionFont.setBold(true);
    m_caption->setFont(captionFont);

    m_nav = new QFrame(this);
    m_nav->setObjectName(QStringLiteral("Panel_dummy_help_nav"));
    m_nav->setFixedWidth(kNavWidth);
    // Lets the page see the column's resize events, so it can place the panels by hand.
    m_nav->installEventFilter(this);
    for (int i = 1; i <= kArticleCount; ++i) {
        auto *panel = new QLabel(m_nav);
        panel->setObjectName(numbered("Panel_help_nav_", i));
        panel->setAlignment(Qt::AlignCenter);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Raised);
        panel->setAutoFillBackground(true);
        panel->setCursor(Qt::PointingHandCursor);
        panel->setContentsMargins(kPanelMargin, kPanelMargin, kPanelMargin, kPanelMargin);
        QFont f = panel->font();
        f.setPointSize(f.pointSize() + 2);
        panel->setFont(f);
        setPanelColor(panel, kPanelRestColor);
        // Mouse releases on each panel are turned into clicks by eventFilter.
        panel->installEventFilter(this);
        m_panels << panel;
    }

    m_viewer = new QTextBrowser(this);
    m_viewer->setObjectName(QStringLiteral("HtmlViewer_help_main"));
    // Links leave the program only through OpenUrl, which accepts nothing but web addresses.
    m_viewer->setOpenLinks(false);
    m_viewer->setOpenExternalLinks(false);
    connect(m_viewer, &QTextBrowser::anchorClicked, this, &HelpPage::openLink);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(6);
    body->addWidget(m_nav);
    body->addWidget(m_viewer, 1);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->setSpacing(6);
    outer->addWidget(m_caption);
    outer->addLayout(body, 1);

    // Texts are applied by object name, so the names set above must match the rows from
    // captionRows.
    applyCaptionRows(this, captionRows());
}

QList<TCaptionRow> HelpPage::captionRows()
{
    QList<TCaptionRow> rows;
    rows << TCaptionRow{QStringLiteral("Panel_Caption_help"), QStringLiteral("Caption"),
                        QStringLiteral("- Hilfe -")};
    for (int i = 1; i <= kArticleCount; ++i)
        rows << TCaptionRow{numbered("Panel_help_nav_", i), QStringLiteral("Caption"),
                            QString::fromUtf8(kPanelCaptions[i - 1])};
    return rows;
}

QLabel *HelpPage::navPanel(int number) const
{
    // Numbers outside 1..m_panels.size() give nullptr, e.g. 0 or 11.
    if (number < 1 || number > m_panels.size())
        return nullptr;
    return m_panels.at(number - 1);
}

bool HelpPage::hasArticle() const
{
    // The viewer's document stays empty until showArticle first sets HTML.
    return !m_viewer->document()->isEmpty();
}

void HelpPage::showFirstArticleIfEmpty()
{
    if (!hasArticle())
        Panel_help_nav_Click(navPanel(1));
}

void HelpPage::Panel_help_nav_Click(QObject *sender)
{
    // A sender that is not one of the panels (or a null from the cast) gives indexOf -1, so number
    // becomes 0 and the click is ignored.
    const int number = m_panels.indexOf(qobject_cast<QLabel *>(sender)) + 1;
    if (number < 1)
        return;
    // Every panel of the column rests cream; only the chosen one is green.
    for (QLabel *panel : m_nav->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        setPanelColor(panel, kPanelRestColor);
    setPanelColor(m_panels.at(number - 1), kPanelChosenColor);
    showArticle(number);
}

void HelpPage::showArticle(int number)
{
    if (number < 1 || number > kArticleCount)
        return;
    // A heading missing from the message table falls back to the panel's current caption.
    QString heading = GetLangString(numbered("sPanel_Help_Head_", number));
    if (heading.isEmpty())
        heading = m_panels.at(number - 1)->text();
    // A translation that blanks an article must not leave an empty page behind.
    QString body = GetLangString(numbered("sPanel_Help_Main_", number));
    if (body.trimmed().isEmpty())
        body = helpArticleBody(number);
    QString frame = GetLangString(QStringLiteral("sHelp"));
    if (frame.trimmed().isEmpty())
        frame = QString::fromUtf8(kHelpPageFrame);

    m_viewer->setHtml(adaptHelpPageForTextBrowser(formatHelpPage(frame, heading, heading, body)));
    // m_current changes only after the viewer holds the new HTML, so articleShown listeners see
    // the article already in place.
    m_current = number;
    emit articleShown(number);
}

void HelpPage::applyProportionalLayout()
{
    // Every widget child of the column counts, not only the ten panels.
    const QObjectList children = m_nav->children();
    int count = 0;
    for (QObject *child : children)
        if (child->isWidgetType())
            ++count;
    if (count == 0)
        return;
    const double slot = double(m_nav->height()) / count;
    int index = 0;
    for (QObject *child : children) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w)
            continue;
        // Example: a column 500 high with 10 widgets gives slot 50. Widget 3 then gets top
        // round(150)+3 = 153 and height 50-6 = 44.
        const int top = qRound(index * slot) + kPanelMargin;
        // qMax keeps the height at zero when a slot is narrower than the two margins, e.g. a
        // column under 60 pixels high with ten panels.
        const int height = qMax(0, qRound(slot) - 2 * kPanelMargin);
        w->setGeometry(kPanelMargin, top, m_nav->width() - 2 * kPanelMargin, height);
        ++index;
    }
}

bool HelpPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_nav && event->type() == QEvent::Resize) {
        // The column has no layout, so this call is the only thing that places the panels.
        applyProportionalLayout();
    } else if (event->type() == QEvent::MouseButtonRelease && m_panels.contains(watched)) {
        auto *me = static_cast<QMouseEvent *>(event);
        auto *panel = static_cast<QWidget *>(watched);
        // Only a left release still inside the panel counts, so pressing and then dragging off the
        // panel cancels the click. Returning true consumes the release.
        if (me->button() == Qt::LeftButton && panel->rect().contains(me->position().toPoint())) {
            Panel_help_nav_Click(watched);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HelpPage::openLink(const QUrl &url)
{
    // A scheme-less link such as "#part" only scrolls within the current article.
    if (url.scheme().isEmpty() && url.hasFragment()) {
        m_viewer->scrollToAnchor(url.fragment());
        return;
    }
    // The scheme is compared in lower case; any scheme other than http or https is silently
    // ignored.
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        OpenUrl(url.toString());
}
