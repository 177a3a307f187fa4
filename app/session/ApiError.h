#pragma once
#include <QJsonValue>
#include <QString>
#include <stdexcept>

// A failed request of the API client. Its text form is what the sign-in
// screens match on: network failures and time-outs read "Connection ...",
// HTTP failures "... status code N ...".
class ApiError : public std::exception
{
public:
    enum class Kind { Network, Timeout, Http, Decode, Canceled };

    ApiError(Kind kind, int status, QJsonValue body, QString detail);

    Kind kind() const { return m_kind; }
    // HTTP status, 0 when there was no response.
    int status() const { return m_status; }
    bool hasResponse() const { return m_kind == Kind::Http; }
    // The decoded response body (a string when it was not JSON).
    const QJsonValue &body() const { return m_body; }
    // The body's "message" when the body is an object and "message" a string, else "".
    QString bodyMessage() const;
    QString text() const { return m_text; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    Kind m_kind;
    int m_status;
    QJsonValue m_body;
    QString m_text;
    QByteArray m_utf8;
};
