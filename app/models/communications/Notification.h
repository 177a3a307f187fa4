#pragma once
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One notification of the signed-in user's inbox (GET /notifications).
class Notification
{
    Q_GADGET
    QML_VALUE_TYPE(notification)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)
    Q_PROPERTY(bool isRead MEMBER isRead CONSTANT)
    Q_PROPERTY(QString timeText READ timeText CONSTANT)
public:
    QString id;
    QString title;
    QString message;
    bool isRead = false;
    // The current date-time when absent or unparsable.
    QDateTime createdAt;

    static Notification fromJson(const QJsonObject &o);

    // dd/MM HH:mm in Lima time.
    QString timeText() const;

    bool operator==(const Notification &) const = default;
};
