#pragma once
// The variants of BrutalButton and StatusBadge and the colours each one draws
// with. The mapping lives here, not in the views, so it is typed and tested.
#include "tokens.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace StatusVariant {
Q_NAMESPACE
QML_ELEMENT
enum Value { Success, Warning, Danger, Info, Neutral };
Q_ENUM_NS(Value)
} // namespace StatusVariant

namespace BrutalButtonVariant {
Q_NAMESPACE
QML_ELEMENT
enum Value { Primary, Secondary, Danger, Ghost };
Q_ENUM_NS(Value)
} // namespace BrutalButtonVariant

struct KavStatusColors
{
    Q_GADGET
    QML_VALUE_TYPE(kavStatusColors)
    Q_PROPERTY(QColor fill MEMBER fill CONSTANT)
    Q_PROPERTY(QColor ink MEMBER ink CONSTANT)

public:
    QColor fill; // badge background
    QColor ink;  // text and border
    bool operator==(const KavStatusColors &) const = default;
};

struct KavButtonColors
{
    Q_GADGET
    QML_VALUE_TYPE(kavButtonColors)
    Q_PROPERTY(QColor fill MEMBER fill CONSTANT)
    Q_PROPERTY(QColor text MEMBER text CONSTANT)
    Q_PROPERTY(QColor border MEMBER border CONSTANT)

public:
    QColor fill;
    QColor text; // text, icon and spinner
    QColor border;
    bool operator==(const KavButtonColors &) const = default;
};

KavStatusColors statusColors(StatusVariant::Value variant, const KavPalette &palette);
// A valid borderOverride replaces the variant's border colour, a valid
// textOverride its label colour.
KavButtonColors buttonColors(BrutalButtonVariant::Value variant, const KavPalette &palette,
                             const QColor &borderOverride = {}, const QColor &textOverride = {});

// QML face of the two mappings. The palette is an argument so that bindings
// re-evaluate when the mode changes.
class KavVariantColors : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE KavStatusColors status(StatusVariant::Value variant, const KavPalette &palette) const
    {
        return statusColors(variant, palette);
    }
    Q_INVOKABLE KavButtonColors button(BrutalButtonVariant::Value variant, const KavPalette &palette,
                                       const QColor &borderOverride, const QColor &textOverride) const
    {
        return buttonColors(variant, palette, borderOverride, textOverride);
    }
};
