#pragma once
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The bookings entry of the admin shell: two tabs, "RESERVAS" (the bookings
// to approve or reject) and "ÁREAS COMUNES" (the areas to manage). Each tab
// is built, and loads, when it is first shown.
class AdminReservasScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY buildingIdChanged)
    Q_PROPERTY(QStringList tabs READ tabs CONSTANT)
    Q_PROPERTY(int currentTab READ currentTab NOTIFY currentTabChanged)
    // Whether the areas tab has been shown (and so exists) yet.
    Q_PROPERTY(bool areasShown READ areasShown NOTIFY currentTabChanged)

public:
    explicit AdminReservasScreen(QObject *parent = nullptr);

    static QStringList tabs();
    int currentTab() const { return m_currentTab; }
    bool areasShown() const { return m_areasShown; }

    Q_INVOKABLE void selectTab(int index);

Q_SIGNALS:
    void buildingIdChanged();
    void currentTabChanged();

private:
    QString m_buildingId;
    int m_currentTab = 0;
    bool m_areasShown = false;
};
