#pragma once
#include "platform/UrlOpener.h"

#include <QList>

// Records the opened addresses, for tests; `available` says whether any
// address can be opened, `refuses` makes every open fail.
class MemoryUrlOpener final : public UrlOpener
{
public:
    bool available = true;
    bool refuses = false;
    QList<QUrl> opened;

    bool canOpen(const QUrl &url) const override { return available && url.isValid() && !url.isEmpty(); }
    bool open(const QUrl &url) override
    {
        if (refuses || !canOpen(url))
            return false;
        opened.append(url);
        return true;
    }
};
