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

    // The release notes "README.RTF" replace the built-in text; in German or
    // French, "README.de.RTF" or "README.fr.RTF" beside it when that is there.
    // When there is no such file the window says so above the built-in text;
    // when it cannot be read the built-in text stays and the error goes to the
    // caller.
    void loadReleaseNotes();

  public slots:
    void onOkClicked();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void setUpReleaseNotesView();

    std::unique_ptr<Ui::AboutDialog> ui_;
    Services& services_;
};
