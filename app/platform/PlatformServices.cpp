#include "platform/PlatformServices.h"

#include "platform/DesktopLocalAuth.h"
#include "platform/DesktopWidgetBridge.h"
#include "platform/KeychainSecureStore.h"
#include "platform/MemoryLocalAuth.h"
#include "platform/MemoryPreferences.h"
#include "platform/MemorySecureStore.h"
#include "platform/MemoryWidgetBridge.h"
#include "platform/SettingsPreferences.h"

PlatformServices PlatformServices::desktop()
{
    PlatformServices p;
    p.secureStore = std::make_unique<KeychainSecureStore>(QStringLiteral("app.kavelo.kaveloApp"));
    p.preferences = std::make_unique<SettingsPreferences>();
    p.localAuth = std::make_unique<DesktopLocalAuth>();
    p.widgetBridge = std::make_unique<DesktopWidgetBridge>();
    return p;
}

PlatformServices PlatformServices::inMemory()
{
    PlatformServices p;
    p.secureStore = std::make_unique<MemorySecureStore>();
    p.preferences = std::make_unique<MemoryPreferences>();
    p.localAuth = std::make_unique<MemoryLocalAuth>();
    p.widgetBridge = std::make_unique<MemoryWidgetBridge>();
    return p;
}
