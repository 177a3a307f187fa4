#pragma once
#include "models/property/Floor.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QVariantList>
#include <optional>

// "Nueva unidad": number, floor (the first one at start), type and status
// chips, and optional square metres. Closes with success once created.
class CreateUnitSheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY buildingIdChanged)
    Q_PROPERTY(QVariantList floors READ floorsVariant WRITE setFloors NOTIFY floorsChanged)
    // "Piso {number}" per floor.
    Q_PROPERTY(QStringList floorLabels READ floorLabels NOTIFY floorsChanged)
    Q_PROPERTY(int floorIndex READ floorIndex WRITE setFloorIndex NOTIFY floorIndexChanged)
    Q_PROPERTY(QString number MEMBER m_number NOTIFY fieldsChanged)
    Q_PROPERTY(QString sqMeters MEMBER m_sqMeters NOTIFY fieldsChanged)
    Q_PROPERTY(QString type READ type WRITE chooseType NOTIFY choicesChanged)
    Q_PROPERTY(QString status READ status WRITE chooseStatus NOTIFY choicesChanged)
    // ChipOption per unit type / status, in the order offered.
    Q_PROPERTY(QVariantList typeChips READ typeChips NOTIFY choicesChanged)
    Q_PROPERTY(QVariantList statusChips READ statusChips NOTIFY choicesChanged)
    Q_PROPERTY(bool sending READ loading NOTIFY loadingChanged)

public:
    static inline const QString MissingNumberError = QStringLiteral("El número de unidad es obligatorio");
    static inline const QString CreateError = QStringLiteral("No se pudo crear la unidad");

    explicit CreateUnitSheet(QObject *parent = nullptr);

    QVariantList floorsVariant() const;
    void setFloors(const QVariantList &floors);
    void setFloors(const QList<Floor> &floors);
    QStringList floorLabels() const;
    int floorIndex() const { return m_floorIndex; }
    void setFloorIndex(int index);
    QString type() const { return m_type; }
    QString status() const { return m_status; }
    // Unknown codes are ignored.
    Q_INVOKABLE void chooseType(const QString &code);
    Q_INVOKABLE void chooseStatus(const QString &code);
    QVariantList typeChips() const;
    QVariantList statusChips() const;

    // The unit body: "number" (trimmed), "floorId", "towerId" (the floor's,
    // only when it has one), "sqMeters" (only when typed: a decimal number
    // with a point), "status", "type". None when the square metres do not
    // read as a number.
    static std::optional<QJsonObject> body(const QString &number, const Floor &floor, const QString &sqMeters,
                                           const QString &status, const QString &type);

    // "Crear unidad".
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void buildingIdChanged();
    void floorsChanged();
    void floorIndexChanged();
    void fieldsChanged();
    void choicesChanged();

private:
    QString m_buildingId;
    QList<Floor> m_floors;
    int m_floorIndex = -1;
    QString m_number;
    QString m_sqMeters;
    QString m_type = QStringLiteral("APARTMENT");
    QString m_status = QStringLiteral("AVAILABLE");
};
