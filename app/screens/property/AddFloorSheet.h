#pragma once
#include "models/property/Tower.h"
#include "screens/property/AdminUnidadesScreen.h"
#include "screens/ScreenBase.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

// "Nuevo piso": the floor number as typed and, when the building has
// towers, an optional tower. It checks nothing: "Crear piso" hands the
// trimmed text and the tower id ("" for none) to its opener, which creates
// the floor, and closes with success.
class AddFloorSheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList towers READ towersVariant WRITE setTowers NOTIFY towersChanged)
    Q_PROPERTY(QStringList towerNames READ towerNames NOTIFY towersChanged)
    Q_PROPERTY(bool hasTowers READ hasTowers NOTIFY towersChanged)
    Q_PROPERTY(QString number MEMBER m_number NOTIFY numberChanged)
    // Index into the towers; -1 = none chosen.
    Q_PROPERTY(int towerIndex READ towerIndex WRITE setTowerIndex NOTIFY towerIndexChanged)
    Q_PROPERTY(AdminUnidadesScreen *opener READ opener WRITE setOpener NOTIFY openerChanged)

public:
    explicit AddFloorSheet(QObject *parent = nullptr);

    QVariantList towersVariant() const;
    void setTowers(const QVariantList &towers);
    QStringList towerNames() const;
    bool hasTowers() const { return !m_towers.isEmpty(); }
    int towerIndex() const { return m_towerIndex; }
    void setTowerIndex(int index);
    QString towerId() const;
    AdminUnidadesScreen *opener() const { return m_opener; }
    void setOpener(AdminUnidadesScreen *opener);

    // "Crear piso".
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void towersChanged();
    void numberChanged();
    void towerIndexChanged();
    void openerChanged();
    // The sheet's result: the trimmed number text and the tower id.
    void submitted(const QString &number, const QString &towerId);

private:
    QList<Tower> m_towers;
    QString m_number;
    int m_towerIndex = -1;
    QPointer<AdminUnidadesScreen> m_opener;
    bool m_done = false;
};
