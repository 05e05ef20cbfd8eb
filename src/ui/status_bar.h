#pragma once

#include <QFrame>

class QLabel;

// The main window's status bar: panel 0 and 1 of fixed width, panel 2 the rest.
class TStatusBar : public QFrame {
    Q_OBJECT
  public:
    explicit TStatusBar(QWidget* parent = nullptr);

    QString PanelText(int index) const;
    void SetPanelText(int index, const QString& text);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QLabel* panels_[3];
};
