#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TEditTag;
}
struct Services;

// The tag editor: the ID3v1 tag of the file selected in the main window's browser.
class TEditTag : public QDialog {
    Q_OBJECT
public:
    explicit TEditTag(Services& services);
    ~TEditTag() override;

    std::unique_ptr<Ui::TEditTag> ui;

    void CancelButtonClick();
    void FormClose();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    Services& services_;
};
