#pragma once

#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>

namespace tavlo {

// An insertion-ordered map of text to text: OAuth parameters and query
// parameters keep the order in which they were added, and setting a name that
// is already present changes its value in place.
class OrderedParameters {
public:
    using Entry = std::pair<QString, QString>;

    OrderedParameters() = default;
    OrderedParameters(std::initializer_list<Entry> entries)
    {
        for (const auto& [name, value] : entries)
            set(name, value);
    }

    void set(const QString& name, const QString& value)
    {
        for (auto& entry : m_entries) {
            if (entry.first == name) {
                entry.second = value;
                return;
            }
        }
        m_entries.append({name, value});
    }

    bool contains(const QString& name) const
    {
        for (const auto& entry : m_entries) {
            if (entry.first == name)
                return true;
        }
        return false;
    }

    bool isEmpty() const { return m_entries.isEmpty(); }
    qsizetype size() const { return m_entries.size(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    bool operator==(const OrderedParameters&) const = default;

private:
    QList<Entry> m_entries;
};

} // namespace tavlo
