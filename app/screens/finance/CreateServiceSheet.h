#pragma once
#include "models/finance/ServiceReading.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QVariantList>

// "Nuevo servicio": name, distribution method and participating units; for
// a split by participation, every relevant unit's coefficient, whose
// changes are saved on the units before the service is created.
class CreateServiceSheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY buildingIdChanged)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY formChanged)
    Q_PROPERTY(QStringList methodLabels READ methodLabels CONSTANT)
    Q_PROPERTY(int methodIndex READ methodIndex WRITE setMethodIndex NOTIFY formChanged)
    Q_PROPERTY(QStringList scopeLabels READ scopeLabels CONSTANT)
    Q_PROPERTY(int scopeIndex READ scopeIndex WRITE setScopeIndex NOTIFY formChanged)
    Q_PROPERTY(bool custom READ custom NOTIFY formChanged)
    Q_PROPERTY(bool unitsLoading READ unitsLoading NOTIFY unitsChanged)
    // {id, number, checked} of every loaded unit, for the check list.
    Q_PROPERTY(QVariantList unitRows READ unitRows NOTIFY unitsChanged)
    // {id, number, text} of every relevant unit, for the coefficient list.
    Q_PROPERTY(QVariantList coefficientRows READ coefficientRows NOTIFY unitsChanged)
    Q_PROPERTY(bool showCoefficients READ showCoefficients NOTIFY unitsChanged)
    Q_PROPERTY(QString sumText READ sumText NOTIFY sumChanged)
    Q_PROPERTY(bool sumOk READ sumOk NOTIFY sumChanged)

public:
    static inline const QString NameError = QStringLiteral("El nombre es obligatorio");
    static inline const QString NoUnitsError = QStringLiteral("Selecciona al menos una unidad participante");
    static inline const QString CreateError = QStringLiteral("No se pudo crear el servicio");

    explicit CreateServiceSheet(QObject *parent = nullptr);

    QStringList methodLabels() const;
    int methodIndex() const { return m_methodIndex; }
    // No choice (-1) falls back to EQUAL.
    void setMethodIndex(int index);
    QString method() const;
    // "Todas las unidades" (ALL), "Solo un grupo específico" (CUSTOM).
    QStringList scopeLabels() const;
    int scopeIndex() const { return m_scopeIndex; }
    void setScopeIndex(int index);
    bool custom() const { return m_scopeIndex == 1; }
    bool unitsLoading() const { return m_unitsLoading; }
    const QList<ServiceUnit> &units() const { return m_units; }
    QVariantList unitRows() const;
    // Every loaded unit for ALL; the checked ones, in the order of the list, for CUSTOM.
    QList<ServiceUnit> relevantUnits() const;
    QVariantList coefficientRows() const;
    bool showCoefficients() const;
    // The sum of the relevant units' coefficient texts (0 for text that is not a number).
    double coefficientSum() const;
    // "Suma: 90.00% (debería sumar 100%)" when it is more than 0.5 away from 100.
    QString sumText() const;
    bool sumOk() const;
    // The checked units in the order they were checked.
    const QStringList &checkedIds() const { return m_checked; }
    QString coefficientText(const QString &unitId) const { return m_coefficients.value(unitId); }

    QJsonObject body() const;

    // On opening: the building's units with their coefficients (at most 200).
    Q_INVOKABLE void open();
    Q_INVOKABLE void toggleUnit(const QString &unitId);
    Q_INVOKABLE void setCoefficient(const QString &unitId, const QString &text);
    // "Crear servicio".
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void buildingIdChanged();
    void formChanged();
    void unitsChanged();
    void sumChanged();

private:
    QCoro::Task<> loadUnitsTask();
    QCoro::Task<> submitTask();

    QString m_buildingId;
    QString m_name;
    int m_methodIndex = 0;
    int m_scopeIndex = 0;
    bool m_unitsLoading = true;
    QList<ServiceUnit> m_units;
    QStringList m_checked;
    QHash<QString, QString> m_coefficients;
};
