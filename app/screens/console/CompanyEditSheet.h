#pragma once
#include "screens/console/CompanySheet.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QStringList>

// "Editar datos": name (required), phone and custom domain (blank keeps
// them), and the plan; a plan other than the company's shows the hint that
// its modules go back to the new plan's.
class CompanyEditSheet : public CompanySheet
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY formChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY formChanged)
    Q_PROPERTY(QString customDomain READ customDomain WRITE setCustomDomain NOTIFY formChanged)
    Q_PROPERTY(int planIndex READ planIndex WRITE setPlanIndex NOTIFY formChanged)
    Q_PROPERTY(QStringList planLabels READ planLabels CONSTANT)
    Q_PROPERTY(bool showPlanHint READ showPlanHint NOTIFY formChanged)
    Q_PROPERTY(bool saving READ loading NOTIFY loadingChanged)

public:
    static inline const QString NameError = QStringLiteral("El nombre no puede estar vacío");
    static inline const QString SaveError = QStringLiteral("No se pudo guardar. Verifica los datos.");

    explicit CompanyEditSheet(QObject *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &v);
    QString phone() const { return m_phone; }
    void setPhone(const QString &v);
    QString customDomain() const { return m_customDomain; }
    void setCustomDomain(const QString &v);
    int planIndex() const;
    void setPlanIndex(int index);
    QString plan() const { return m_plan; }
    QStringList planLabels() const;
    bool showPlanHint() const { return m_plan != company().plan; }

    // "name" and "plan"; "phone" and "customDomain" only when not blank.
    QJsonObject body() const;

    Q_INVOKABLE void submit();

Q_SIGNALS:
    void formChanged();

protected:
    void companySet() override;

private:
    QCoro::Task<> saveTask();

    QString m_name;
    QString m_phone;
    QString m_customDomain;
    QString m_plan;
};
