#include "settings/helparticles.h"

#include <QFile>

// The resources live in a static library: register them before the first read. The macro only
// works outside a namespace.
static void initHelpResources()
{
    Q_INIT_RESOURCE(help);
}

namespace {

void ensureHelpResources()
{
    static const bool registered = (initHelpResources(), true);
    (void)registered;
}

QString readHelpResource(const QString &name)
{
    ensureHelpResources();
    QFile file(QStringLiteral(":/help/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString helpArticleBody(int number)
{
    if (number < 1 || number > 10)
        return {};
    return readHelpResource(QStringLiteral("article_%1.html").arg(number, 2, 10, QLatin1Char('0')));
}

QString addBatchExplanationBody()
{
    return readHelpResource(QStringLiteral("addbatch_explanation.html"));
}
