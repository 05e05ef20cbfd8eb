/*
 * Presents a vector of stored alarms as a flat table in which a cell's row is its index in the
 * vector. Views read through data(), and a click on a check box comes back through setData(),
 * which asks flags() whether the row may be ticked. The calls that fill, extend, change or shrink
 * the list emit the matching model signals, so attached views stay in step with the vector.
 */
#include "windows/alarm_list_model.h"

#include "texts/date_text.h"
#include "texts/fs_name.h"

#include <QFileInfo>

AlarmListModel::AlarmListModel(QObject* parent) : QAbstractTableModel(parent) {}

int AlarmListModel::rowCount(const QModelIndex& parent) const {
    // A table has no child rows, so a valid parent gets 0.
    return parent.isValid() ? 0 : static_cast<int>(alarms_.size());
}

int AlarmListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AlarmListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const StoredAlarm& stored = alarms_[static_cast<std::size_t>(index.row())];
    if (role == Qt::CheckStateRole && index.column() == EnabledColumn)
        return stored.alarm.enabled ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DisplayRole)
        return displayText(stored, index.column());
    if (role == Qt::ToolTipRole && index.column() == PlaylistColumn)
        return fileNameText(stored.alarm.playlist);
    if (role == Qt::AccessibleTextRole && index.column() == EnabledColumn)
        return stored.alarm.enabled ? tr("On") : tr("Off");
    return {};
}

QVariant AlarmListModel::displayText(const StoredAlarm& stored, int column) const {
    const Alarm& a = stored.alarm;
    // An unreadable entry shows its section name in the days column and dashes in the time column;
    // the other text columns stay blank.
    if (!stored.readable()) {
        if (column == WhenColumn)
            return tr("Could not read [%1]").arg(QString::fromStdString(stored.unreadSection));
        return column == TimeColumn ? QStringLiteral("--:--") : QVariant();
    }
    switch (column) {
    case TimeColumn:
        // Both numbers are padded to two digits: 7 and 5 give 07:05.
        return QStringLiteral("%1:%2")
            .arg(a.hour, 2, 10, QChar('0'))
            .arg(a.minute, 2, 10, QChar('0'));
    case WhenColumn:
        return alarmWhenText(a);
    case NameColumn:
        return QString::fromStdString(a.name);
    case PlaylistColumn:
        return QFileInfo(fileNameText(a.playlist)).fileName();
    default:
        return {};
    }
}

QVariant AlarmListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case EnabledColumn:
        return tr("On");
    case TimeColumn:
        return tr("Time");
    case WhenColumn:
        return tr("Days or date");
    case NameColumn:
        return tr("Name");
    case PlaylistColumn:
        return tr("Playlist");
    default:
        return {};
    }
}

Qt::ItemFlags AlarmListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == EnabledColumn &&
        alarms_[static_cast<std::size_t>(index.row())].readable())
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool AlarmListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // flags() leaves unreadable rows uncheckable, so their enabled state cannot be changed here.
    // The column test comes first and also rejects an invalid index, whose column is -1.
    if (role != Qt::CheckStateRole || index.column() != EnabledColumn ||
        !(flags(index) & Qt::ItemIsUserCheckable))
        return false;
    alarms_[static_cast<std::size_t>(index.row())].alarm.enabled =
        value.value<Qt::CheckState>() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

void AlarmListModel::setAlarms(std::vector<StoredAlarm> alarms) {
    beginResetModel();
    alarms_ = std::move(alarms);
    endResetModel();
}

int AlarmListModel::add(const Alarm& alarm) {
    const int row = rowCount();
    // The row is announced before the vector grows, as Qt requires; with 3 alarms present the new
    // one gets row 3.
    beginInsertRows({}, row, row);
    StoredAlarm stored;
    stored.alarm = alarm;
    alarms_.push_back(std::move(stored));
    endInsertRows();
    return row;
}

void AlarmListModel::replace(int row, const Alarm& alarm) {
    StoredAlarm& stored = alarms_.at(static_cast<std::size_t>(row));
    // Starting from a fresh entry drops the mark of an unread section, so the row counts as
    // readable afterwards.
    stored = StoredAlarm{};
    stored.alarm = alarm;
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void AlarmListModel::remove(int row) {
    beginRemoveRows({}, row, row);
    alarms_.erase(alarms_.begin() + row);
    endRemoveRows();
}
