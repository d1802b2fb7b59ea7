/*
 * Stores list entries in a vector and brackets every insertion or reset with Qt's model
 * notifications, so attached views stay in step.
 */
#include "platform/controls/ListBoxModel.h"

void ListBoxModel::Clear()
{
    beginResetModel();
    m_entries.clear();
    endResetModel();
}

int ListBoxModel::Append(std::string text)
{
    const int row = rowCount();
    // Announced before the vector grows: with 3 entries, the new row is 3..3.
    beginInsertRows(QModelIndex(), row, row);
    m_entries.push_back({std::move(text), {}});
    endInsertRows();
    return row;
}

int ListBoxModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !Contains(index.row()))
        return {};
    return QString::fromStdString(Text(index.row()));
}
