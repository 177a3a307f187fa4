#pragma once
#include "models/BuildingOption.h"
#include "models/access/DeskMode.h"
#include "models/access/ScannedVehicle.h"
#include "models/access/ScannedVisit.h"
#include "models/access/TodayStats.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QJsonValue>
#include <QStringList>
#include <QVariant>
#include <optional>

// The front desk, the whole App of a "RECEPTION" account: the building it
// serves, today's figures (also published to the widget), the two modes,
// the code read by the camera or typed, its validation, and the entry of a
// visitor or the entry or exit of a vehicle. The error text is the
// ScreenBase error; `busy` covers a validation or a registration.
class ReceptionHomeScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString greeting READ greeting NOTIFY sessionChanged)
    Q_PROPERTY(QString themeIcon READ themeIcon NOTIFY sessionChanged)
    Q_PROPERTY(bool loadingBuildings READ loadingBuildings NOTIFY buildingsChanged)
    // BuildingOption gadgets, in the order received.
    Q_PROPERTY(QVariantList buildings READ buildingsVariant NOTIFY buildingsChanged)
    Q_PROPERTY(QStringList buildingNames READ buildingNames NOTIFY buildingsChanged)
    Q_PROPERTY(bool showBuildingPicker READ showBuildingPicker NOTIFY buildingsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY buildingsChanged)
    Q_PROPERTY(bool hasStats READ hasStats NOTIFY statsChanged)
    Q_PROPERTY(int visitsToday READ visitsToday NOTIFY statsChanged)
    Q_PROPERTY(int openClaims READ openClaims NOTIFY statsChanged)
    // The chosen building's id, "" while there is none.
    Q_PROPERTY(QString buildingId READ buildingIdText NOTIFY buildingsChanged)
    // 0 = visits, 1 = vehicles, 2 = parcels.
    Q_PROPERTY(int mode READ mode NOTIFY modeChanged)
    // DeskMode gadgets: the mode tabs, in their order.
    Q_PROPERTY(QVariantList modes READ modesVariant NOTIFY modeChanged)
    Q_PROPERTY(QString cardTitle READ cardTitle NOTIFY modeChanged)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString success READ success NOTIFY resultChanged)
    Q_PROPERTY(bool hasSuccess READ hasSuccess NOTIFY resultChanged)
    Q_PROPERTY(bool hasScannedVisit READ hasScannedVisit NOTIFY resultChanged)
    Q_PROPERTY(ScannedVisit scannedVisit READ scannedVisitValue NOTIFY resultChanged)
    Q_PROPERTY(bool hasScannedVehicle READ hasScannedVehicle NOTIFY resultChanged)
    Q_PROPERTY(ScannedVehicle scannedVehicle READ scannedVehicleValue NOTIFY resultChanged)

public:
    enum Mode { Visits = 0, Vehicles = 1, Parcels = 2 };
    Q_ENUM(Mode)

    static inline const QString ValidateError = QStringLiteral("QR inválido o error al validar");
    static inline const QString EntryError = QStringLiteral("Error al registrar ingreso");
    static inline const QString ExitError = QStringLiteral("Error al registrar salida");
    static inline const QString VisitEntered = QStringLiteral("Ingreso registrado correctamente");
    static inline const QString VehicleEntered = QStringLiteral("Ingreso de vehículo registrado correctamente");
    static inline const QString VehicleLeft = QStringLiteral("Salida de vehículo registrada correctamente");

    explicit ReceptionHomeScreen(QObject *parent = nullptr);

    QString userName() const;
    QString greeting() const { return QStringLiteral("Hola, ") + userName(); }
    QString themeIcon() const;
    bool loadingBuildings() const { return m_loadingBuildings; }
    const QList<BuildingOption> &buildings() const { return m_buildings; }
    QVariantList buildingsVariant() const;
    QStringList buildingNames() const;
    bool showBuildingPicker() const { return m_buildings.size() > 1; }
    int selectedIndex() const;
    std::optional<QString> selectedBuildingId() const { return m_selectedId; }
    QString buildingIdText() const { return m_selectedId.value_or(QString()); }
    bool hasStats() const { return m_stats.has_value(); }
    int visitsToday() const { return m_stats ? m_stats->visitsToday : 0; }
    int openClaims() const { return m_stats ? m_stats->openClaims : 0; }
    int parcelsWaiting() const { return m_stats ? m_stats->parcelsWaiting : 0; }
    int mode() const { return m_mode; }
    QList<DeskMode> modes() const;
    QVariantList modesVariant() const;
    QString cardTitle() const;
    QString code() const { return m_code; }
    void setCode(const QString &code);
    bool busy() const { return m_busy; }
    QString success() const { return m_success; }
    bool hasSuccess() const { return !m_success.isEmpty(); }
    bool hasScannedVisit() const { return m_scannedVisit.has_value(); }
    const std::optional<ScannedVisit> &scannedVisit() const { return m_scannedVisit; }
    ScannedVisit scannedVisitValue() const { return m_scannedVisit.value_or(ScannedVisit()); }
    bool hasScannedVehicle() const { return m_scannedVehicle.has_value(); }
    const std::optional<ScannedVehicle> &scannedVehicle() const { return m_scannedVehicle; }
    ScannedVehicle scannedVehicleValue() const { return m_scannedVehicle.value_or(ScannedVehicle()); }
    std::optional<QString> validatedToken() const { return m_validatedToken; }

    // At open: the buildings, then the first one's figures.
    Q_INVOKABLE void load();
    // The drop-down: another building and its figures; the result and the
    // messages stay.
    Q_INVOKABLE void selectBuilding(int index);
    // The figures again (a parcel was registered or handed over).
    Q_INVOKABLE void reloadStats();
    // A mode tab: clears the code, the result and the messages.
    Q_INVOKABLE void setMode(int mode);
    // "Validar" and the code field's done action: the typed code, trimmed.
    Q_INVOKABLE void validateTyped();
    // A value returned by the camera, used as read.
    Q_INVOKABLE void validateScanned(const QString &value);
    // "Escanear con la cámara": the scanner page; its value is validated
    // while the desk is still open.
    Q_INVOKABLE void scan();
    // "Registrar ingreso" under a visit, or the vehicle's button.
    Q_INVOKABLE void registerVisit();
    Q_INVOKABLE void registerVehicle();
    Q_INVOKABLE void toggleTheme();
    Q_INVOKABLE void signOut();

Q_SIGNALS:
    void sessionChanged();
    void buildingsChanged();
    void statsChanged();
    void modeChanged();
    void codeChanged();
    void busyChanged();
    void resultChanged();

private:
    QCoro::Task<> loadBuildingsTask();
    QCoro::Task<> loadStatsTask(QString buildingId);
    QCoro::Task<> validateTask(QString token);
    QCoro::Task<> registerTask(QString path, QJsonValue body, QString done, QString failure);
    void validate(const QString &text);
    void setBusy(bool busy);
    void setSuccess(const QString &text);
    void clearResult();

    QList<BuildingOption> m_buildings;
    std::optional<QString> m_selectedId;
    bool m_loadingBuildings = true;
    std::optional<TodayStats> m_stats;
    int m_statsSerial = 0;
    int m_mode = Visits;
    QString m_code;
    bool m_busy = false;
    QString m_success;
    std::optional<ScannedVisit> m_scannedVisit;
    std::optional<ScannedVehicle> m_scannedVehicle;
    std::optional<QString> m_validatedToken;
};
