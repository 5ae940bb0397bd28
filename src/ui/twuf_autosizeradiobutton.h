#pragma once

#include "ui/autosizebutton.h"

#include <QRadioButton>

// A radio button that sets its own width from its caption, so captions of any language
// are neither cut nor followed by a large gap.
class TWUF_AutoSizeRadioButton : public TAutoSizeButton<QRadioButton>
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(bool AutoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(QString Version READ version CONSTANT)

public:
    explicit TWUF_AutoSizeRadioButton(QWidget *parent = nullptr);
    explicit TWUF_AutoSizeRadioButton(const QString &caption, QWidget *parent = nullptr);
};
