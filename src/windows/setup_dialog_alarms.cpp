// The setup window's "More alarms" list: adding, changing and removing the
// alarms beside the weekday rows.
#include "windows/setup_dialog.h"

#include "ui_setup_dialog.h"
#include "widgets/error_box.h"
#include "widgets/services.h"
#include "windows/alarm_dialog.h"
#include "windows/alarm_list_model.h"

#include "core/settings.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

void SetupDialog::setUpAlarmList() {
    alarmModel_ = new AlarmListModel(this);
    QTableView* table = ui_->moreAlarmsTable;
    table->setModel(alarmModel_);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(20);
    table->horizontalHeader()->setHighlightSections(false);
    // Each column is as wide as designed, or wider where a translated header needs it.
    const int widths[] = {32, 48, 150, 120};
    for (int column = 0; column < 4; ++column)
        table->setColumnWidth(
            column, std::max(widths[column], table->horizontalHeader()->sectionSizeHint(column)));
    table->horizontalHeader()->setStretchLastSection(true);
    table->installEventFilter(this);
    MessageBoxes& messages = *services_.messages;
    connectGuarded(messages, ui_->addAlarmButton, &QPushButton::clicked, this,
                   &SetupDialog::onAddAlarmClicked);
    connectGuarded(messages, ui_->editAlarmButton, &QPushButton::clicked, this,
                   &SetupDialog::onEditAlarmClicked);
    connectGuarded(messages, ui_->removeAlarmButton, &QPushButton::clicked, this,
                   &SetupDialog::onRemoveAlarmClicked);
    connect(table, &QTableView::doubleClicked, this, [this] { onEditAlarmClicked(); });
    // The row with the keyboard's focus is the chosen one, and shows selected.
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    ui_->moreAlarmsTable->selectRow(current.row());
                showAlarmListState();
            });
    connect(alarmModel_, &QAbstractItemModel::modelReset, this, &SetupDialog::showAlarmListState);
    showAlarmListState();
}

std::vector<Alarm> SetupDialog::listedAlarms() const {
    std::vector<Alarm> alarms;
    for (const StoredAlarm& stored : alarmModel_->alarms())
        alarms.push_back(stored.alarm);
    return alarms;
}

// The file's own line changes with it, so the saved values follow when they
// held this alarm as it was.
void SetupDialog::turnOffListedAlarm(int index) {
    const auto at = static_cast<std::size_t>(index);
    if (at < savedValues_.alarms.size() && index < alarmModel_->rowCount() &&
        savedValues_.alarms[at].alarm == alarmModel_->alarm(index))
        savedValues_.alarms[at].alarm.enabled = false;
    alarmModel_->setData(alarmModel_->index(index, AlarmListModel::EnabledColumn), Qt::Unchecked,
                         Qt::CheckStateRole);
}

void SetupDialog::applyAlarms(const std::vector<StoredAlarm>& alarms) {
    alarmModel_->setAlarms(alarms);
}

std::vector<StoredAlarm> SetupDialog::storedAlarms() const {
    return alarmModel_->alarms();
}

int SetupDialog::selectedAlarmRow() const {
    const QModelIndex current = ui_->moreAlarmsTable->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void SetupDialog::onAddAlarmClicked() {
    openAlarmDialog(-1);
}

void SetupDialog::onEditAlarmClicked() {
    if (const int row = selectedAlarmRow(); row >= 0)
        openAlarmDialog(row);
}

void SetupDialog::onRemoveAlarmClicked() {
    const int row = selectedAlarmRow();
    if (row < 0)
        return;
    alarmModel_->remove(row);
    if (alarmModel_->rowCount() > 0)
        ui_->moreAlarmsTable->selectRow(std::min(row, alarmModel_->rowCount() - 1));
    showAlarmListState();
}

// The dialog stays open beside the event loop; OK puts its alarm into the
// list (a new one at the end), Cancel changes nothing.
void SetupDialog::openAlarmDialog(int row) {
    auto* dialog = new AlarmDialog(playlistDialog_, *services_.dialogs, *services_.clock, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(row < 0 ? tr("Add alarm") : tr("Edit alarm"));
    dialog->setAlarm(row < 0 ? Alarm{} : alarmModel_->alarm(row));
    connect(dialog, &QDialog::accepted, this, [this, dialog, row] {
        const int shown = row < 0 ? alarmModel_->add(dialog->alarm()) : row;
        if (row >= 0)
            alarmModel_->replace(row, dialog->alarm());
        ui_->moreAlarmsTable->selectRow(shown);
        showAlarmListState();
    });
    // OK or Cancel, the keyboard goes back to the list.
    connect(dialog, &QDialog::finished, this, [this] {
        activateWindow();
        ui_->moreAlarmsTable->setFocus();
    });
    dialog->open();
    dialog->activateWindow();
}

// Edit and Remove need a chosen alarm; sections of the file that could not
// be read are named under the list.
void SetupDialog::showAlarmListState() {
    const bool chosen = selectedAlarmRow() >= 0;
    ui_->editAlarmButton->setEnabled(chosen);
    ui_->removeAlarmButton->setEnabled(chosen);
    QStringList unread;
    for (const StoredAlarm& stored : alarmModel_->alarms())
        if (!stored.readable())
            unread << QStringLiteral("[%1]").arg(QString::fromStdString(stored.unreadSection));
    ui_->unreadAlarmsLabel->setText(
        unread.isEmpty() ? QString()
                         : tr("Could not read %1 of the settings file: kept as written, and off, "
                              "until you edit it.")
                               .arg(unread.join(QStringLiteral(", "))));
}

// In the list Enter edits the chosen alarm (instead of pressing OK of the
// window) and Delete removes it.
bool SetupDialog::alarmListKeyPressed(QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        runGuarded(*services_.messages, this, [this] { onEditAlarmClicked(); });
        return true;
    }
    if (key == Qt::Key_Delete) {
        runGuarded(*services_.messages, this, [this] { onRemoveAlarmClicked(); });
        return true;
    }
    return false;
}
