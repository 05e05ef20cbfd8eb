#pragma once

#include "core/id3v1.h"
#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TagEditor;
}
class QWindow;
struct Services;

// The tag editor: the ID3v1 tag of the file selected in the main window's
// browser, which it reads through a function handed to it. It reports the
// saved tag as a status text and emits closed() when it is left.
class TagEditor : public QDialog {
    Q_OBJECT
  public:
    explicit TagEditor(Services& services);
    ~TagEditor() override;

    // Where the editor reads the file to edit: the full path in file-system
    // bytes, or empty.
    void setSelectedFileSource(std::function<std::string()> selectedFile);
    // The program's other windows: going to one of them and back reloads the fields.
    void setSiblingWindows(std::vector<const QWidget*> windows);

  public slots:
    void loadFields();
    void onSaveClicked();
    void onCancelClicked();
    void onWipeClicked();

  signals:
    void statusTextChanged(const QString& text);
    void closed();

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void setUpControls();
    void connectHandlers();
    void noteFocusWindow(QWindow* window);
    bool isSiblingWindow(const QWindow* window) const;
    void activated();
    std::string selectedFile() const;
    void showTag(const std::optional<Id3v1Tag>& tag);
    Id3v1Tag fields() const;
    bool refuseCharactersOutsideLatin1();
    void showWriteFailure(const QString& reason);
    void leave();

    std::unique_ptr<Ui::TagEditor> ui_;
    Services& services_;
    std::function<std::string()> selectedFile_;
    std::vector<const QWidget*> siblings_;
    // The fields are loaded again when the editor is shown and when it becomes
    // active after another of the program's windows was; a message box coming
    // and going leaves the user's entries alone.
    bool reloadOnActivate_ = true;
    bool activeSinceLoad_ = false;
};
