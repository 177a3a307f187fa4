#pragma once
#include "models/UnitRef.h"
#include "models/finance/ConsumptionSummary.h"
#include "models/finance/ServiceReading.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariantList>
#include <optional>

// The readings of a consumption service in one period (month and year): the
// period's summary against the building's bill, and one row per unit with
// its reading, each recorded or corrected in its sheet; the bill has a sheet
// of its own.
class AdminServicioLecturasScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY idsChanged)
    Q_PROPERTY(QString serviceId MEMBER m_serviceId NOTIFY idsChanged)
    Q_PROPERTY(QString serviceName MEMBER m_serviceName NOTIFY idsChanged)
    Q_PROPERTY(QStringList monthLabels READ monthLabels CONSTANT)
    Q_PROPERTY(int monthIndex READ monthIndex WRITE setMonthIndex NOTIFY periodChanged)
    Q_PROPERTY(QStringList yearLabels READ yearLabels CONSTANT)
    Q_PROPERTY(int yearIndex READ yearIndex WRITE setYearIndex NOTIFY periodChanged)
    Q_PROPERTY(QString billConsumptionLine READ billConsumptionLine NOTIFY dataChanged)
    Q_PROPERTY(QString meterSumLine READ meterSumLine NOTIFY dataChanged)
    Q_PROPERTY(bool hasDifference READ hasDifference NOTIFY dataChanged)
    Q_PROPERTY(QString differenceLine READ differenceLine NOTIFY dataChanged)
    Q_PROPERTY(bool differenceOk READ differenceOk NOTIFY dataChanged)
    Q_PROPERTY(QString billAmountLine READ billAmountLine NOTIFY dataChanged)
    Q_PROPERTY(bool hasMissing READ hasMissing NOTIFY dataChanged)
    Q_PROPERTY(QString missingLine READ missingLine NOTIFY dataChanged)
    // {unitId, title, hasReading, detail, hasPhoto, photoUrl, actionLabel} per unit.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY dataChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudo cargar el período");

    explicit AdminServicioLecturasScreen(QObject *parent = nullptr);

    // "Enero" … "Diciembre".
    QStringList monthLabels() const;
    int monthIndex() const { return m_month - 1; }
    void setMonthIndex(int index);
    // The current year minus 2 to plus 2.
    QStringList yearLabels() const;
    int yearIndex() const;
    void setYearIndex(int index);
    int month() const { return m_month; }
    int year() const { return m_year; }

    const std::optional<ConsumptionSummary> &summary() const { return m_summary; }
    const QHash<QString, ServiceReading> &readings() const { return m_readings; }
    const QList<UnitRef> &units() const { return m_units; }
    QString billConsumptionLine() const;
    QString meterSumLine() const;
    bool hasDifference() const { return m_summary && m_summary->difference; }
    QString differenceLine() const;
    bool differenceOk() const;
    QString billAmountLine() const;
    bool hasMissing() const { return m_summary && !m_summary->unitsWithoutReading.isEmpty(); }
    QString missingLine() const;
    QVariantList rows() const;

    // On opening: the units (once) and the period.
    Q_INVOKABLE void open();
    // Pull to refresh and retry.
    Q_INVOKABLE void load();
    // "Registrar" / "Corregir" of a unit.
    Q_INVOKABLE void openReading(const QString &unitId);
    // "Recibo general".
    Q_INVOKABLE void openBill();

Q_SIGNALS:
    void idsChanged();
    void periodChanged();
    void dataChanged();

private:
    QCoro::Task<> loadUnitsTask();
    QCoro::Task<> loadPeriodTask();
    void reloadOnSuccess(class SheetRequest *sheet);
    QString servicePath(const QString &tail) const;

    QString m_buildingId;
    QString m_serviceId;
    QString m_serviceName;
    int m_month;
    int m_year;
    int m_currentYear;
    QList<UnitRef> m_units;
    QHash<QString, ServiceReading> m_readings;
    std::optional<ConsumptionSummary> m_summary;
    int m_periodSerial = 0;
};
