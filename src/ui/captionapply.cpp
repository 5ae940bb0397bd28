/*
 * Writes each row's text into the named property of root or a descendant; root is checked first
 * because findChild searches only its children.
 */
#include "ui/captionapply.h"

#include "ui/textutils.h"

#include <QWidget>

void applyCaptionRows(QWidget *root, const QList<TCaptionRow> &rows)
{
    if (!root)
        return;
    for (const TCaptionRow &row : rows) {
        QWidget *w = root->objectName() == row.component ? root : root->findChild<QWidget *>(row.component);
        if (w)
            SetPropertyValue(w, row.property, row.text);
    }
}
