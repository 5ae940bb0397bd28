#pragma once

#include "ui/autosizebutton.h"

#include <QCheckBox>

// A check box that sets its own width from its caption, so captions of any language
// are neither cut nor followed by a large gap.
class TWUF_AutoSizeCheckBox : public TAutoSizeButton<QCheckBox>
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(bool AutoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(QString Version READ version CONSTANT)

public:
    explicit TWUF_AutoSizeCheckBox(QWidget *parent = nullptr);
    explicit TWUF_AutoSizeCheckBox(const QString &caption, QWidget *parent = nullptr);
};
