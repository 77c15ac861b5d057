// Veltrix — classful IPv4 subnet calculator.
#pragma once

#include <QtPlugin>

class QString;
class QUrl;
class QWidget;

namespace veltrix::ui {

// What the web-window module offers. It is the only part of Veltrix that
// links the web engine, so it is loaded on the first Visit command.
class WebWindowFactory {
public:
    virtual ~WebWindowFactory() = default;

    // Form1: a new web window, maximised and still hidden, with its browser at
    // a fixed place and size. It deletes itself when the user closes it.
    virtual QWidget *createWebWindow() = 0;
    // Loads an address; a bare host name is taken as a browser's address bar takes it.
    virtual void navigate(QWidget *webWindow, const QString &address) = 0;
    virtual QUrl requestedUrl(QWidget *webWindow) const = 0;
    virtual QString pageTitle(QWidget *webWindow) const = 0;
};

} // namespace veltrix::ui

#define VELTRIX_WEB_WINDOW_FACTORY_IID "org.example.veltrix.WebWindowFactory/1.0"
Q_DECLARE_INTERFACE(veltrix::ui::WebWindowFactory, VELTRIX_WEB_WINDOW_FACTORY_IID)
