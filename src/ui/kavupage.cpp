#include "ui/kavupage.h"

TKavuPage::TKavuPage(const QString &name, TKavuPageHost *form) : QWidget(form), m_form(form)
{
    setObjectName(name);
}
