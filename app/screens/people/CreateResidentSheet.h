#pragma once
#include "models/UnitRef.h"
#include "screens/people/PersonSheet.h"

#include <QCoroTask>
#include <QList>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// "Agregar residente": links a new or existing account to a unit of the
// building. When the backend creates the account it answers a temporary
// password, which is shown once in the "Credenciales generadas" dialog and
// kept nowhere else.
class CreateResidentSheet : public PersonSheet
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId READ buildingId WRITE setBuildingId NOTIFY buildingIdChanged)
    // "Propietario", "Inquilino", "Familiar".
    Q_PROPERTY(QStringList typeLabels READ typeLabels CONSTANT)
    Q_PROPERTY(int typeIndex READ typeIndex WRITE setTypeIndex NOTIFY formChanged)
    // The numbers of the building's units, in the order received.
    Q_PROPERTY(QStringList unitNumbers READ unitNumbers NOTIFY unitsChanged)
    // The chosen unit, -1 for none.
    Q_PROPERTY(int unitIndex READ unitIndex WRITE setUnitIndex NOTIFY formChanged)
    Q_PROPERTY(bool unitsLoading READ unitsLoading NOTIFY loadingChanged)

public:
    static inline const QString UnitsError = QStringLiteral("No se pudieron cargar las unidades");
    static inline const QString MissingFieldsError =
        QStringLiteral("Nombre, apellido, correo y unidad son obligatorios");
    static inline const QString CreateError = QStringLiteral("No se pudo crear el residente. Verifica los datos.");

    explicit CreateResidentSheet(QObject *parent = nullptr);

    QString buildingId() const { return m_buildingId; }
    void setBuildingId(const QString &id);
    QStringList typeLabels() const;
    int typeIndex() const { return m_typeIndex; }
    void setTypeIndex(int index);
    QStringList unitNumbers() const;
    const QList<UnitRef> &units() const { return m_units; }
    int unitIndex() const { return m_unitIndex; }
    // "Cargando unidades..." shows meanwhile.
    bool unitsLoading() const { return loading(); }
    void setUnitIndex(int index);

    // The building's units (at most 200); the first one is chosen.
    Q_INVOKABLE void loadUnits();
    // "Crear residente".
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void buildingIdChanged();
    void unitsChanged();

private:
    QCoro::Task<> loadUnitsTask();
    QCoro::Task<> submitTask(QJsonObject body, QString email);
    void showCredentials(const QString &email, const QString &password);

    QString m_buildingId;
    int m_typeIndex = 0;
    QList<UnitRef> m_units;
    int m_unitIndex = -1;
};
