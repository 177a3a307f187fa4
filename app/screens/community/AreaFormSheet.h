#pragma once
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QVariant>
#include <optional>

// "Nueva área común" / "Editar área": name (required), description,
// capacity, cost and whether bookings wait for approval. Closes with success
// once the backend has stored the area.
class AreaFormSheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY fieldsChanged)
    // The area being edited (a CommonArea), or nothing for a new one; setting
    // it fills the fields.
    Q_PROPERTY(QVariant area READ area WRITE setArea NOTIFY fieldsChanged)
    Q_PROPERTY(QString title READ title NOTIFY fieldsChanged)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY fieldsChanged)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY fieldsChanged)
    Q_PROPERTY(QString capacity MEMBER m_capacity NOTIFY fieldsChanged)
    Q_PROPERTY(QString cost MEMBER m_cost NOTIFY fieldsChanged)
    Q_PROPERTY(bool requiresApproval MEMBER m_requiresApproval NOTIFY fieldsChanged)

public:
    static inline const QString NameRequired = QStringLiteral("El nombre es obligatorio");
    static inline const QString CostNotANumber = QStringLiteral("El costo debe ser un número, por ejemplo 50.0");
    static inline const QString SaveError = QStringLiteral("No se pudo guardar el área");

    explicit AreaFormSheet(QObject *parent = nullptr);

    QVariant area() const { return m_area; }
    void setArea(const QVariant &area);
    QString title() const;

    // The area body: "name" always, "description" / "capacity" / "bookingCost"
    // only when their text is not empty, "requiresApproval" always. A capacity
    // that is not a whole number is sent as null; a cost that is not a number
    // gives no body (nullopt).
    static std::optional<QJsonObject> body(const QString &name, const QString &description, const QString &capacity,
                                           const QString &cost, bool requiresApproval);

    // "Guardar": POST for a new area, PUT for an edited one.
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void fieldsChanged();

private:
    QCoro::Task<> saveTask(QJsonObject body);

    QString m_buildingId;
    QVariant m_area;
    QString m_areaId;
    QString m_name;
    QString m_description;
    QString m_capacity;
    QString m_cost;
    bool m_requiresApproval = true;
};
