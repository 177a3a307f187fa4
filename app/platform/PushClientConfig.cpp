/*
 * Fills PushClientConfig from six build-time macros, in the struct's member order, each turned
 * into a QString literal.
 */
#include "platform/PushMessaging.h"

#include "buildconfig.h"

PushClientConfig PushClientConfig::fromBuild()
{
    return PushClientConfig{
        QStringLiteral(KAVELO_PUSH_API_KEY),      QStringLiteral(KAVELO_PUSH_APP_ID),
        QStringLiteral(KAVELO_PUSH_SENDER_ID),    QStringLiteral(KAVELO_PUSH_PROJECT_ID),
        QStringLiteral(KAVELO_PUSH_STORAGE_BUCKET), QStringLiteral(KAVELO_PUSH_BUNDLE_ID),
    };
}
