#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One status badge as a card shows it: its text and its StatusVariant.
class BadgeText
{
    Q_GADGET
    QML_VALUE_TYPE(badgeText)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(int variant MEMBER variant CONSTANT)
public:
    QString text;
    int variant = 0;

    bool operator==(const BadgeText &) const = default;
};
