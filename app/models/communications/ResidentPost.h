#pragma once
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// A published news post as the resident reads it (GET /me/news).
class ResidentPost
{
    Q_GADGET
    QML_VALUE_TYPE(residentPost)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString content MEMBER content CONSTANT)
    Q_PROPERTY(QString imageUrl READ imageUrlText CONSTANT)
    Q_PROPERTY(bool hasImage READ hasImage CONSTANT)
    Q_PROPERTY(QString dateText READ dateText CONSTANT)
public:
    QString title;
    QString content;
    std::optional<QString> imageUrl;
    // The current date-time when absent or unparsable.
    QDateTime createdAt;

    static ResidentPost fromJson(const QJsonObject &o);

    QString imageUrlText() const { return imageUrl.value_or(QString()); }
    bool hasImage() const { return imageUrl && !imageUrl->isEmpty(); }
    // dd/MM/yyyy in Lima time.
    QString dateText() const;

    bool operator==(const ResidentPost &) const = default;
};
