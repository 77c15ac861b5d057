// Veltrix — classful IPv4 subnet calculator.
//
// How the window works: mainScrn is the calculator's display. It implements
// DisplayFields over its widgets and forwards each user event to exactly one
// operation of the Calculator it owns; the About window, the web window and
// the ways out belong to Program, which it asks through signals.
#pragma once

#include "veltrix/calculator.h"
#include "veltrix/display_fields.h"

#include <QMainWindow>

#include <array>

class QAction;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace veltrix::ui {

class MainScrn final : public QMainWindow, public DisplayFields {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainScrn)

public:
    MainScrn(DialogServices &dialogs, QWidget *parent = nullptr);
    ~MainScrn() override;

    Calculator &calculator() { return m_calculator; }
    const Calculator &calculator() const { return m_calculator; }

    std::string text(TextField field) const override;
    void setText(TextField field, std::string_view text) override;
    int comboIndex() const override;
    void setComboIndex(int index) override;
    bool comboVisible() const override;
    void hideCombo() override;
    bool optionSelected(ClassOption option) const override;
    void setOptionSelected(ClassOption option, bool selected) override;
    bool optionEnabled(ClassOption option) const override;
    void setOptionEnabled(ClassOption option, bool enabled) override;
    bool buttonEnabled(PagingButton button) const override;
    void setButtonEnabled(PagingButton button, bool enabled) override;

signals:
    void exitRequested();
    void aboutRequested();
    void visitRequested();
    void closedByUser();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void wireEvents();
    void setTabOrder();
    QPushButton *paging(PagingButton button) const;
    QRadioButton *option(ClassOption option) const;

    Calculator m_calculator;
    std::array<QLineEdit *, kTextFieldCount> m_lines{}; // Text6 has no line edit
    QPlainTextEdit *m_list = nullptr;                    // Text6
    QComboBox *m_combo = nullptr;
    std::array<QRadioButton *, 3> m_options{};
    QButtonGroup *m_optionGroup = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_prev = nullptr;
    QPushButton *m_exit = nullptr;
    QList<QKeySequence> m_commandKeys;
};

} // namespace veltrix::ui
