#pragma once
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// One change of a release: "feature", "fix" or anything else (an
// improvement; "chore" when absent).
class ReleaseChange
{
    Q_GADGET
    QML_VALUE_TYPE(releaseChange)
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(QString tag READ tag CONSTANT)
public:
    QString kind = QStringLiteral("chore");
    QString title;
    QString detail;

    static ReleaseChange fromJson(const QJsonObject &o);

    // A plus sign for a feature, a beetle for a fix, a wrench otherwise.
    QString icon() const;
    // "Nuevo", "Corrección" or "Mejora".
    QString tag() const;

    bool operator==(const ReleaseChange &) const = default;
};

// A release of the release notes (GET /changelog); every key is optional
// and a missing text is empty.
class Release
{
    Q_GADGET
    QML_VALUE_TYPE(release)
    Q_PROPERTY(QString version MEMBER version CONSTANT)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    Q_PROPERTY(QString date MEMBER date CONSTANT)
    Q_PROPERTY(QString summary MEMBER summary CONSTANT)
    Q_PROPERTY(QVariantList changes READ changesVariant CONSTANT)
public:
    QString version;
    QString date;
    QString summary;
    QList<ReleaseChange> changes;

    static Release fromJson(const QJsonObject &o);

    // "v" + version.
    QString versionText() const { return QStringLiteral("v") + version; }
    QVariantList changesVariant() const;

    bool operator==(const Release &) const = default;
};
