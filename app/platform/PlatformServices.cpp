/*
 * Builds the two complete sets of platform facilities: desktop() with the system-backed
 * implementations and inMemory() with the in-memory ones used in place of them. Each factory
 * default-constructs the struct and assigns all eleven unique_ptr members, so the returned value
 * has no null member and is moved out, since it holds only unique_ptrs. Adding a facility means a
 * new member in PlatformServices.h and one assignment in each factory here; a factory that skips
 * it leaves that member null.
 */
#include "platform/PlatformServices.h"

#include "platform/DesktopConnectivity.h"
#include "platform/DesktopFilePicker.h"
#include "platform/DesktopImagePicker.h"
#include "platform/DesktopLocalAuth.h"
#include "platform/DesktopPrinter.h"
#include "platform/DesktopPushMessaging.h"
#include "platform/DesktopShareSheet.h"
#include "platform/DesktopUrlOpener.h"
#include "platform/DesktopWidgetBridge.h"
#include "platform/KeychainSecureStore.h"
#include "platform/MemoryConnectivity.h"
#include "platform/MemoryFilePicker.h"
#include "platform/MemoryImagePicker.h"
#include "platform/MemoryLocalAuth.h"
#include "platform/MemoryPrinter.h"
#include "platform/MemoryPushMessaging.h"
#include "platform/MemoryShareSheet.h"
#include "platform/MemoryUrlOpener.h"
#include "platform/MemoryPreferences.h"
#include "platform/MemorySecureStore.h"
#include "platform/MemoryWidgetBridge.h"
#include "platform/SettingsPreferences.h"

PlatformServices PlatformServices::desktop()
{
    PlatformServices p;
    // The keychain store is scoped by this fixed service name, so entries written under another
    // name are not seen.
    p.secureStore = std::make_unique<KeychainSecureStore>(QStringLiteral("app.kavelo.kaveloApp"));
    // The default constructor places an INI file under the writable app config location.
    p.preferences = std::make_unique<SettingsPreferences>();
    p.localAuth = std::make_unique<DesktopLocalAuth>();
    p.widgetBridge = std::make_unique<DesktopWidgetBridge>();
    p.pushMessaging = std::make_unique<DesktopPushMessaging>();
    p.connectivity = std::make_unique<DesktopConnectivity>();
    p.imagePicker = std::make_unique<DesktopImagePicker>();
    p.filePicker = std::make_unique<DesktopFilePicker>();
    p.shareSheet = std::make_unique<DesktopShareSheet>();
    p.printer = std::make_unique<DesktopPrinter>();
    p.urlOpener = std::make_unique<DesktopUrlOpener>();
    return p;
}

// The widget bridge made here records every operation and can be told to fail or hold saves.
PlatformServices PlatformServices::inMemory()
{
    PlatformServices p;
    p.secureStore = std::make_unique<MemorySecureStore>();
    p.preferences = std::make_unique<MemoryPreferences>();
    p.localAuth = std::make_unique<MemoryLocalAuth>();
    p.widgetBridge = std::make_unique<MemoryWidgetBridge>();
    p.pushMessaging = std::make_unique<MemoryPushMessaging>();
    p.connectivity = std::make_unique<MemoryConnectivity>();
    p.imagePicker = std::make_unique<MemoryImagePicker>();
    p.filePicker = std::make_unique<MemoryFilePicker>();
    p.shareSheet = std::make_unique<MemoryShareSheet>();
    p.printer = std::make_unique<MemoryPrinter>();
    p.urlOpener = std::make_unique<MemoryUrlOpener>();
    return p;
}
