#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TAboutBox;
}
struct Services;

// The about window: Reveillo's release notes and credits.
class TAboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutBox(Services& services);
    ~TAboutBox() override;

    std::unique_ptr<Ui::TAboutBox> ui;

    void FormCreate();
    void OKButtonClick();

  private:
    void SetUpRichEdit();

    Services& services_;
};
