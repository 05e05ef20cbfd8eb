#pragma once

#include <QDialog>
#include <memory>
#include <string>

namespace Ui {
class TEditTag;
}
class QWindow;
struct Services;

// The tag editor: the ID3v1 tag of the file selected in the main window's browser.
class TEditTag : public QDialog {
    Q_OBJECT
  public:
    explicit TEditTag(Services& services);
    ~TEditTag() override;

    std::unique_ptr<Ui::TEditTag> ui;

    void FormActivate();
    void SaveButtonClick();
    void CancelButtonClick();
    void BitBtn1Click(); // Wipe
    void FormClose();

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void SetUpControls();
    void ConnectHandlers();
    void NoteFocusWindow(QWindow* window);
    void Activated();
    std::string SelectedFile() const;
    void ShowTag(bool tagged);
    void TakeFields();
    void Leave();

    Services& services_;
    // The fields are loaded again when the editor is shown and when it becomes
    // active after another of the program's windows was; a message box coming
    // and going leaves the user's entries alone.
    bool reloadOnActivate_ = true;
    bool activeSinceLoad_ = false;
};
