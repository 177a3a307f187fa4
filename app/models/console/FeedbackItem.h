#pragma once
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// A bug report or improvement idea sent by a company
// (GET /superadmin/feedback, "data").
class FeedbackItem
{
    Q_GADGET
    QML_VALUE_TYPE(feedbackItem)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString type MEMBER type CONSTANT)
    Q_PROPERTY(QString status MEMBER status CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString typeLabel READ typeLabel CONSTANT)
    Q_PROPERTY(int typeVariant READ typeVariant CONSTANT)
    Q_PROPERTY(QString statusLabel READ statusLabel CONSTANT)
    Q_PROPERTY(int statusVariant READ statusVariant CONSTANT)
    Q_PROPERTY(QString reporterText READ reporterText CONSTANT)
public:
    QString id;
    QString type = QStringLiteral("BUG");
    QString title;
    QString description;
    QString status = QStringLiteral("OPEN");
    std::optional<QString> reporterName;
    std::optional<QString> reporterEmail;

    static FeedbackItem fromJson(const QJsonObject &o);

    // "BUG", "IMPROVEMENT".
    static QStringList types();
    // "OPEN", "IN_PROGRESS", "RESOLVED", "CLOSED".
    static QStringList statuses();
    // An empty or unknown code is "Todos" (the filter chip of no filter).
    static QString typeLabelOf(const QString &type);
    static int typeVariantOf(const QString &type);
    static QString statusLabelOf(const QString &status);
    static int statusVariantOf(const QString &status);

    QString typeLabel() const { return typeLabelOf(type); }
    int typeVariant() const { return typeVariantOf(type); }
    QString statusLabel() const { return statusLabelOf(status); }
    int statusVariant() const { return statusVariantOf(status); }
    // "Reportado por Ana Díaz · ana@x.pe"; empty when the reporter is unknown.
    QString reporterText() const;

    bool operator==(const FeedbackItem &) const = default;
};
