#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The frame of an administrator page that works on the selected building:
// the building list's loading state, its error, "no buildings", or the page
// for the selected building. The view builds the page on pageRequested, so
// each selected building gets a page of its own that loads its data, and
// drops it on pageDropped; a page is never built without a building.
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

    // Emits the request for the current state (pageRequested or nothing);
    // the view calls it once it is complete.
    Q_INVOKABLE void attach();

Q_SIGNALS:
    void changed();
    void buildingIdChanged();
    // Build the page for this building (never empty), replacing any other.
    void pageRequested(const QString &buildingId);
    // No building is ready: drop the page.
    void pageDropped();

private:
    void update();

    QString m_buildingId;
};
