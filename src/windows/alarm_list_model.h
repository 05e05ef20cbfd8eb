#pragma once

#include "core/alarm_sections.h"

#include <QAbstractTableModel>
#include <vector>

// The alarms beside the weekday rows as a table: whether each is on (a check
// box), its time, its days or date, its name and its playlist's file name.
// It owns the list the setup window edits; the settings file fills it and
// reads it back.
class AlarmListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { EnabledColumn, TimeColumn, WhenColumn, NameColumn, PlaylistColumn, ColumnCount };

    explicit AlarmListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    const std::vector<StoredAlarm>& alarms() const { return alarms_; }
    void setAlarms(std::vector<StoredAlarm> alarms);
    const Alarm& alarm(int row) const { return alarms_.at(static_cast<std::size_t>(row)).alarm; }

    // Adds an alarm at the end; returns its row.
    int add(const Alarm& alarm);
    // Puts a changed alarm in place of a row; a section that could not be read
    // is then written as this alarm.
    void replace(int row, const Alarm& alarm);
    void remove(int row);

  private:
    QVariant displayText(const StoredAlarm& stored, int column) const;

    std::vector<StoredAlarm> alarms_;
};
