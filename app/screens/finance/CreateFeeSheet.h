#pragma once
#include "models/UnitRef.h"
#include "models/finance/ConsumptionSummary.h"
#include "models/finance/DistributionPreview.h"
#include "models/finance/Service.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QVariantList>
#include <optional>

// "Nueva cuota", in three modes: one unit ("individual"), every unit of the
// building ("bulk", the starting mode) or a utility service's bill split
// among the units ("service": the backend computes the split, shown as a
// preview with its warnings, and generation is refused while they stand).
class CreateFeeSheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY buildingIdChanged)
    Q_PROPERTY(QStringList modeLabels READ modeLabels CONSTANT)
    Q_PROPERTY(int modeIndex READ modeIndex WRITE setModeIndex NOTIFY modeChanged)
    Q_PROPERTY(QString mode READ mode NOTIFY modeChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY formChanged)
    Q_PROPERTY(QString amount READ amount WRITE setAmount NOTIFY formChanged)
    Q_PROPERTY(QString dueDate READ dueDate WRITE setDueDate NOTIFY formChanged)
    Q_PROPERTY(QString month READ month WRITE setMonth NOTIFY formChanged)
    Q_PROPERTY(QString year READ year WRITE setYear NOTIFY formChanged)
    Q_PROPERTY(QStringList unitNumbers READ unitNumbers NOTIFY unitsChanged)
    Q_PROPERTY(int unitIndex READ unitIndex WRITE setUnitIndex NOTIFY unitsChanged)
    Q_PROPERTY(bool unitsLoading READ unitsLoading NOTIFY unitsChanged)
    Q_PROPERTY(QStringList serviceNames READ serviceNames NOTIFY servicesChanged)
    Q_PROPERTY(int serviceIndex READ serviceIndex WRITE chooseService NOTIFY servicesChanged)
    Q_PROPERTY(bool servicesLoading READ servicesLoading NOTIFY servicesChanged)
    Q_PROPERTY(bool hasServices READ hasServices NOTIFY servicesChanged)
    Q_PROPERTY(bool showConsumption READ showConsumption NOTIFY consumptionChanged)
    Q_PROPERTY(QString consumptionLine READ consumptionLine NOTIFY consumptionChanged)
    Q_PROPERTY(QString differenceText READ differenceText NOTIFY consumptionChanged)
    Q_PROPERTY(bool differenceOk READ differenceOk NOTIFY consumptionChanged)
    Q_PROPERTY(QString missingReadingsText READ missingReadingsText NOTIFY consumptionChanged)
    Q_PROPERTY(bool canPreview READ canPreview NOTIFY previewChanged)
    Q_PROPERTY(bool previewing READ previewing NOTIFY previewChanged)
    Q_PROPERTY(QStringList previewWarnings READ previewWarnings NOTIFY previewChanged)
    Q_PROPERTY(QVariantList previewLines READ previewLines NOTIFY previewChanged)
    Q_PROPERTY(bool hasPreviewLines READ hasPreviewLines NOTIFY previewChanged)
    Q_PROPERTY(QString adjustmentText READ adjustmentText NOTIFY previewChanged)
    Q_PROPERTY(QString submitLabel READ submitLabel NOTIFY modeChanged)

