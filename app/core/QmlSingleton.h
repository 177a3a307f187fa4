#pragma once
#include <QJSEngine>
#include <QQmlEngine>
#include <QPointer>

// State holders are created once by AppContext and handed to QML as
// singletons. A class uses KAVELO_QML_SINGLETON(Class) in its body together
// with QML_ELEMENT and QML_SINGLETON, and calls registerInstance(this) in its
// constructor. QML then receives the existing object instead of building a
// second one (the class has no default constructor).
#define KAVELO_QML_SINGLETON(Class)                                                  \
public:                                                                              \
    static Class *create(QQmlEngine *, QJSEngine *)                                  \
    {                                                                                \
        Q_ASSERT_X(instanceSlot(), #Class, "created before AppContext");             \
        QJSEngine::setObjectOwnership(instanceSlot(), QJSEngine::CppOwnership);      \
        return instanceSlot();                                                       \
    }                                                                                \
    static Class *instance() { return instanceSlot(); }                              \
                                                                                     \
private:                                                                             \
    static QPointer<Class> &instanceSlot()                                           \
    {                                                                                \
        static QPointer<Class> slot;                                                 \
        return slot;                                                                 \
    }                                                                                \
    void registerInstance(Class *self) { instanceSlot() = self; }
