#pragma once
#include <QColor>
#include <QList>
#include <QSizeF>
#include <QString>

enum class WidgetFamily {
    SystemSmall,
    SystemMedium,
    SystemLarge,
};

// The widget's static configuration: the kind the App asks to reload, the
// names the widget gallery shows, the sizes it offers and its background.
struct WidgetConfiguration
{
    QString kind;
    QString displayName;
    QString description;
    QList<WidgetFamily> supportedFamilies;
    QColor containerBackground;
};

class KaveloWidget
{
public:
    static WidgetConfiguration configuration();

    // The size of a family on a phone, in points.
    static QSizeF familySize(WidgetFamily family);
};
