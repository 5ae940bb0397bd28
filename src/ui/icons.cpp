/*
 * Maps navigation label names to SVG resource paths, and builds the fixed paths of the star,
 * cover-button and password-eye pictures. The name table is turned into a lower-cased hash on
 * first use and reused afterwards. Paths have the form :/icons/<base>.svg, with _hover before .svg
 * for the hover picture.
 */
#include "ui/icons.h"

#include <QHash>
#include <QStringList>

namespace {

// One table row: a control name and the base name of its picture.
struct IconRow
{
    const char *label;
    const char *file;
};

// Label name -> picture base name in resources/icons; the first twenty are the two navigation bars.
constexpr IconRow kNavIcons[] = {
    {"WUF_ImageLabel_Nav_Book", "nav_book"},
    {"WUF_ImageLabel_Nav_BookAdd", "nav_bookadd"},
    {"WUF_ImageLabel_Nav_BookAddBatch", "nav_bookaddbatch"},
    {"WUF_ImageLabel_Nav_BookEdit", "nav_bookedit"},
    {"WUF_ImageLabel_Nav_Author", "nav_author"},
    {"WUF_ImageLabel_Nav_Publisher", "nav_publisher"},
    {"WUF_ImageLabel_Nav_Regal", "nav_regal"},
    {"WUF_ImageLabel_Nav_ShowDetail", "nav_showdetail"},
    {"WUF_ImageLabel_Nav_Setup", "nav_setup"},
    {"WUF_ImageLabel_Nav_Help", "nav_help"},
    {"WUF_ImageLabel_Nav_About", "nav_about"},
    {"WUF_ImageLabel_Nav_Exit", "nav_exit"},
    {"WUF_ImageLabel_Nav_Filter_Show", "nav_filter_show"},
    {"WUF_ImageLabel_Nav_Borrow", "nav_borrow"},
    {"WUF_ImageLabel_Nav_Retrieve", "nav_retrieve"},
    {"WUF_ImageLabel_Nav_Print", "nav_print"},
    {"WUF_ImageLabel_Nav_GoFirst", "nav_gofirst"},
    {"WUF_ImageLabel_Nav_GoPrev10", "nav_goprev10"},
    {"WUF_ImageLabel_Nav_GoNext10", "nav_gonext10"},
    {"WUF_ImageLabel_Nav_GoLast", "nav_golast"},
    // The setup page's section labels share the same look.
    {"WUF_ImageLabel_Setup_NAV_General", "setup_general"},
    {"WUF_ImageLabel_Setup_NAV_Menus", "setup_menus"},
    {"WUF_ImageLabel_Setup_NAV_Detail", "setup_detail"},
    {"WUF_ImageLabel_Setup_NAV_Print", "setup_print"},
    {"WUF_ImageLabel_Setup_NAV_Author", "setup_author"},
    {"WUF_ImageLabel_Setup_NAV_FontAndColor", "setup_fontandcolor"},
};

// navIconLabelNames takes this many rows from the start of kNavIcons, so the table must keep at
// least that many.
constexpr int kMainAndListLabelCount = 20;

const QHash<QString, QString> &navIconTable()
{
    // The lambda runs once, on the first call. Keys are lower-cased so lookups ignore case, and a
    // repeated name would keep only its last row.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        for (const IconRow &row : kNavIcons)
            t.insert(QString::fromLatin1(row.label).toLower(), QString::fromLatin1(row.file));
        return t;
    }();
    return table;
}

QString iconPath(const QString &base, bool hover)
{
    // Example: base nav_book gives :/icons/nav_book_hover.svg with hover and :/icons/nav_book.svg
    // without it.
    return QStringLiteral(":/icons/%1%2.svg").arg(base, hover ? QStringLiteral("_hover") : QString());
}

} // namespace

QString navIconPath(const QString &labelName, bool hover)
{
    // Control names are compared without regard to letter case everywhere in the program.
    const QString base = navIconTable().value(labelName.toLower());
    // An unknown name gives an empty base and so an empty path, never a path built from an empty
    // base.
    return base.isEmpty() ? QString() : iconPath(base, hover);
}

QStringList navIconLabelNames()
{
    QStringList names;
    for (int i = 0; i < kMainAndListLabelCount; ++i)
        names << QString::fromLatin1(kNavIcons[i].label);
    return names;
}

QString starIconPath(bool full)
{
    return full ? QStringLiteral(":/icons/star_full.svg") : QStringLiteral(":/icons/star_empty.svg");
}

QString coverButtonIconPath(const QString &which, bool hover)
{
    const QString w = which.toLower();
    // which is compared lower-cased, so Add is accepted, and the lowered text forms the file name:
    // cover_add.svg or cover_add_hover.svg. Any other word gives an empty path.
    if (w != QLatin1String("add") && w != QLatin1String("edit") && w != QLatin1String("remove"))
        return {};
    return iconPath(QStringLiteral("cover_") + w, hover);
}

QString pdfEyeIconPath(bool coloured)
{
    return coloured ? QStringLiteral(":/icons/pdfeye_cl.svg") : QStringLiteral(":/icons/pdfeye_sw.svg");
}
