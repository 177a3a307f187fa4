#pragma once
#include "models/finance/Commitment.h"
#include "models/finance/CollectionRules.h"
#include "models/finance/DelinquencyReport.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>
#include <optional>

// "Morosidad" of the selected building: the delinquency report with its
// figures, the month's recovery (with the collections module), the penalty
// rules and the surcharges they apply, the reminder rules and the payment
// commitments, the last three edited in their sheets. Only the report shows
// loading and failure; the other lists fail silently and keep what they had.
// Amounts on this screen group thousands with commas.
class AdminMorosidadScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY buildingIdChanged)
    Q_PROPERTY(bool collections READ collections NOTIFY reportChanged)
    Q_PROPERTY(bool hasReport READ hasReport NOTIFY reportChanged)
    Q_PROPERTY(QString unitsText READ unitsText NOTIFY reportChanged)
    Q_PROPERTY(bool noDelinquentUnits READ noDelinquentUnits NOTIFY reportChanged)
    Q_PROPERTY(QString owedText READ owedText NOTIFY reportChanged)
    Q_PROPERTY(bool hasSurcharge READ hasSurcharge NOTIFY reportChanged)
    Q_PROPERTY(QString surchargeText READ surchargeText NOTIFY reportChanged)
    Q_PROPERTY(bool canApply READ canApply NOTIFY reportChanged)
    Q_PROPERTY(bool applying READ applying NOTIFY applyingChanged)
    Q_PROPERTY(QVariantList delinquents READ delinquentsVariant NOTIFY reportChanged)
    Q_PROPERTY(bool hasDelinquents READ hasDelinquents NOTIFY reportChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY reportChanged)
    Q_PROPERTY(bool hasDashboard READ hasDashboard NOTIFY dashboardChanged)
    Q_PROPERTY(QString recoveredText READ recoveredText NOTIFY dashboardChanged)
    Q_PROPERTY(QString activeCommitmentsText READ activeCommitmentsText NOTIFY dashboardChanged)
    Q_PROPERTY(bool commitmentsBreached READ commitmentsBreached NOTIFY dashboardChanged)
    Q_PROPERTY(QString penaltyButtonText READ penaltyButtonText NOTIFY listsChanged)
    Q_PROPERTY(QString reminderButtonText READ reminderButtonText NOTIFY listsChanged)
    Q_PROPERTY(QString commitmentButtonText READ commitmentButtonText NOTIFY listsChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudo cargar el reporte");
    static inline const QString ApplyError = QStringLiteral("No se pudieron aplicar las multas");

    explicit AdminMorosidadScreen(QObject *parent = nullptr);

    // The company's "cobranza" module (on when the session has no tenant).
    bool collections() const;
    bool hasReport() const { return m_report.has_value(); }
    const std::optional<DelinquencyReport> &report() const { return m_report; }
    QString unitsText() const;
    bool noDelinquentUnits() const { return m_report && m_report->totalUnits == 0; }
    QString owedText() const;
    bool hasSurcharge() const { return m_report && m_report->totalSurcharge > 0; }
    // "Recargos acumulados: S/ 1,234.50".
    QString surchargeText() const;
    bool canApply() const { return m_report && m_report->totalUnits > 0; }
    bool applying() const { return m_applying; }
    QVariantList delinquentsVariant() const;
    bool hasDelinquents() const { return m_report && !m_report->delinquents.isEmpty(); }
    // "1 unidad con deuda", "2 unidades con deuda".
    QString caption() const;
    bool hasDashboard() const { return m_dashboard.has_value(); }
    const std::optional<DelinquencyDashboard> &dashboard() const { return m_dashboard; }
    QString recoveredText() const;
    QString activeCommitmentsText() const;
    bool commitmentsBreached() const { return m_dashboard && m_dashboard->breachedCommitments > 0; }
    // "Reglas de multas (n)", n counting the active rules; likewise the others.
    QString penaltyButtonText() const;
    QString reminderButtonText() const;
    // "Compromisos (n)", n counting the commitments waiting for review.
    QString commitmentButtonText() const;

    const QList<PenaltyRule> &penaltyRules() const { return m_penaltyRules; }
    const QList<ReminderRule> &reminderRules() const { return m_reminderRules; }
    const QList<Commitment> &commitments() const { return m_commitments; }

    // On opening: the report, the penalty rules and, with collections, the
    // reminder rules, the commitments and the dashboard, all at once.
    Q_INVOKABLE void open();
    // Pull to refresh: the report only.
    Q_INVOKABLE void refresh();
    // "Aplicar multas": no confirmation; reloads the report on success.
    Q_INVOKABLE void applySurcharges();
    Q_INVOKABLE void openPenaltyRules();
    Q_INVOKABLE void openReminderRules();
    Q_INVOKABLE void openCommitments();

    // What the sheets call after a change.
    void reloadPenaltyRules();
    void reloadReminderRules();
    // The report, the dashboard and the commitments.
    void reloadAfterCommitments();

Q_SIGNALS:
    void buildingIdChanged();
    void reportChanged();
    void dashboardChanged();
    void listsChanged();
    void applyingChanged();

private:
    QCoro::Task<> loadReportTask();
    QCoro::Task<> loadDashboardTask();
    QCoro::Task<> loadPenaltyRulesTask();
    QCoro::Task<> loadReminderRulesTask();
    QCoro::Task<> loadCommitmentsTask();
    QCoro::Task<> applyTask();
    QString path(const QString &tail) const;
    void openRulesSheet(const QString &view, const QVariantList &items);

    QString m_buildingId;
    std::optional<DelinquencyReport> m_report;
    std::optional<DelinquencyDashboard> m_dashboard;
    QList<PenaltyRule> m_penaltyRules;
    QList<ReminderRule> m_reminderRules;
    QList<Commitment> m_commitments;
    bool m_applying = false;
    int m_reportSerial = 0;
};
