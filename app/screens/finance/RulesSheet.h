#pragma once
#include "models/finance/RuleRow.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <QVariantList>

class AdminMorosidadScreen;

// What the delinquency screen's rule sheets ("Reglas de multas", "Reglas de
// recordatorio") share: their own copy of the screen's rules, each switched
// on or off, and the form of a new rule opened in place of its button. A
// saved rule goes first; each change also reloads the screen's rules. The
// subclass gives the form's fields, its body and check, and its records.
class RulesSheet : public ScreenBase
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY buildingIdChanged FINAL)
    // The screen's rule records, copied in.
    Q_PROPERTY(QVariantList items READ items WRITE setItems NOTIFY rulesChanged FINAL)
    // The same rules as their cards show them (RuleRow).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rulesChanged FINAL)
    Q_PROPERTY(QObject *owner READ owner WRITE setOwner NOTIFY buildingIdChanged FINAL)
    Q_PROPERTY(bool hasRules READ hasRules NOTIFY rulesChanged FINAL)
    Q_PROPERTY(bool formOpen READ formOpen NOTIFY formChanged FINAL)
    // The form's "Nombre", which every kind of rule has.
    Q_PROPERTY(QString name MEMBER m_name NOTIFY formChanged FINAL)

public:
    static inline const QString SaveError = QStringLiteral("No se pudo guardar la regla");
    static inline const QString ToggleError = QStringLiteral("No se pudo actualizar la regla");

    // `name`: the form's first "Nombre".
    RulesSheet(QString name, QObject *parent);

    QVariantList items() const;
    void setItems(const QVariantList &items);
    QVariantList rows() const;
    QObject *owner() const { return m_owner; }
    void setOwner(QObject *owner) { m_owner = owner; }
    bool hasRules() const { return !m_rules.isEmpty(); }
    bool formOpen() const { return m_formOpen; }

    // The new rule as it is sent.
    virtual QJsonObject body() const = 0;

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

protected:
    // One rule as the sheet holds it: its card and its record.
    struct Held
    {
        RuleRow row;
        QVariant record;
    };

    template<typename Rule>
    static Held hold(const Rule &rule)
    {
        return {RuleRow::of(rule), QVariant::fromValue(rule)};
    }
    template<typename Rule>
    QList<Rule> recordsAs() const
    {
        QList<Rule> out;
        for (const Held &h : m_rules)
            out << h.record.template value<Rule>();
        return out;
    }

    QString name() const { return m_name; }

    // The rules' path under the building ("fees/penalty-rules").
    virtual QString collection() const = 0;
    // Why the form cannot be sent, or "" when it can.
    virtual QString formProblem() const = 0;
    // A rule of the backend's answer (strict), and one record copied in.
    virtual Held decode(const QJsonValue &answer) const = 0;
    virtual Held held(const QVariant &record) const = 0;
    // Reloads the screen's list of this kind of rule.
    virtual void reloadScreen(AdminMorosidadScreen &screen) const = 0;

private:
    QString rulesPath() const;
    QCoro::Task<> saveTask(QJsonObject body);
    QCoro::Task<> toggleTask(QString ruleId, bool active);
    void reloadOwner();

    QString m_buildingId;
    QPointer<QObject> m_owner;
    QList<Held> m_rules;
    bool m_formOpen = false;
    QString m_name;
};
