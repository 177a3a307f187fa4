#pragma once
#include "platform/LocalAuth.h"
#include "platform/Preferences.h"
#include "platform/SecureStore.h"
#include "platform/WidgetBridge.h"

#include <memory>

// The platform facilities the App uses, handed to AppContext: main passes
// the desktop implementations, tests pass in-memory ones.
struct PlatformServices
{
    std::unique_ptr<SecureStore> secureStore;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<LocalAuth> localAuth;
    std::unique_ptr<WidgetBridge> widgetBridge;

    static PlatformServices desktop();
    static PlatformServices inMemory();
};
