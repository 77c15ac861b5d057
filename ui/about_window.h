// Veltrix — classful IPv4 subnet calculator.
#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

namespace veltrix::ui {

// Form3: the About window. Not modal; OK hides it, the close box destroys it.
class AboutWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutWindow)

public:
    explicit AboutWindow(QWidget *parent = nullptr);
    QPushButton *okButton() const { return m_ok; }

signals:
    void closedByUser();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void fitContents(QWidget *about, QWidget *description, const std::array<QLabel *, 3> &captions,
                     const std::array<QLabel *, 3> &values, QLabel *text);

    QPushButton *m_ok = nullptr;
};

} // namespace veltrix::ui
