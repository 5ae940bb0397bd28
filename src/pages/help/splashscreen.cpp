/*
 * Builds the fixed-size splash window. Three stock pictures are kept hidden, and one of them is
 * copied into a full-window background label. White HTML labels for name, author and version are
 * stacked upward from a progress bar at the bottom. prepare resets the bar, picks a random picture
 * and places the controls; it runs at construction and again on every show. runProgress steps the
 * bar with random pauses until it reaches its maximum, and a mouse press on any child jumps the
 * bar to its end, which ends that loop at its next check.
 */
#include "pages/help/splashscreen.h"

#include "base/kavuclock.h"

#include "base/appstate.h"
#include "base/aboutinfo.h"
#include "ui/formutils.h"
#include "ui/twuf_htmllabel.h"
#include "ui/twuf_progressbar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QRandomGenerator>
#include <QScreen>

namespace {

TWUF_HTMLLabel *makeLabel(QWidget *parent, const char *name, int pixelSize)
{
    auto *label = new TWUF_HTMLLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextAlignment(TWUF_HTMLLabel::taLeft);
    label->setTextvAlignment(TWUF_HTMLLabel::tvaTop);
    label->setFontColor(Qt::white);
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    label->setFont(f);
    return label;
}

} // namespace

TForm_SplashScreen::TForm_SplashScreen(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TForm_SplashScreen"));
    setFixedSize(kWidth, kHeight);

    // Stock pictures are named with two digits, 01 to 03, both as objects and as resource files.
    for (int i = 1; i <= 3; ++i) {
        // The stock pictures are kept like the form's hidden image components.
        auto *stock = new QLabel(this);
        stock->setObjectName(QStringLiteral("Image_SPLASH_%1").arg(i, 2, 10, QLatin1Char('0')));
        stock->setPixmap(QPixmap(QStringLiteral(":/splash/splash_%1.png").arg(i, 2, 10, QLatin1Char('0'))));
        stock->hide();
        m_stock << stock;
    }

    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("Image_Splash"));
    m_image->setScaledContents(true);
    // The background covers the whole window; prepare lowers it so the labels and bar draw on top.
    m_image->setGeometry(rect());

    m_name = makeLabel(this, "WUF_HTMLLabel_Splash_Name", 34);
    m_author = makeLabel(this, "WUF_HTMLLabel_Splash_Author", 16);
    m_version = makeLabel(this, "WUF_HTMLLabel_Splash_Version", 14);
    m_bar = new TWUF_ProgressBar(this);
    m_bar->setObjectName(QStringLiteral("WUF_ProgressBar_Splash"));
    m_bar->setTextColor(QColor(0x33, 0x33, 0x33));

    for (QWidget *w :
         {static_cast<QWidget *>(m_image), static_cast<QWidget *>(m_name), static_cast<QWidget *>(m_author),
          static_cast<QWidget *>(m_version), static_cast<QWidget *>(m_bar)})
        w->installEventFilter(this);

    prepare();
}

QList<TCaptionRow> TForm_SplashScreen::captionRows()
{
    return {{QStringLiteral("TForm_SplashScreen"), QStringLiteral("Caption"),
             QString::fromUtf8(KavuAbout::kDisplayName)}};
}

QPixmap TForm_SplashScreen::stockPicture(int index) const
{
    if (index < 0 || index >= m_stock.size())
        return {};
    return m_stock.at(index)->pixmap();
}

void TForm_SplashScreen::prepare()
{
    setWindowTitle(QString::fromUtf8(KavuAbout::kDisplayName));
    m_bar->setMax(kSteps);
    m_bar->SetPosition(0);
    m_bar->setStep(1);

    // bounded(3) yields 0, 1 or 2, exactly the indices of the three stock pictures.
    m_chosen = int(QRandomGenerator::global()->bounded(3));
    m_image->setPixmap(stockPicture(m_chosen));
    m_image->lower();

    m_name->setHTMLText(QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(KavuAbout::kDisplayName)));
    m_author->setHTMLText(QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(KavuAbout::kAuthorName)));
    // The version text comes from the settings read at start-up, not from the fixed about data.
    m_version->setHTMLText(QStringLiteral("{ <i>%1</i>  }").arg(SetupData.MainForm.aVersion));
    placeControls();
    DressDialogControls(this);
}

// Stacks the controls bottom-up, each relative to the one below. Example with height 300 and a
// 20-pixel bar: the bar's top is 300-16-20 = 264. A version text 16 high gets height 18 and y
// 264-8-18 = 238. Author and name follow, with gaps of 16 and 24 pixels.
void TForm_SplashScreen::placeControls()
{
    const int w = width();
    const int h = height();
    const int barHeight = m_bar->sizeHint().height();
    m_bar->setGeometry(8, h - 16 - barHeight, w - 16, barHeight);
    const int versionHeight = m_version->contentSize().height() + 2;
    m_version->setGeometry(48, m_bar->y() - 8 - versionHeight, w - 16, versionHeight);
    const int authorHeight = m_author->contentSize().height() + 2;
    m_author->setGeometry(24, m_version->y() - 16 - authorHeight, w - 16, authorHeight);
    const int nameHeight = m_name->contentSize().height() + 2;
    m_name->setGeometry(24, m_author->y() - 24 - nameHeight, w - 16, nameHeight);
    m_image->setGeometry(rect());
}

void TForm_SplashScreen::showEvent(QShowEvent *event)
{
    prepare();
    // Centres on the window's own screen, or on the primary screen before the window has one.
    if (QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    QWidget::showEvent(event);
}

void TForm_SplashScreen::finishNow()
{
    // Once the position equals the maximum, runProgress's loop condition fails and it returns.
    m_bar->SetPosition(m_bar->max());
}

void TForm_SplashScreen::runProgress(const std::function<void(int)> &wait)
{
    // With kSteps 45 and step 1, an uninterrupted run takes 45 steps; finishNow can end it sooner.
    while (m_bar->position() < m_bar->max()) {
        m_bar->StepIt();
        // repaint draws at once, since the loop keeps control between steps.
        repaint();
        // Pauses range from 10 to 234 milliseconds per step.
        const int ms = 10 + int(QRandomGenerator::global()->bounded(225));
        // A supplied wait replaces the default Delay with the clock-scaled time.
        if (wait)
            wait(ms);
        else
            Delay(KavuClock::scaled(ms));
    }
}

bool TForm_SplashScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        finishNow();
    // The press is not consumed, so the clicked widget still receives it.
    return QWidget::eventFilter(watched, event);
}
