// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "about_window.h"
#include "explanation_window.h"
#include "practice_window.h"
#include "veltrix/calculator.h"
#include "veltrix/dialog_services.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QPluginLoader;

namespace veltrix::ui {

class MainWindow;
class WebWindow;
class WebWindowFactory;

// The windows of one run of Veltrix and the ways out of it: the main window,
// the About window and the web window, each created on first use, and the
// rule that ends the program with the farewell once no window is open.
class Program final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Program)

public:
    // webAddress is what the web window loads: the maker's web address, or a test's page.
    // webWindowModule is the module file with the web window; empty for the one
    // installed beside the program.
    Program(DialogServices &dialogs, QString webAddress, QString webWindowModule = {});
    ~Program() override;

    MainWindow &mainWindow() { return *m_main; }
    AboutWindow *aboutWindow() const { return m_about; }
    WebWindow *webWindow() const;
    ExplanationWindow *explanationWindow() const { return m_explanation; }
    PracticeWindow *practiceWindow() const { return m_practice; }

    // Whether the windows come back where the user left them, from the user's
    // settings; off unless asked for, so that tests and scripts never read them.
    void rememberWindowPlaces(bool remember) { m_rememberPlaces = remember; }

    void showMainWindow();
    void showAboutWindow();
    void showWebWindow();
    void showExplanationWindow();
    void showPracticeWindow();
    void exitProgram();
    // The end-program service: every window closes and no further event runs.
    void end();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void runHostRequest(HostRequest request);
    void checkTerminate();
    void scheduleTerminateCheck();
    bool loadWebWindowModule();
    void placeExplanationWindow();
    void keepPlaceOf(QWidget *window);
    void rememberPlaces();

    DialogServices &m_dialogs;
    QString m_webAddress;
    QString m_webWindowModule;
    std::unique_ptr<MainWindow> m_main;
    QPointer<AboutWindow> m_about;
    QPointer<ExplanationWindow> m_explanation;
    QPointer<PracticeWindow> m_practice;
    QPointer<QWidget> m_web; // the web window, watched for its self-deletion
    Qt::WindowStates m_webStateBeforeMinimised;
    std::unique_ptr<QPluginLoader> m_loader;
    WebWindowFactory *m_factory = nullptr;
    bool m_mainClosed = false;
    bool m_ending = false;
    bool m_rememberPlaces = false;
};

// Creates the windows with the Qt dialogs, shows the main window and runs
// the event loop until the program ends.
int runVeltrix();

} // namespace veltrix::ui
