// The standard error box comes over the window whose handler failed, which it holds while it
// is up; an error of work that belongs to no window holds none.
#include "fakes/fake_services.h"
#include "widgets/error_box.h"

#include <QPushButton>
#include <QTest>
#include <stdexcept>

namespace {

// A control of a window whose handler fails.
class FailingPanel : public QWidget {
  public:
    using QWidget::QWidget;
    void run() { throw std::runtime_error("it failed"); }
};

} // namespace

class TestErrorBox : public QObject {
    Q_OBJECT
  private slots:
    void overTheHandlersWindow() {
        RecordedMessages messages;
        QWidget window;
        auto* panel = new FailingPanel(&window);
        auto* button = new QPushButton(panel);
        connectGuarded(messages, button, &QPushButton::clicked, panel, &FailingPanel::run);
        button->click();
        QCOMPARE(messages.shown.size(), std::size_t{1});
        QCOMPARE(messages.shown[0].window, &window);
        QCOMPARE(messages.shown[0].text, QString("it failed."));
    }

    void overNoWindowForOtherWork() {
        RecordedMessages messages;
        runGuarded(messages, [] { throw std::runtime_error("it failed"); });
        QCOMPARE(messages.shown.size(), std::size_t{1});
        QCOMPARE(messages.shown[0].window, nullptr);
    }
};

QTEST_MAIN(TestErrorBox)
#include "test_error_box.moc"
