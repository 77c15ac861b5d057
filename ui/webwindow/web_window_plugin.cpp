// Veltrix — classful IPv4 subnet calculator.
//
// Form1, the web window, in a module of its own: the web engine is loaded
// only when the user first asks for the maker's web site.
#include "twips.h"
#include "web_window_factory.h"

#include <QCloseEvent>
#include <QObject>
#include <QUrl>
#include <QWebEngineView>
#include <QWidget>

namespace veltrix::ui {

namespace {

class WebWindow final : public QWidget {
public:
    WebWindow() : QWidget(nullptr, Qt::Window)
    {
        setObjectName(QStringLiteral("Form1"));
        setAttribute(Qt::WA_DeleteOnClose);
        resize(twips(0, 0, 4680, 3195).size());
        m_browser = new QWebEngineView(this);
        m_browser->setObjectName(QStringLiteral("WebBrowser1"));
        // The browser keeps its place and size whatever the size of the window.
        m_browser->setGeometry(twips(60, 60, 11775, 8490));
        setWindowState(Qt::WindowMaximized);
    }

    void navigate(const QString &address)
    {
        // A bare host name gets the default web scheme, as a browser's address bar gives it.
        QUrl url = QUrl::fromUserInput(address);
        if (!address.contains(QStringLiteral("://")))
            url.setScheme(QStringLiteral("https"));
        m_requested = url;
        m_browser->load(url);
    }

    QUrl requested() const { return m_requested; }
    QString title() const { return m_browser->title(); }

private:
    QWebEngineView *m_browser = nullptr;
    QUrl m_requested;
};

} // namespace

class WebWindowPlugin final : public QObject, public WebWindowFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VELTRIX_WEB_WINDOW_FACTORY_IID)
    Q_INTERFACES(veltrix::ui::WebWindowFactory)

public:
    QWidget *createWebWindow() override { return new WebWindow; }
    void navigate(QWidget *webWindow, const QString &address) override
    {
        static_cast<WebWindow *>(webWindow)->navigate(address);
    }
    QUrl requestedUrl(QWidget *webWindow) const override { return static_cast<WebWindow *>(webWindow)->requested(); }
    QString pageTitle(QWidget *webWindow) const override { return static_cast<WebWindow *>(webWindow)->title(); }
};

} // namespace veltrix::ui

#include "web_window_plugin.moc"
