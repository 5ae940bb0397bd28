#include "app/pages.h"

#include "ui/booklistbar.h"
#include "app/language.h"
#include "app/mainwindow.h"
#include "app/shellcaptions.h"
#include "pages/catalogue/addbookpage.h"
#include "pages/catalogue/bookspage.h"
#include "pages/catalogue/editbookpage.h"
#include "pages/help/helppage.h"
#include "pages/refdata/authorspage.h"
#include "pages/refdata/publisherspage.h"
#include "pages/refdata/shelvespage.h"
#include "pages/lookup/batchpage.h"
#include "pages/reports/printdialog.h"
#include "pages/reports/reportactions.h"
#include "pages/settings/setuppage.h"
#include "ui/twuf_htmllabel.h"

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

struct PageRow
{
    const char *name;
    const char *caption;
};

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
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        m_help = new HelpPage(this);
        layout->addWidget(m_help);
        connect(form, &TForm1::helpRequested, m_help, &HelpPage::showFirstArticleIfEmpty);
    }
    QList<TCaptionRow> captionRows() const override { return HelpPage::captionRows(); }
    void applyProportionalLayout() override { m_help->applyProportionalLayout(); }

private:
    HelpPage *m_help = nullptr;
};

} // namespace

QStringList kavuPageNames()
{
    QStringList names;
    for (const PageRow &row : kPages)
        names.append(QString::fromLatin1(row.name));
    return names;
}

QString kavuPageCaption(const QString &pageName)
{
    for (const PageRow &row : kPages) {
        if (pageName == QLatin1String(row.name))
            return QString::fromUtf8(row.caption);
    }
    return {};
}

// The setup page asks the window for what belongs to the window.
static TKavuPage *createSetupPage(TForm1 *form)
{
    auto *page = new TSetupPage(form);
    TSetupPage::setSampleTextSource(&LoremSample);
    QObject::connect(page, &TSetupPage::windowTitleOptionChanged, form, &TForm1::applyWindowTitle);
    QObject::connect(page, &TSetupPage::navigationLookOptionChanged, form, &TForm1::ApplyNavigationLook);
    QObject::connect(page, &TSetupPage::languageChosen, form, [] { ComboBox_Setup_LanguageChange(); });
    QObject::connect(page, &TSetupPage::languageApplyRequested, form, [] { Setup_LanguageClick(); });
    return page;
}

TKavuPage *createPage(const QString &name, TForm1 *form)
{
    if (name == QLatin1String("TabSheet_books")) {
        installReportActions(form);
        return createBooksPage(form);
    }
    if (name == QLatin1String("TabSheet_addbook"))
        return createAddBookPage(form);
    if (name == QLatin1String("TabSheet_bookedit"))
        return createEditBookPage(form);
    if (name == QLatin1String("TabSheet_setup"))
        return createSetupPage(form);
    if (name == QLatin1String("TabSheet_help"))
        return new THelpTabPage(form);
    if (name == QLatin1String("TabSheet_addauthor"))
        return createAuthorsPage(form);
    if (name == QLatin1String("TabSheet_addpublisher"))
        return createPublishersPage(form);
    if (name == QLatin1String("TabSheet_regal_fach"))
        return createShelvesPage(form);
    if (name == QLatin1String("TabSheet_addbatch"))
        return createBatchPage(form);
    return new TKavuPage(name, form);
}

QDialog *createDialog(const QString &name)
{
    if (name == QLatin1String("Form_Print"))
        return createPrintDialog(nullptr);
    auto *dialog = new QDialog;
    dialog->setObjectName(name);
    dialog->setWindowTitle(QStringLiteral("WUF Kavu³"));
    return dialog;
}
