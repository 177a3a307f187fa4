#pragma once
#include "screens/ScreenBase.h"

#include <QStringList>

// The page of one building, opened from its card: a top bar with the
// building's name and two tabs, "DASHBOARD" (shown first) and "UNIDADES".
class BuildingDetailScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY buildingChanged)
    Q_PROPERTY(QString buildingName MEMBER m_buildingName NOTIFY buildingChanged)
    Q_PROPERTY(QStringList tabs READ tabs CONSTANT)
    Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY currentTabChanged)

public:
    explicit BuildingDetailScreen(QObject *parent = nullptr);

    static QStringList tabs() { return {QStringLiteral("DASHBOARD"), QStringLiteral("UNIDADES")}; }
    int currentTab() const { return m_currentTab; }
    // Out-of-range indexes are ignored.
    void setCurrentTab(int index);

Q_SIGNALS:
    void buildingChanged();
    void currentTabChanged();

private:
    QString m_buildingId;
    QString m_buildingName;
    int m_currentTab = 0;
};
