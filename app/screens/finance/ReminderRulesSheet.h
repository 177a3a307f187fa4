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

// "Reglas de recordatorio": its own copy of the screen's reminder rules,
// each switched on or off, and the form of a new rule opened in place of its
// button. Each change also reloads the screen's rules.
class ReminderRulesSheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY buildingIdChanged)
    Q_PROPERTY(QVariantList items READ rulesVariant WRITE setItems NOTIFY rulesChanged)
    Q_PROPERTY(QObject *owner READ owner WRITE setOwner NOTIFY buildingIdChanged)
    Q_PROPERTY(bool hasRules READ hasRules NOTIFY rulesChanged)
    Q_PROPERTY(bool formOpen READ formOpen NOTIFY formChanged)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY formChanged)
    Q_PROPERTY(QStringList triggerLabels READ triggerLabels CONSTANT)
    Q_PROPERTY(int triggerIndex READ triggerIndex WRITE setTriggerIndex NOTIFY formChanged)
    Q_PROPERTY(QString days MEMBER m_days NOTIFY formChanged)
    Q_PROPERTY(bool appSelected READ appSelected NOTIFY formChanged)
    Q_PROPERTY(bool emailSelected READ emailSelected NOTIFY formChanged)
    Q_PROPERTY(QString messageTemplate MEMBER m_messageTemplate NOTIFY formChanged)

public:
    static inline const QString MissingFieldsError = QStringLiteral("El nombre y al menos un canal son obligatorios");
    static inline const QString SaveError = QStringLiteral("No se pudo guardar la regla");
    static inline const QString ToggleError = QStringLiteral("No se pudo actualizar la regla");
    static inline const QString InApp = QStringLiteral("IN_APP");
    static inline const QString Email = QStringLiteral("EMAIL");

    explicit ReminderRulesSheet(QObject *parent = nullptr);

    const QList<ReminderRule> &rules() const { return m_rules; }
    QVariantList rulesVariant() const;
    void setItems(const QVariantList &items);
    QObject *owner() const;
    void setOwner(QObject *owner);
    bool hasRules() const { return !m_rules.isEmpty(); }
    bool formOpen() const { return m_formOpen; }
    // "Antes del vencimiento" (BEFORE_DUE), "Después del vencimiento" (AFTER_DUE).
    QStringList triggerLabels() const;
    int triggerIndex() const { return m_triggerIndex; }
    void setTriggerIndex(int index);
    bool appSelected() const { return m_channels.contains(InApp); }
    bool emailSelected() const { return m_channels.contains(Email); }
    // The selected channels in the order they were selected.
    const QStringList &channels() const { return m_channels; }

    // offsetDays 0 when the days are not an integer; the message trimmed.
    QJsonObject body() const;

    Q_INVOKABLE void openForm();
    // The "App" and "Correo" chips.
    Q_INVOKABLE void toggleApp() { toggleChannel(InApp); }
    Q_INVOKABLE void toggleEmail() { toggleChannel(Email); }
    Q_INVOKABLE void save();
    Q_INVOKABLE void toggle(const QString &ruleId);

Q_SIGNALS:
    void buildingIdChanged();
    void rulesChanged();
    void formChanged();

private:
    void toggleChannel(const QString &code);
    QCoro::Task<> saveTask(QJsonObject body);
    QCoro::Task<> toggleTask(QString ruleId, bool active);
    AdminMorosidadScreen *screen() const;

    QString m_buildingId;
    QPointer<QObject> m_owner;
    QList<ReminderRule> m_rules;
    bool m_formOpen = false;
    QString m_name = QStringLiteral("Recordatorio de vencimiento");
    int m_triggerIndex = 0;
    QString m_days = QStringLiteral("5");
    QStringList m_channels{InApp};
    QString m_messageTemplate = QStringLiteral("Tu cuota de {{amount}} vence el {{dueDate}}.");
};
