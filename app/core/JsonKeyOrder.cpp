#include "core/JsonKeyOrder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <optional>

namespace json {

namespace {

// Reads a JSON text token by token, in one pass. It only walks what it is
// asked for and skips every other value whole; on anything unexpected it
// stops and reports failure.
class Scanner
{
public:
    explicit Scanner(QByteArrayView text)
        : m_text(text)
    {
    }

    bool failed() const { return m_failed; }

    // The next token starts with `c` (after blanks).
    bool next(char c)
    {
        skipBlanks();
        return m_at < m_text.size() && m_text[m_at] == c;
    }

    // Calls onMember(key) for each member of the object that starts here;
    // onMember reads or skips the member's value.
    template<typename F>
    void object(F onMember)
    {
        members('{', '}', [&] {
            const std::optional<QString> key = string();
            if (!key || !take(':'))
                return fail();
            onMember(*key);
        });
    }

    // Calls onElement() for each element of the list that starts here.
    template<typename F>
    void list(F onElement)
    {
        members('[', ']', onElement);
    }

    // Skips one value of any kind.
    void skipValue()
    {
        skipBlanks();
        if (m_at >= m_text.size())
            return fail();
        const char first = m_text[m_at];
        if (first == '"') {
            skipString();
            return;
        }
        if (first != '{' && first != '[') {
            // A number or a literal: up to the next delimiter.
            while (m_at < m_text.size() && !isDelimiter(m_text[m_at]))
                ++m_at;
            return;
        }
        int depth = 0;
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (c == '"') {
                skipString();
                continue;
            }
            ++m_at;
            if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (--depth == 0)
                    return;
            }
        }
        fail();
    }

private:
    static bool isDelimiter(char c)
    {
        return c == ',' || c == '}' || c == ']' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
    }

    void fail() { m_failed = true; }

    void skipBlanks()
    {
        while (m_at < m_text.size()
               && (m_text[m_at] == ' ' || m_text[m_at] == '\t' || m_text[m_at] == '\n' || m_text[m_at] == '\r'))
            ++m_at;
    }

    bool take(char c)
    {
        if (!next(c))
            return false;
        ++m_at;
        return true;
    }

    template<typename F>
    void members(char open, char close, F onMember)
    {
        if (!take(open))
            return fail();
        if (take(close))
            return;
        do {
            onMember();
            if (m_failed)
                return;
        } while (take(','));
        if (!take(close))
            fail();
    }

    // Moves past the string token that starts here.
    void skipString()
    {
        ++m_at; // the opening quote
        while (m_at < m_text.size() && m_text[m_at] != '"')
            m_at += m_text[m_at] == '\\' ? 2 : 1;
        if (m_at >= m_text.size())
            return fail();
        ++m_at;
    }

    // The string token that starts here, its escapes decoded.
    std::optional<QString> string()
    {
        if (!next('"')) {
            fail();
            return std::nullopt;
        }
        const qsizetype start = m_at;
        skipString();
        if (m_failed)
            return std::nullopt;
        const QByteArray wrapped = '[' + m_text.sliced(start, m_at - start).toByteArray() + ']';
        return QJsonDocument::fromJson(wrapped).array().at(0).toString();
    }

    QByteArrayView m_text;
    qsizetype m_at = 0;
    bool m_failed = false;
};

} // namespace

QList<QStringList> memberKeyOrder(QByteArrayView text, QStringView list, QStringView member)
{
    Scanner scan(text);
    QList<QStringList> orders;
    if (!scan.next('{'))
        return {};
    // A key given twice counts as QJsonObject counts it: the last one.
    scan.object([&](const QString &key) {
        if (key != list || !scan.next('[')) {
            scan.skipValue();
            return;
        }
        orders.clear();
        scan.list([&] {
            QStringList keys;
            if (!scan.next('{')) {
                scan.skipValue();
                orders.append(keys);
                return;
            }
            scan.object([&](const QString &elementKey) {
                if (elementKey != member || !scan.next('{')) {
                    scan.skipValue();
                    return;
                }
                keys.clear();
                scan.object([&](const QString &memberKey) {
                    keys.append(memberKey);
                    scan.skipValue();
                });
            });
            orders.append(keys);
        });
    });
    if (scan.failed())
        return {};
    return orders;
}

} // namespace json
