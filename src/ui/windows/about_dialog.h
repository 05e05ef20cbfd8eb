#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class AboutDialog;
}
struct Services;

// The about window: Reveillo's release notes and credits.
class AboutDialog : public QDialog {
    Q_OBJECT
  public:
    explicit AboutDialog(Services& services);
    ~AboutDialog() override;

    // The release notes "README.RTF" beside the program replace the built-in
    // text; when they cannot be read the built-in text stays and the error
    // goes to the caller.
    void loadReleaseNotes();

  public slots:
    void onOkClicked();

  private:
    void setUpReleaseNotesView();

    std::unique_ptr<Ui::AboutDialog> ui;
    Services& services_;
};
