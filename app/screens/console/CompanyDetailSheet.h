#pragma once
#include "models/console/Company.h"
#include "screens/ScreenBase.h"

#include <QtQml/qqmlregistration.h>

// The detail sheet of a company: its name and address, and the three ways
// on ("Cambiar estado", "Funcionalidades", "Editar datos"). Choosing one
// closes it with that choice for the list to open.
class CompanyDetailSheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Company company MEMBER m_company NOTIFY companyChanged)
    // "status", "features" or "edit" once chosen.
    Q_PROPERTY(QString result READ choice NOTIFY choiceChanged)

public:
    explicit CompanyDetailSheet(QObject *parent = nullptr);

    QString choice() const { return m_choice; }
    Q_INVOKABLE void choose(const QString &action);

Q_SIGNALS:
    void companyChanged();
    void choiceChanged();

private:
    Company m_company;
    QString m_choice;
};
