#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

namespace tavlo {

// The access tokens of every account, shared with the widget through the
// "widget-credentials" item: {"<unique id>": {"token": ..., "secret": ...}}.
class WidgetCredentials {
public:
    struct Tokens {
        QString token;
        QString secret;

        bool operator==(const Tokens&) const = default;
    };

    // Adding an account id again replaces its earlier tokens.
    void insert(const QString& accountId, const Tokens& tokens) { m_tokens.insert(accountId, tokens); }
    std::optional<Tokens> tokens(const QString& accountId) const;
    const QMap<QString, Tokens>& all() const { return m_tokens; }

    QByteArray toJson() const;
    // None unless the text is a JSON object of objects with text "token" and
    // "secret" members.
    static std::optional<WidgetCredentials> fromJson(const QByteArray& text);

private:
    QMap<QString, Tokens> m_tokens;
};

} // namespace tavlo
