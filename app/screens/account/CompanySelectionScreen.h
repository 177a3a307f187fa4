#pragma once
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class BlockedCompanyException;

// The company choice of a user who belongs to several companies: one tile
// per company of the session; an active tile selects its company, and the
// gate shows the home once the session is signed in to it.
class CompanySelectionScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString selectingId READ selectingId NOTIFY tilesChanged)
    Q_PROPERTY(bool selecting READ selecting NOTIFY tilesChanged)
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY tilesChanged)
    Q_PROPERTY(bool hasActiveCompany READ hasActiveCompany NOTIFY tilesChanged)

public:
    explicit CompanySelectionScreen(QObject *parent = nullptr);

    QString selectingId() const { return m_selectingId; }
    bool selecting() const { return !m_selectingId.isEmpty(); }
    // CompanyTile values, in the order of the session's companies.
    QVariantList tiles() const;
    bool hasActiveCompany() const;

    // Selects an active company; ignored for an inactive or unknown one and
    // while another selection runs.
    Q_INVOKABLE void select(const QString &companyId);
    // "Volver": signs out.
    Q_INVOKABLE void back();

    // The message for a company that turned out to be blocked.
    static QString blockedMessage(const QString &code);

Q_SIGNALS:
    void tilesChanged();

private:
    QCoro::Task<> selectTask(QString companyId);
    void setSelectingId(const QString &id);

    QString m_selectingId;
};
