// Veltrix — classful IPv4 subnet calculator.
#include "window_host.h"

#include "about_window.h"
#include "main_window.h"
#include "program.h"
#include "qt_texts.h"
#include "web_window_factory.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUrl>

#include <cstdlib>
#include <unistd.h>

namespace veltrix::scenario {

namespace {

class WindowHost final : public ScenarioHost {
public:
    explicit WindowHost(ui::Program &program) : m_program(program) {}

    bool menu(const std::string &name) override
    {
        auto *action = m_program.mainWindow().findChild<QAction *>(QString::fromStdString(name));
        if (!action)
            return false;
        if (action->isEnabled())
            action->trigger();
        settle();
        return true;
    }

    bool click(const std::string &name) override
    {
        QAbstractButton *button = nullptr;
        if (name == "Form3.Command1") {
            if (auto *about = m_program.aboutWindow(); about && about->isVisible())
                button = about->okButton();
            else
                return true; // nothing there to click
        } else if (name.starts_with("Option") || name.starts_with("Command")) {
            button = m_program.mainWindow().findChild<QAbstractButton *>(QString::fromStdString(name));
        }
        if (!button)
            return false;
        button->click(); // a disabled button ignores it, as it ignores a user
        settle();
        return true;
    }

    std::string stateLine() override
    {
        auto &main = m_program.mainWindow();
        WindowsState windows;
        windows.mainVisible = main.isVisible();
        windows.mainCaption = main.windowTitle().toStdString();
        auto *about = m_program.aboutWindow();
        windows.aboutState = !about ? "absent" : about->isVisible() ? "shown" : "hidden";
        auto *web = m_program.webWindow();
        windows.webState = web ? "shown" : "absent";
        if (web) {
            windows.webCaption = web->windowTitle().toStdString();
            windows.webUrl = m_program.webWindowFactory()->requestedUrl(web).toString().toStdString();
        }
        return stateJson(main, main.calculator().state(), windowsJson(windows));
    }

    bool windowCommand(const Command &command) override
    {
        const QString name = QString::fromStdString(command.argument);
        if (command.verb == "key") {
            const QKeySequence sequence = QKeySequence::fromString(name);
            if (sequence.isEmpty())
                return false;
            QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &m_program.mainWindow();
            const auto combination = sequence[0];
            QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
        } else if (command.verb == "focus") {
            QWidget *widget = m_program.mainWindow().findChild<QWidget *>(name);
            if (!widget)
                return false;
            widget->setFocus(Qt::OtherFocusReason);
        } else if (command.verb == "select") {
            if (auto *line = m_program.mainWindow().findChild<QLineEdit *>(name))
                line->selectAll();
            else if (auto *list = m_program.mainWindow().findChild<QPlainTextEdit *>(name))
                list->selectAll();
            else
                return false;
        } else if (command.verb == "close") {
            QWidget *window = name == QLatin1String("mainScrn") ? &m_program.mainWindow()
                              : name == QLatin1String("Form3") ? m_program.aboutWindow()
                              : name == QLatin1String("Form1") ? m_program.webWindow()
                                                                : nullptr;
            if (!window && name != QLatin1String("Form3") && name != QLatin1String("Form1"))
                return false;
            if (window)
                window->close();
        } else {
            return false;
        }
        settle();
        return true;
    }

private:
    // Lets the windows finish what a command started: closes, deferred deletes
    // and the checks they schedule, as the event loop would between two user actions.
    static void settle()
    {
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    ui::Program &m_program;
};

} // namespace

int runWindowScenario(int argc, char **argv, ScenarioDialogs &dialogs, ScenarioIo &io)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (geteuid() == 0)
        setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    (void)argc;

    ui::Program program(dialogs, ui::makerAddress());
    program.showMainWindow();
    program.mainWindow().activateWindow();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&program.mainWindow(), 2000);
    WindowHost host(program);
    return runScenario(host, io);
}

} // namespace veltrix::scenario
