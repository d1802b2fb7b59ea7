/*
 * Holds a list's entries in row order and serves their display text to a Qt view.
 */
#pragma once

// Inside the platform: the entries of a list box, text and data text each, for its Qt view.

#include <QAbstractListModel>
#include <string>
#include <vector>

class ListBoxModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void Clear();
    int Append(std::string text);
    // Unchecked, like Data and SetData: the row must pass Contains first. The reference may dangle
    // once entries are appended or cleared.
    const std::string& Text(int row) const { return m_entries[static_cast<std::size_t>(row)].text; }
    const std::string& Data(int row) const { return m_entries[static_cast<std::size_t>(row)].data; }
    void SetData(int row, std::string data)
    {
        // No dataChanged is emitted, since data() does not serve this text to views.
        m_entries[static_cast<std::size_t>(row)].data = std::move(data);
    }
    bool Contains(int row) const { return row >= 0 && row < rowCount(); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Entry {
        std::string text;
        std::string data;
    };
    std::vector<Entry> m_entries;
};
