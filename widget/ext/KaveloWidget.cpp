/*
 * Supplies the widget's static configuration, which offers only the medium family, and the size in
 * points of each family.
 */
#include "KaveloWidget.h"

#include "WidgetStyle.h"

WidgetConfiguration KaveloWidget::configuration()
{
    return {
        QStringLiteral("KaveloWidget"),
        QStringLiteral("Kavelo"),
        QStringLiteral("Información de tu edificio de un vistazo."),
        {WidgetFamily::SystemMedium},
        WidgetStyle::background(),
    };
}

QSizeF KaveloWidget::familySize(WidgetFamily family)
{
    switch (family) {
    case WidgetFamily::SystemSmall:
        return {158, 158};
    case WidgetFamily::SystemMedium:
        return {338, 158};
    case WidgetFamily::SystemLarge:
        return {338, 354};
    }
    // Reached only for values outside the enum; it falls back to the medium size.
    return {338, 158};
}
