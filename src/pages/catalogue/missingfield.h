#pragma once

#include <QLineEdit>
#include <QObject>

// A field the save needs but found empty: it takes the focus and wears a red frame until the user
// types into it, so a save that writes nothing is not a silent one.
inline void markMissingField(QLineEdit *field)
{
    field->setProperty("kavuMissing", true);
    field->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #c0392b; background: #fdf1f0; }"));
    field->setFocus();
    QObject::connect(
        field, &QLineEdit::textChanged, field,
        [field] {
            field->setProperty("kavuMissing", false);
            field->setStyleSheet(QString());
        },
        Qt::SingleShotConnection);
}
