/*
 * Captures qDebug messages in a static list while a DebugLog lives, by installing its own Qt
 * message handler and restoring the previous handler on destruction; other message types go
 * straight to stderr, and lines(), linesStartingWith() and clear() read or reset the captured
 * list.
 */
#pragma once
// Collects the App's debug-log lines (qDebug) while it lives; other messages
// still reach stderr.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>

namespace kavelo::test {

class DebugLog
{
public:
    DebugLog()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&DebugLog::handle);
    }
    ~DebugLog() { qInstallMessageHandler(m_previous); }
    QStringList lines() const { return s_lines; }
    QStringList linesStartingWith(const QString &prefix) const
    {
        QStringList out;
        for (const QString &line : s_lines)
            if (line.startsWith(prefix))
                out.append(line);
        return out;
    }
    void clear() { s_lines.clear(); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (type == QtDebugMsg)
            s_lines.append(text);
        else
            fprintf(stderr, "%s\n", qPrintable(text));
    }
    // Static because a Qt message handler is a plain function with no object; the constructor
    // clears it, so a second live DebugLog wipes the first one's lines.
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

} // namespace kavelo::test
