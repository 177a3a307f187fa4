#pragma once
#include "models/console/FeedbackItem.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QVariantList>

// A feedback item in full, with one chip per status; tapping any chip (the
// current one too) sends that status. Success closes the sheet; a failure
// is a transient message and the sheet stays.
class FeedbackDetailSheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FeedbackItem item READ item WRITE setItem NOTIFY itemChanged)
    // Maps {code, label, selected}, in the table's order.
    Q_PROPERTY(QVariantList statusChips READ statusChips NOTIFY itemChanged)
    Q_PROPERTY(bool saving READ loading NOTIFY loadingChanged)

public:
    static inline const QString StatusError = QStringLiteral("No se pudo actualizar el estado");

    explicit FeedbackDetailSheet(QObject *parent = nullptr);

    const FeedbackItem &item() const { return m_item; }
    void setItem(const FeedbackItem &item);
    QVariantList statusChips() const;

    Q_INVOKABLE void setStatus(const QString &status);

Q_SIGNALS:
    void itemChanged();

private:
    QCoro::Task<> saveTask(QString status);

    FeedbackItem m_item;
};
