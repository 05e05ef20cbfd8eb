#pragma once

#include <QFrame>

class QLabel;

// The main window's status bar: panel 0 and 1 of fixed width, panel 2 the rest.
class StatusBar : public QFrame {
    Q_OBJECT
  public:
    explicit StatusBar(QWidget* parent = nullptr);

    QString panelText(int index) const;
    void setPanelText(int index, const QString& text);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QLabel* panels_[3];
};
