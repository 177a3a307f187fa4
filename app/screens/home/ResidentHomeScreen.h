#pragma once
#include "screens/ScreenBase.h"
#include "screens/home/ResidentSummary.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The resident's home: greeting, profile, his building and unit, and a
// summary of the modules the company has on (debt, open claims, next
// booking, last alert). Each load whose profile arrived hands the figures to
// the home-screen widget.
class ResidentHomeScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    // The clock the greeting and the next booking read; unset = the device's
    // local time (tests set it).
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY nowChanged)
    Q_PROPERTY(QString greeting READ greeting NOTIFY nowChanged)
    // The greeting in capitals, as the caption shows it.
    Q_PROPERTY(QString greetingCaption READ greetingCaption NOTIFY nowChanged)
    Q_PROPERTY(QString name READ name NOTIFY dataChanged)
    Q_PROPERTY(QString email READ email NOTIFY dataChanged)
    Q_PROPERTY(bool hasBuilding READ hasBuilding NOTIFY dataChanged)
    // The building's name, or "Sin edificio asignado".
    Q_PROPERTY(QString buildingText READ buildingText NOTIFY dataChanged)
    // "Unidad " + the unit number; empty when unknown.
    Q_PROPERTY(QString unitText READ unitText NOTIFY dataChanged)
    Q_PROPERTY(bool showSummary READ showSummary NOTIFY dataChanged)
    // SummaryTile values.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY dataChanged)
    // "Tienes 2 paquetes en recepción", or "" when none waits.
    Q_PROPERTY(QString parcelsLine READ parcelsLine NOTIFY dataChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudo cargar tu perfil");

    explicit ResidentHomeScreen(QObject *parent = nullptr);

    QDateTime now() const;
    void setNow(const QDateTime &now);
    QString greeting() const { return greetingFor(now().time().hour()); }
    QString greetingCaption() const { return greeting().toUpper(); }
    QString name() const { return m_summary.profile.name; }
    QString email() const { return m_summary.profile.email; }
    bool hasBuilding() const { return m_summary.profile.buildingName.has_value(); }
    QString buildingText() const;
    QString unitText() const;
    bool showSummary() const { return m_loaded && m_summary.modules.any(); }
    QVariantList tiles() const { return m_loaded ? m_summary.tiles() : QVariantList(); }
    const ResidentSummary &summary() const { return m_summary; }
    QString parcelsLine() const { return m_loaded ? m_summary.parcelsLine() : QString(); }

    // "Buenos días" before 12, "Buenas tardes" from 12 to 18, "Buenas noches"
    // from 19.
    static QString greetingFor(int hour);

    // Loads the profile, then the figures of every module that is on at
    // once. Pull to refresh and the retry action call it again; ignored
    // while loading.
    Q_INVOKABLE void load();

Q_SIGNALS:
    void nowChanged();
    void dataChanged();

private:
    QCoro::Task<> loadTask();
    void publishToWidget() const;

    QDateTime m_now;
    ResidentSummary m_summary;
    bool m_loaded = false;
};
