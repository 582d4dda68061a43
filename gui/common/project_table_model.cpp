#include "common/project_table_model.h"

#include "common/latin1.h"

namespace haldrix {

ProjectTableModel::ProjectTableModel(ProjectDocument& document, ProjectGroups shownGroups, QObject* parent)
    : QAbstractTableModel(parent), document_(document), shownGroups_(shownGroups)
{
    connect(&document_, &ProjectDocument::changed, this, &ProjectTableModel::projectChanged);
}

int ProjectTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows(document_.model());
}

int ProjectTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columnTitles().size());
}

bool ProjectTableModel::shows(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this && index.row() < rowCount() &&
           index.column() < columnCount();
}

QVariant ProjectTableModel::data(const QModelIndex& index, int role) const
{
    if (!shows(index) || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return fromLatin1(cellText(document_.model(), index.row(), index.column()));
}

bool ProjectTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!shows(index) || role != Qt::EditRole || !isEditable(index.row(), index.column()))
        return false;
    const std::string text = toLatin1(value.toString());
    const int rowsBefore = rowCount();
    bool written = false;
    writing_ = true;
    try {
        document_.edit(shownGroups_, [&](ProjectModel& model) {
            written = writeCell(model, index.row(), index.column(), text);
        });
    } catch (...) {
        writing_ = false;
        throw;
    }
    writing_ = false;
    if (!written)
        return false;
    if (rowCount() != rowsBefore) {
        beginResetModel();
        endResetModel();
    } else {
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    }
    return true;
}

Qt::ItemFlags ProjectTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (shows(index) && isEditable(index.row(), index.column()))
        result |= Qt::ItemIsEditable;
    return result;
}

QVariant ProjectTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    const std::vector<std::string> titles = columnTitles();
    if (section < 0 || section >= static_cast<int>(titles.size()))
        return {};
    return fromLatin1(titles[static_cast<std::size_t>(section)]);
}

void ProjectTableModel::projectChanged(ProjectGroups groups)
{
    // The model's own writes refresh just their cell (setData); any other change of a shown part
    // may have changed every cell and the row count.
    if (writing_ || !(groups & shownGroups_))
        return;
    beginResetModel();
    endResetModel();
}

}  // namespace haldrix
