/*
 * Test share sheet that appends each request's file, text and subject to shares and finishes at
 * once, showing nothing.
 */
#pragma once
#include "platform/ShareSheet.h"

#include <QList>

// Records what the App shared, for tests.
class MemoryShareSheet final : public ShareSheet
{
public:
    struct Share
    {
        SharedFile file;
        QString text;
        QString subject;
    };
    QList<Share> shares;

    QCoro::Task<> shareFile(SharedFile file, QString text, QString subject) override
    {
        shares.append({file, text, subject});
        co_return;
    }
};
