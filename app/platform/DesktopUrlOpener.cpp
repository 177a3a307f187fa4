/*
 * Opens only valid http or https addresses that name a host, passing them to the desktop's URL
 * handler.
 */
#include "platform/DesktopUrlOpener.h"

#include <QDesktopServices>

bool DesktopUrlOpener::canOpen(const QUrl &url) const
{
    return url.isValid() && !url.host().isEmpty()
           && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

bool DesktopUrlOpener::open(const QUrl &url)
{
    return canOpen(url) && QDesktopServices::openUrl(url);
}
