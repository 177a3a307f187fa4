#pragma once
#include "models/finance/CollectionRules.h"
#include "screens/finance/RulesSheet.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>

// "Reglas de multas": the penalty rules of the building (a fixed amount or a
// percent, its grace days and how often), on the shared rules sheet.
class PenaltyRulesSheet : public RulesSheet
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList typeLabels READ typeLabels CONSTANT)
    Q_PROPERTY(int typeIndex READ typeIndex WRITE setTypeIndex NOTIFY formChanged)
    Q_PROPERTY(QString amount MEMBER m_amount NOTIFY formChanged)
    Q_PROPERTY(QString graceDays MEMBER m_graceDays NOTIFY formChanged)
    Q_PROPERTY(QStringList frequencyLabels READ frequencyLabels CONSTANT)
    Q_PROPERTY(int frequencyIndex READ frequencyIndex WRITE setFrequencyIndex NOTIFY formChanged)

public:
    static inline const QString MissingFieldsError = QStringLiteral("El nombre y el monto son obligatorios");

    explicit PenaltyRulesSheet(QObject *parent = nullptr);

    QList<PenaltyRule> rules() const { return recordsAs<PenaltyRule>(); }
    // "Monto fijo" (FIXED), "Porcentaje" (PERCENTAGE).
    QStringList typeLabels() const;
    int typeIndex() const { return m_typeIndex; }
    // No choice (-1) falls back to FIXED.
    void setTypeIndex(int index);
    // "Única vez" (ONCE), "Mensual" (MONTHLY).
    QStringList frequencyLabels() const;
    int frequencyIndex() const { return m_frequencyIndex; }
    void setFrequencyIndex(int index);

    // The new rule: grace days 0 when they are not an integer.
    QJsonObject body() const override;

protected:
    QString collection() const override { return QStringLiteral("fees/penalty-rules"); }
    QString formProblem() const override;
    Held decode(const QJsonValue &answer) const override;
    Held held(const QVariant &record) const override { return hold(record.value<PenaltyRule>()); }
    void reloadScreen(AdminMorosidadScreen &screen) const override;

private:
    int m_typeIndex = 0;
    QString m_amount = QStringLiteral("20");
    QString m_graceDays = QStringLiteral("10");
    int m_frequencyIndex = 0;
};