public:
    static inline const QString MissingFieldsError =
        QStringLiteral("Descripción, monto y fecha de vencimiento son obligatorios");
    static inline const QString NoUnitError = QStringLiteral("Selecciona una unidad");
    static inline const QString CreateError = QStringLiteral("No se pudo crear la cuota");
    static inline const QString PreviewError = QStringLiteral("No se pudo calcular la distribución");
    static inline const QString NoPreviewError = QStringLiteral("Calcula la distribución antes de generar las cuotas");
    static inline const QString MissingCoefficientsError =
        QStringLiteral("Hay unidades sin coeficiente de participación configurado");
    static inline const QString MissingReadingsError =
        QStringLiteral("Hay unidades sin lectura de consumo del período");
    static inline const QString CoefficientSumError = QStringLiteral("Los coeficientes de participación no suman 100%");
    static inline const QString NoDueDateError = QStringLiteral("La fecha de vencimiento es obligatoria");
    static inline const QString GenerateError = QStringLiteral("No se pudo generar las cuotas");

    static inline const QString Individual = QStringLiteral("individual");
    static inline const QString Bulk = QStringLiteral("bulk");
    static inline const QString ByService = QStringLiteral("service");

    explicit CreateFeeSheet(QObject *parent = nullptr);

    QStringList modeLabels() const;
    int modeIndex() const { return m_modeIndex; }
    void setModeIndex(int index);
    QString mode() const;
    QString description() const { return m_description; }
    void setDescription(const QString &text);
    QString amount() const { return m_amount; }
    // Any change clears the preview.
    void setAmount(const QString &text);
    QString dueDate() const { return m_dueDate; }
    void setDueDate(const QString &text);
    QString month() const { return m_month; }
    // A change clears the preview and, for a consumption service, reloads
    // the period's consumption; so does the year.
    void setMonth(const QString &text);
    QString year() const { return m_year; }
    void setYear(const QString &text);

    QStringList unitNumbers() const;
    int unitIndex() const { return m_unitIndex; }
    void setUnitIndex(int index);
    bool unitsLoading() const { return m_unitsLoading; }

    QStringList serviceNames() const;
    int serviceIndex() const { return m_serviceIndex; }
    // Choosing a service clears the preview and the summary, and loads the
    // consumption of a consumption service.
    void chooseService(int index);
    bool servicesLoading() const { return m_servicesLoading; }
    bool hasServices() const { return !m_services.isEmpty(); }
    const QList<Service> &services() const { return m_services; }

    // The consumption box: a consumption service with a loaded summary.
    bool showConsumption() const;
    // "Consumo del recibo: 420.50 · Suma de medidores: 400.00" ("—" without a bill).
    QString consumptionLine() const;
    // "Diferencia: 20.50", or "" without a difference.
    QString differenceText() const;
    // |difference| ≤ 0.01 (drawn green; red otherwise).
    bool differenceOk() const;
    // "Faltan lecturas: A-101, B-402", or "".
    QString missingReadingsText() const;
    const std::optional<ConsumptionSummary> &summary() const { return m_summary; }

    bool canPreview() const;
    bool previewing() const { return m_previewing; }
    const std::optional<DistributionPreview> &preview() const { return m_preview; }
    // The preview's warnings, in their order.
    QStringList previewWarnings() const;
    QVariantList previewLines() const;
    bool hasPreviewLines() const { return m_preview && !m_preview->lines.isEmpty(); }
    // "Ajuste de redondeo aplicado: S/ 0.01", or "" when there is none.
    QString adjustmentText() const;
    QString submitLabel() const;

    // The month or year typed, or the device's current one when the text is
    // not an integer.
    int monthValue() const;
    int yearValue() const;

    QJsonObject individualBody() const;
    QJsonObject bulkBody() const;
    QJsonObject previewBody() const;
    QJsonObject generateBody() const;

    // On opening: the building's units (at most 200), the first one chosen.
    Q_INVOKABLE void open();
    // The calendar's choice (month 1–12), written into the due date field.
    Q_INVOKABLE void pickDueDate(int year, int month, int day);
    // "Calcular distribución".
    Q_INVOKABLE void calculate();
    // "Crear cuota", "Crear para todo el edificio" or "Confirmar y generar".
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void buildingIdChanged();
    void modeChanged();
    void formChanged();
    void unitsChanged();
    void servicesChanged();
    void consumptionChanged();
    void previewChanged();

private:
    QCoro::Task<> loadUnitsTask();
    QCoro::Task<> loadServicesTask();
    QCoro::Task<> loadConsumptionTask();
    QCoro::Task<> previewTask(QString path, QJsonObject body);
    void loadServices();
    void loadConsumption();
    void clearPreview();
    const Service *chosenService() const;
    QString servicePath(const QString &action) const;
    void submitService();

    QString m_buildingId;
    int m_modeIndex = 1;
    QString m_description;
    QString m_amount;
    QString m_dueDate;
    QString m_month;
    QString m_year;
    QList<UnitRef> m_units;
    int m_unitIndex = -1;
    bool m_unitsLoading = false;
    QList<Service> m_services;
    int m_serviceIndex = -1;
    bool m_servicesLoading = false;
    std::optional<ConsumptionSummary> m_summary;
    int m_consumptionSerial = 0;
    std::optional<DistributionPreview> m_preview;
    bool m_previewing = false;
    int m_previewSerial = 0;
};
