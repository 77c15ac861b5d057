// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "planner_table_model.h"
#include "veltrix/planner_session.h"

#include <QMainWindow>
#include <QPointer>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;
class QVBoxLayout;

namespace veltrix::ui {

// The Network Planner: a network of either family split equally or by a
// variable-length plan, a range as CIDR blocks, a list summarised or checked
// for overlaps, in one table. The form is read into a PlannerInput and the
// PlannerSession computes, copies, exports, saves and opens; the window only
// shows what it did. Not modal; Escape closes it.
class PlannerWindow final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlannerWindow)

public:
    explicit PlannerWindow(DialogServices &dialogs, QWidget *parent = nullptr);

    // The plan as the form holds it now.
    PlannerInput input() const;
    // Fills the form with a plan (as a plan file or a script gives it).
    void showInput(const PlannerInput &input);
    const PlannerSession &session() const { return m_session; }
    const PlannerTableModel &model() const { return m_model; }

    // The actions of the window's buttons, with a file already chosen where they need one.
    bool calculate();
    // Pasted lines of requests, added to the request table.
    void pasteRequests(const QString &text);
    void jumpTo(const QString &rowText);
    // Selects rows first to last of the table (from 0), as a user would with the keyboard.
    void selectRows(Uint128 first, Uint128 last);
    void copyRows();
    void exportTo(const QString &path);
    void savePlanTo(const QString &path);
    void openPlanFrom(const QString &path);

    // The controls a script or a test drives.
    QLineEdit *networkField() const { return m_network; }
    QTabWidget *modeTabs() const { return m_modes; }
    QComboBox *splitByBox() const { return m_splitBy; }
    QLineEdit *amountField() const { return m_amount; }
    QTableWidget *requestTable() const { return m_requests; }
    QCheckBox *pointToPointBox() const { return m_pointToPoint; }
    QLineEdit *rangeFirstField() const { return m_rangeFirst; }
    QLineEdit *rangeLastField() const { return m_rangeLast; }
    QPlainTextEdit *listField(PlannerMode mode) const;
    QPushButton *calculateButton() const { return m_calculate; }
    QLineEdit *jumpField() const { return m_jump; }
    QTableView *tableView() const { return m_view; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildForm();
    void buildNetworkRow(QWidget *central, QVBoxLayout *layout);
    void buildSplitTab();
    void buildVlsmTab();
    void buildRangeTab();
    void buildListTabs();
    void buildCalculateRow(QWidget *central, QVBoxLayout *layout);
    void buildJumpRow(QWidget *central, QVBoxLayout *layout);
    void nameJumpField(bool subnets);
    void fitColumnsToLastRow();
    void buildTableView(QWidget *central, QVBoxLayout *layout);
    void buildButtons(QWidget *central, QVBoxLayout *layout);
    void buildActions();
    void showTable();
    void showCurrentRow();
    void followSelection();
    void slideAtEdge(int value);
    void announce(const QString &text);
    void addRequestRow(const QString &name, const QString &amount);
    std::optional<std::pair<Uint128, Uint128>> selectedRows() const;

    DialogServices &m_dialogs;
    PlannerSession m_session;
    PlannerTableModel m_model;
    QLineEdit *m_network = nullptr;
    QTabWidget *m_modes = nullptr;
    QComboBox *m_splitBy = nullptr;
    QLineEdit *m_amount = nullptr;
    QTableWidget *m_requests = nullptr;
    QCheckBox *m_pointToPoint = nullptr;
    QLineEdit *m_rangeFirst = nullptr;
    QLineEdit *m_rangeLast = nullptr;
    QPlainTextEdit *m_summaryList = nullptr;
    QPlainTextEdit *m_overlapList = nullptr;
    QPushButton *m_calculate = nullptr;
    QLabel *m_note = nullptr;
    QLabel *m_jumpLabel = nullptr;
    QLineEdit *m_jump = nullptr;
    QLabel *m_rows = nullptr;
    QTableView *m_view = nullptr;
    QPointer<QWidget> m_described; // the control whose description last carried an announcement
    QString m_describedBefore;
    bool m_sliding = false;
};

} // namespace veltrix::ui
