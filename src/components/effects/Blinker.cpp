/*
 * Gives a control a glow item as its child, or takes it away. The child itself is the only record
 * that a control glows, so no list of targets is kept.
 */
#include "components/effects/Blinker.h"

#include "components/navigation/Forms.h"
#include "components/theme/Colors.h"

#include <QQmlEngine>

namespace qor {
namespace {

QVariantMap glowProperties(const QVariantMap &overrides)
{
    QVariantMap properties;
    for (const char *name : {"blur", "strength", "speed"}) {
        if (overrides[name].toDouble() != 0)
            properties[name] = overrides[name];
    }
    if (const unsigned color = overrides["color"].toUInt())
        properties["color"] = rgb(color);
    return properties;
}

} // namespace

void Blinker::Blink(QQuickItem *target, bool start, const QVariantMap &overrides)
{
    if (!target)
        return;
    // Removed on a start as well, so a repeated start begins anew instead of stacking glows. Only
    // direct children are searched, which spares the glow of a control nested inside.
    delete target->findChild<QQuickItem *>("glow", Qt::FindDirectChildrenOnly);
    if (!start)
        return;
    if (auto glow = createItem(*qmlEngine(target), "Glow", glowProperties(overrides))) {
        glow->setParentItem(target);
        // The parent item above only places the glow in the scene; this parent owns it and lets
        // the search above find it.
        glow.release()->setParent(target);
    }
}

} // namespace qor
