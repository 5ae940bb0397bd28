#include "ui/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initKavuResourcesOnce()
{
    Q_INIT_RESOURCE(icons);
    Q_INIT_RESOURCE(splash);
}

void initKavuResources()
{
    static const bool done = (initKavuResourcesOnce(), true);
    Q_UNUSED(done);
}
