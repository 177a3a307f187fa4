#pragma once
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

// A claim as the administrator's list and the provider's home read it.
class Claim
{
    Q_GADGET
    QML_VALUE_TYPE(claim)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString status MEMBER status CONSTANT)
    Q_PROPERTY(QString statusLabel READ statusLabel CONSTANT)
    Q_PROPERTY(QString providerStatusLabel READ providerStatusLabel CONSTANT)
    Q_PROPERTY(int statusVariant READ statusVariant CONSTANT)
    Q_PROPERTY(QString priorityLabel READ priorityLabel CONSTANT)
    Q_PROPERTY(int priorityVariant READ priorityVariant CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
    Q_PROPERTY(QString unitText READ unitText CONSTANT)
    Q_PROPERTY(QString assigneeId READ assigneeText CONSTANT)
    Q_PROPERTY(QStringList photoUrls MEMBER photoUrls CONSTANT)
    Q_PROPERTY(QStringList evidencePhotoUrls MEMBER evidencePhotoUrls CONSTANT)
    Q_PROPERTY(bool done READ done CONSTANT)
public:
    QString id;
    QString title;
    QString description;
    QString status;
    QString priority;
    std::optional<QString> unitNumber;
    QString reporterName; // "name lastName" of "user", trimmed; "" for none
    std::optional<QString> assigneeId;
    QStringList photoUrls;
    QStringList evidencePhotoUrls;
    QDateTime createdAt;

    static Claim fromJson(const QJsonObject &o);

    QString statusLabel() const;
    QString providerStatusLabel() const;
    int statusVariant() const;
    QString priorityLabel() const;
    int priorityVariant() const;
    // "Unidad A-301 · Luis García Torres": each part when present.
    QString subtitle() const;
    // "Unidad A-301", or "" without a unit.
    QString unitText() const;
    QString assigneeText() const { return assigneeId.value_or(QString()); }
    // Resolved or closed: the provider can no longer change it.
    bool done() const;

    bool operator==(const Claim &) const = default;
};

// A list of strings under `key`: empty when absent or null; another type,
// or an element that is not a string, is a decoding error.
QStringList stringList(const QJsonObject &o, const QString &key);
