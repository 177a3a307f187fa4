#pragma once
#include "models/finance/CollectionRules.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

class AdminMorosidadScreen;

// "Reglas de multas": its own copy of the screen's penalty rules, each
// switched on or off, and the form of a new rule opened in place of its
// button. Each change also reloads the screen's rules.
class PenaltyRulesSheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY buildingIdChanged)
    Q_PROPERTY(QVariantList items READ rulesVariant WRITE setItems NOTIFY rulesChanged)
    Q_PROPERTY(QObject *owner READ owner WRITE setOwner NOTIFY buildingIdChanged)
    Q_PROPERTY(bool hasRules READ hasRules NOTIFY rulesChanged)
    Q_PROPERTY(bool formOpen READ formOpen NOTIFY formChanged)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY formChanged)
    Q_PROPERTY(QStringList typeLabels READ typeLabels CONSTANT)
    Q_PROPERTY(int typeIndex READ typeIndex WRITE setTypeIndex NOTIFY formChanged)
    Q_PROPERTY(QString amount MEMBER m_amount NOTIFY formChanged)
    Q_PROPERTY(QString graceDays MEMBER m_graceDays NOTIFY formChanged)
    Q_PROPERTY(QStringList frequencyLabels READ frequencyLabels CONSTANT)
    Q_PROPERTY(int frequencyIndex READ frequencyIndex WRITE setFrequencyIndex NOTIFY formChanged)

public:
    static inline const QString MissingFieldsError = QStringLiteral("El nombre y el monto son obligatorios");
    static inline const QString SaveError = QStringLiteral("No se pudo guardar la regla");
    static inline const QString ToggleError = QStringLiteral("No se pudo actualizar la regla");

    explicit PenaltyRulesSheet(QObject *parent = nullptr);

    const QList<PenaltyRule> &rules() const { return m_rules; }
    QVariantList rulesVariant() const;
    void setItems(const QVariantList &items);
    QObject *owner() const;
    void setOwner(QObject *owner);
    bool hasRules() const { return !m_rules.isEmpty(); }
    bool formOpen() const { return m_formOpen; }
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
    QJsonObject body() const;

    // "Nueva regla".
    Q_INVOKABLE void openForm();
    // "Guardar regla".
    Q_INVOKABLE void save();
    // "Activar" / "Desactivar".
    Q_INVOKABLE void toggle(const QString &ruleId);

Q_SIGNALS:
    void buildingIdChanged();
    void rulesChanged();
    void formChanged();

private:
    QCoro::Task<> saveTask(QJsonObject body);
    QCoro::Task<> toggleTask(QString ruleId, bool active);
    AdminMorosidadScreen *screen() const;

    QString m_buildingId;
    QPointer<QObject> m_owner;
    QList<PenaltyRule> m_rules;
    bool m_formOpen = false;
    QString m_name = QStringLiteral("Multa por mora");
    int m_typeIndex = 0;
    QString m_amount = QStringLiteral("20");
    QString m_graceDays = QStringLiteral("10");
    int m_frequencyIndex = 0;
};
