#pragma once
#include "screens/console/CompanySheet.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QVariantList>
#include <QVariantMap>

// "Funcionalidades": one switch per module, "Activar todo", "Desactivar
// todo" and "Guardar". The working copy starts with every module on,
// overwritten by the company's own switches (keys outside the table too).
class CompanyFeaturesSheet : public CompanySheet
{
    Q_OBJECT
    QML_ELEMENT
    // Maps {key, label, on}, in the table's order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY workingChanged)
    Q_PROPERTY(bool saving READ loading NOTIFY loadingChanged)

public:
    static inline const QString SaveError = QStringLiteral("No se pudo guardar");

    explicit CompanyFeaturesSheet(QObject *parent = nullptr);

    const QVariantMap &working() const { return m_working; }
    QVariantList rows() const;
    // The request body: the working copy as JSON booleans.
    QJsonObject body() const;

    Q_INVOKABLE void setFeature(const QString &key, bool on);
    // The fourteen modules all on / all off; other keys are dropped.
    Q_INVOKABLE void enableAll();
    Q_INVOKABLE void disableAll();
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void workingChanged();

protected:
    void companySet() override;

private:
    QCoro::Task<> saveTask();
    void setAll(bool on);

    QVariantMap m_working;
};
