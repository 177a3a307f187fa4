#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The frame of an administrator page that works on the selected building:
// the building list's loading state, its error, "no buildings", or the page
// for the selected building. The view recreates the page whenever
// `buildingId` changes, so the new page loads the new building's data.
class BuildingPage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // The error alert's text: the load error or "no buildings"; empty otherwise.
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(QString buildingId READ buildingId NOTIFY buildingIdChanged)

public:
    static inline const QString NoBuildings = QStringLiteral("No hay edificios asignados a tu cuenta");

    explicit BuildingPage(QObject *parent = nullptr);

    bool loading() const;
    QString message() const;
    bool ready() const { return !loading() && message().isEmpty(); }
    QString buildingId() const { return m_buildingId; }

Q_SIGNALS:
    void changed();
    void buildingIdChanged();

private:
    void update();

    QString m_buildingId;
};
