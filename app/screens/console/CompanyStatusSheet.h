#pragma once
#include "screens/console/CompanySheet.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QVariantList>

// "Cambiar estado": one option per account status, the internal note for
// every status but "ACTIVE", and "Confirmar" once another status is chosen.
class CompanyStatusSheet : public CompanySheet
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString chosen READ chosen WRITE choose NOTIFY formChanged)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY formChanged)
    // Maps {code, label, description, chosen}, in the table's order.
    Q_PROPERTY(QVariantList options READ options NOTIFY formChanged)
    Q_PROPERTY(bool showNote READ showNote NOTIFY formChanged)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY formChanged)
    Q_PROPERTY(bool saving READ loading NOTIFY loadingChanged)
    // Name + " — " + address.
    Q_PROPERTY(QString caption READ caption NOTIFY companyChanged)

public:
    static inline const QString SaveError = QStringLiteral("No se pudo actualizar el estado");

    explicit CompanyStatusSheet(QObject *parent = nullptr);

    QString chosen() const { return m_chosen; }
    void choose(const QString &status);
    QString note() const { return m_note; }
    void setNote(const QString &note);
    QVariantList options() const;
    bool showNote() const { return m_chosen != QLatin1String("ACTIVE"); }
    bool canConfirm() const { return !loading() && m_chosen != company().status; }
    QString caption() const;

    // "status" and, when the trimmed note is not empty and the status is
    // not "ACTIVE", "blockNote".
    QJsonObject body() const;
    // The company after a successful change: the answer's status and note
    // where it has them.
    static Company applyAnswer(Company company, const QString &sentStatus, const QJsonObject &answer);

    Q_INVOKABLE void submit();

Q_SIGNALS:
    void formChanged();

protected:
    void companySet() override;

private:
    QCoro::Task<> saveTask();

    QString m_chosen;
    QString m_note;
};
