#pragma once
#include <QUrl>

// Hands an address to the system (the store page, a web page).
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    // Whether the system has something that opens this address.
    virtual bool canOpen(const QUrl &url) const = 0;
    // Opens it; false when the system refused.
    virtual bool open(const QUrl &url) = 0;
};
