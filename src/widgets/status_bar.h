#pragma once

#include <QFrame>

class QLabel;

// The main window's status bar: panels 0 and 1 of fixed width, widened when their text needs
// more room (a playlist of 100,000 files), panel 2 the rest.
class StatusBar : public QFrame {
    Q_OBJECT
  public:
    explicit StatusBar(QWidget* parent = nullptr);

    QString panelText(int index) const;
    void setPanelText(int index, const QString& text);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void placePanels();

    QLabel* panels_[3];
};
