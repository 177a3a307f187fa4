#pragma once
#include "models/finance/AccountStatement.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>
#include <optional>

// "Cuentas por cobrar" of the selected building: the totals and every unit's
// account statement, read-only. A failed load keeps what was shown.
class AdminCuentasPorCobrarScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY buildingIdChanged)
    Q_PROPERTY(QVariantList statements READ statementsVariant NOTIFY dataChanged)
    Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY dataChanged)
    Q_PROPERTY(QVariantList tiles READ tilesVariant NOTIFY dataChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY dataChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudo cargar el estado de cuenta");

    explicit AdminCuentasPorCobrarScreen(QObject *parent = nullptr);

    const QList<UnitStatement> &statements() const { return m_statements; }
    QVariantList statementsVariant() const;
    bool hasSummary() const { return m_summary.has_value(); }
    const std::optional<StatementSummary> &summary() const { return m_summary; }
    QVariantList tilesVariant() const;
    // No statements and no error: "Sin cuotas".
    bool empty() const { return m_statements.isEmpty() && !hasError(); }

    Q_INVOKABLE void load();

Q_SIGNALS:
    void buildingIdChanged();
    void dataChanged();

private:
    QCoro::Task<> loadTask();

    QString m_buildingId;
    QList<UnitStatement> m_statements;
    std::optional<StatementSummary> m_summary;
};
