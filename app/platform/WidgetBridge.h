#pragma once
#include <QCoroTask>
#include <QString>

// The home-screen widget bridge: the App's side of the store it shares with
// the widget through an application group. Failures throw
// std::exception-derived errors.
class WidgetBridge
{
public:
    virtual ~WidgetBridge() = default;
    // Chooses the application group whose store the other operations use.
    virtual QCoro::Task<> setAppGroup(QString groupId) = 0;
    // Stores one text value under key in the group's store.
    virtual QCoro::Task<> saveText(QString key, QString value) = 0;
    // Asks the system to reload the timelines of a widget kind. The Android
    // receiver name travels along for platforms whose widgets need it.
    virtual QCoro::Task<> reloadTimelines(QString kind, QString androidReceiver) = 0;
};
