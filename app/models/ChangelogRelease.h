#pragma once
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// One change of a release note (GET /changelog: the "Novedades" page and the
// console's release notes). "kind": "feature", "fix", anything else an
// improvement (absent: "chore").
class ChangelogChange
{
    Q_GADGET
    QML_VALUE_TYPE(changelogChange)
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT)
    Q_PROPERTY(QString badgeText READ badgeText CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(QString tag READ tag CONSTANT)
    Q_PROPERTY(bool isFeature READ isFeature CONSTANT)
    Q_PROPERTY(bool isFix READ isFix CONSTANT)
public:
    QString kind = QStringLiteral("chore");
    QString title;
    QString detail;

    static ChangelogChange fromJson(const QJsonObject &o);

    // "✦ Nuevo", "⚑ Fix" or "⚙ Mejora".
    QString badgeText() const;
    // The console's marks: a plus sign, a beetle or a wrench, and "Nuevo",
    // "Corrección" or "Mejora".
    QString icon() const;
    QString tag() const;
    bool isFeature() const { return kind == QLatin1String("feature"); }
    bool isFix() const { return kind == QLatin1String("fix"); }

    bool operator==(const ChangelogChange &) const = default;
};

// One release of GET /changelog; every key is optional.
class ChangelogRelease
{
    Q_GADGET
    QML_VALUE_TYPE(changelogRelease)
    Q_PROPERTY(QString version MEMBER version CONSTANT)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    Q_PROPERTY(QString date MEMBER date CONSTANT)
    Q_PROPERTY(QString summary MEMBER summary CONSTANT)
    Q_PROPERTY(QString dateText READ dateText CONSTANT)
    Q_PROPERTY(QVariantList changes READ changeList CONSTANT)
public:
    QString version;
    QString date;
    QString summary;
    QList<ChangelogChange> changes;

    static ChangelogRelease fromJson(const QJsonObject &o);

    // "v" + version.
    QString versionText() const { return QStringLiteral("v") + version; }
    // "5 de marzo de 2025", or the date as received when it is not a date.
    QString dateText() const;
    QVariantList changeList() const;

    bool operator==(const ChangelogRelease &) const = default;
};
