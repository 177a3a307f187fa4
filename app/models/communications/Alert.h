#pragma once
#include "variants.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// A mass alert of a building (GET /buildings/{b}/alerts).
class Alert
{
    Q_GADGET
    QML_VALUE_TYPE(alert)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString type MEMBER type CONSTANT)
    Q_PROPERTY(QString typeLabel READ typeLabel CONSTANT)
    Q_PROPERTY(QString typeIcon READ typeIcon CONSTANT)
    Q_PROPERTY(int badgeVariant READ badgeVariant CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)
    Q_PROPERTY(QString timeText READ timeText CONSTANT)
public:
    QString id;
    QString type = QStringLiteral("OTHER");
    QString title;
    QString message;
    // The current date-time when absent or unparsable.
    QDateTime createdAt;

    static Alert fromJson(const QJsonObject &o);

    // "WATER", "ELECTRICITY", "ELEVATOR", "FUMIGATION", "EMERGENCY", "OTHER":
    // the order of the tiles and of the sheet's chips.
    static QStringList types();
    // "Agua", "Luz", ...; any other value "Otro".
    static QString labelOf(const QString &type);
    // Material icon name; any other value the loudspeaker.
    static QString iconOf(const QString &type);

    QString typeLabel() const { return labelOf(type); }
    QString typeIcon() const { return iconOf(type); }
    // Danger for "EMERGENCY", warning for every other type.
    int badgeVariant() const;
    // dd/MM HH:mm in Lima time.
    QString timeText() const;

    bool operator==(const Alert &) const = default;
};
