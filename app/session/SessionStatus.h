#pragma once
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Stages of the session, in the order the gate uses.
namespace SessionStatus {
Q_NAMESPACE
QML_ELEMENT

enum Value {
    Loading,
    NeedsServer,
    NeedsTenant,
    NeedsLogin,
    NeedsCompanySelection,
    NeedsBiometricAuth,
    Authenticated,
    Blocked,
};
Q_ENUM_NS(Value)

// "loading", "needsServer", ... as the stages are called in logs and tests.
QString name(Value status);

} // namespace SessionStatus
