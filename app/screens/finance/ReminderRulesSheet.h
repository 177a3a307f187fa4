#pragma once
#include "models/finance/CollectionRules.h"
#include "screens/finance/RulesSheet.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>

// "Reglas de recordatorio": the reminder rules of the building (which day
// before or after the due date, through which channels, with which
// message), on the shared rules sheet.
class ReminderRulesSheet : public RulesSheet
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList triggerLabels READ triggerLabels CONSTANT)
    Q_PROPERTY(int triggerIndex READ triggerIndex WRITE setTriggerIndex NOTIFY formChanged)
    Q_PROPERTY(QString days MEMBER m_days NOTIFY formChanged)
    Q_PROPERTY(bool appSelected READ appSelected NOTIFY formChanged)
    Q_PROPERTY(bool emailSelected READ emailSelected NOTIFY formChanged)
    Q_PROPERTY(QString messageTemplate MEMBER m_messageTemplate NOTIFY formChanged)

public:
    static inline const QString MissingFieldsError = QStringLiteral("El nombre y al menos un canal son obligatorios");
    static inline const QString InApp = QStringLiteral("IN_APP");
    static inline const QString Email = QStringLiteral("EMAIL");

    explicit ReminderRulesSheet(QObject *parent = nullptr);

    QList<ReminderRule> rules() const { return recordsAs<ReminderRule>(); }
    // "Antes del vencimiento" (BEFORE_DUE), "Después del vencimiento" (AFTER_DUE).
    QStringList triggerLabels() const;
    int triggerIndex() const { return m_triggerIndex; }
    void setTriggerIndex(int index);
    bool appSelected() const { return m_channels.contains(InApp); }
    bool emailSelected() const { return m_channels.contains(Email); }
    // The selected channels in the order they were selected.
    const QStringList &channels() const { return m_channels; }

    // offsetDays 0 when the days are not an integer; the message trimmed.
    QJsonObject body() const override;

    // The "App" and "Correo" chips.
    Q_INVOKABLE void toggleApp() { toggleChannel(InApp); }
    Q_INVOKABLE void toggleEmail() { toggleChannel(Email); }

protected:
    QString collection() const override { return QStringLiteral("collections/reminder-rules"); }
    QString formProblem() const override;
    Held decode(const QJsonValue &answer) const override;
    Held held(const QVariant &record) const override { return hold(record.value<ReminderRule>()); }
    void reloadScreen(AdminMorosidadScreen &screen) const override;

private:
    void toggleChannel(const QString &code);

    int m_triggerIndex = 0;
    QString m_days = QStringLiteral("5");
    QStringList m_channels{InApp};
    QString m_messageTemplate = QStringLiteral("Tu cuota de {{amount}} vence el {{dueDate}}.");
};
