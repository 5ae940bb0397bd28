/*
 * Maps page names to their design captions and builds the page widgets and start-up dialogs of the
 * main form. kPages fixes the page order and captions, which kavuPageNames and kavuPageCaption
 * read. createPage chooses a builder by exact name and falls back to an empty TKavuPage that
 * carries only the name. createDialog does the same for dialogs. The two local page classes wrap
 * the help viewer and a setup page that offers only the language choice.
 */
#include "app/pages.h"

#include "ui/booklistbar.h"
#include "app/language.h"
#include "app/mainwindow.h"
#include "pages/catalogue/addbookpage.h"
#include "pages/catalogue/bookspage.h"
#include "pages/catalogue/editbookpage.h"
#include "pages/help/helppage.h"
#include "pages/reports/printdialog.h"
#include "pages/reports/reportactions.h"
#include "ui/twuf_htmllabel.h"

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// One row of the page table. The name is the page's object name; the caption is UTF-8 source text
// because it contains umlauts.
struct PageRow
{
    const char *name;
    const char *caption;
};

// The row order is the order kavuPageNames returns. The same name and caption pairs appear as
// Caption rows in shellCaptionRows, so a change here has to be repeated there. The "&&" keeps a
// literal ampersand in tab text from being read as a mnemonic marker.
constexpr PageRow kPages[] = {
    {"TabSheet_books", "00-Bücher"},
    {"TabSheet_setup", "01-Setup"},
    {"TabSheet_addbook", "03-Buch hinzufügen"},
    {"TabSheet_bookedit", "04-Buch bearbeiten"},
    {"TabSheet_addauthor", "05-Autor hinzufügen"},
    {"TabSheet_addpublisher", "06-Verlag hinzufügen"},
    {"TabSheet_help", "07-Hilfe"},
    {"TabSheet_regal_fach", "08-Regal && Regalfach"},
    {"TabSheet_addbatch", "09-AddBatch"},
};

// The help page hosts the article viewer; the navigation asks it for the first article.
class THelpTabPage : public TKavuPage
{
public:
    THelpTabPage(TForm1 *form) : TKavuPage(QStringLiteral("TabSheet_help"), form)
    {
        // Zero margins let the help widget fill the whole tab. Because it is created with this
        // page as parent, Qt deletes it together with the page.
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        m_help = new HelpPage(this);
        layout->addWidget(m_help);
        // Every helpRequested from the form reaches the help widget, for as long as both objects
        // exist.
        connect(form, &TForm1::helpRequested, m_help, &HelpPage::showFirstArticleIfEmpty);
    }
    // Delegates to HelpPage's static table, so builtInCaptionRows picks up the help texts by
    // walking the form's pages.
    QList<TCaptionRow> captionRows() const override { return HelpPage::captionRows(); }
    void applyProportionalLayout() override { m_help->applyProportionalLayout(); }

private:
    HelpPage *m_help = nullptr;
};

// The setup page until its sections are built: only the language choice, so that a language can
// be picked and applied.
class TSetupShellPage : public TKavuPage
{
public:
    // Grid row 0 holds the caption, the language list and the apply label. The stretch in column 3
    // keeps those three pushed to the left.
    TSetupShellPage(TForm1 *form) : TKavuPage(QStringLiteral("TabSheet_setup"), form)
    {
        auto *outer = new QVBoxLayout(this);
        outer->setContentsMargins(24, 24, 24, 24);

        auto *section = new QFrame(this);
        // The object names here matter: SetBuiltInCaptions finds components by name,
        // case-insensitively, and shellCaptionRows has rows for Label_Setup_language and
        // WUF_HTMLLabel_Setup_Language.
        section->setObjectName(QStringLiteral("Panel_dummy_setup_general"));
        section->setFrameShape(QFrame::StyledPanel);
        auto *grid = new QGridLayout(section);
        grid->setContentsMargins(16, 16, 16, 16);
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(10);

        auto *caption = new QLabel(section);
        caption->setObjectName(QStringLiteral("Label_Setup_language"));
        grid->addWidget(caption, 0, 0);

        auto *list = new QComboBox(section);
        list->setObjectName(QStringLiteral("ComboBox_Setup_Language"));
        list->setMinimumWidth(260);
        list->setMaxVisibleItems(20);
        grid->addWidget(list, 0, 1);

        auto *apply = new TWUF_HTMLLabel(section);
        apply->setObjectName(QStringLiteral("WUF_HTMLLabel_Setup_Language"));
        apply->setCursor(Qt::PointingHandCursor);
        apply->setMinimumSize(180, 30);
        apply->setAutoFillBackground(true);
        // The label starts disabled, and the click handler checks isEnabled. Setup_LanguageClick
        // therefore runs only after something has enabled the label.
        apply->setEnabled(false);
        grid->addWidget(apply, 0, 2);
        grid->setColumnStretch(3, 1);

        outer->addWidget(section);
        outer->addStretch(1);

        // The new index is ignored; the handler is a free function that takes no arguments.
        connect(list, &QComboBox::currentIndexChanged, this, [] { ComboBox_Setup_LanguageChange(); });
        connect(apply, &TWUF_HTMLLabel::clicked, this, [apply] {
            if (apply->isEnabled())
                Setup_LanguageClick();
        });
    }
};

} // namespace

// Returns the nine names in kPages order, converted from Latin-1.
QStringList kavuPageNames()
{
    QStringList names;
    for (const PageRow &row : kPages)
        names.append(QString::fromLatin1(row.name));
    return names;
}

// The match is exact and case-sensitive. An unknown name returns an empty QString.
QString kavuPageCaption(const QString &pageName)
{
    for (const PageRow &row : kPages) {
        if (pageName == QLatin1String(row.name))
            return QString::fromUtf8(row.caption);
    }
    return {};
}

TKavuPage *createPage(const QString &name, TForm1 *form)
{
    // installReportActions runs on every request for the books page, before the page is built.
    if (name == QLatin1String("TabSheet_books")) {
        installReportActions(form);
        return createBooksPage(form);
    }
    if (name == QLatin1String("TabSheet_addbook"))
        return createAddBookPage(form);
    if (name == QLatin1String("TabSheet_bookedit"))
        return createEditBookPage(form);
    if (name == QLatin1String("TabSheet_setup"))
        return new TSetupShellPage(form);
    if (name == QLatin1String("TabSheet_help"))
        return new THelpTabPage(form);
    // Any name without a builder, for example TabSheet_addauthor, becomes a plain page that
    // carries only that name.
    return new TKavuPage(name, form);
}

// Only Form_Print has its own class, and it is created without a parent. Any other name gives an
// empty, parentless QDialog whose object name is the requested name, so lookups by that name still
// find it.
QDialog *createDialog(const QString &name)
{
    if (name == QLatin1String("Form_Print"))
        return createPrintDialog(nullptr);
    auto *dialog = new QDialog;
    dialog->setObjectName(name);
    dialog->setWindowTitle(QStringLiteral("WUF Kavu³"));
    return dialog;
}
