#pragma once
#include "platform/UrlOpener.h"

// Web addresses go to the desktop's browser; nothing else is opened.
class DesktopUrlOpener final : public UrlOpener
{
public:
    bool canOpen(const QUrl &url) const override;
    bool open(const QUrl &url) override;
};
