/*
 * Bundles one owning pointer per platform facility, so the whole set moves as a single value and
 * each implementation is destroyed with it. The struct is move-only because of its unique_ptr
 * members. desktop() and inMemory() are the two ready-made sets, and a member that is never
 * assigned stays null.
 */
#pragma once
#include "platform/Connectivity.h"
#include "platform/FilePicker.h"
#include "platform/ImagePicker.h"
#include "platform/LocalAuth.h"
#include "platform/Preferences.h"
#include "platform/Printer.h"
#include "platform/PushMessaging.h"
#include "platform/SecureStore.h"
#include "platform/ShareSheet.h"
#include "platform/UrlOpener.h"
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
    std::unique_ptr<PushMessaging> pushMessaging;
    std::unique_ptr<Connectivity> connectivity;
    std::unique_ptr<ImagePicker> imagePicker;
    std::unique_ptr<FilePicker> filePicker;
    std::unique_ptr<ShareSheet> shareSheet;
    std::unique_ptr<Printer> printer;
    std::unique_ptr<UrlOpener> urlOpener;

    static PlatformServices desktop();
    static PlatformServices inMemory();
};
