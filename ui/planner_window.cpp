// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "planner_window.h"

#include "qt_dialogs.h"
#include "qt_texts.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace veltrix::ui {

namespace {

QString planFilter()
{
    return PlannerWindow::tr("Network plans (*.json)");
}

// A line the planner reads a list from: its caption, its name for a screen reader.
QPlainTextEdit *listEditor(QWidget *parent, const QString &objectName, const QString &name, const QString &hint)
{
    auto *list = new QPlainTextEdit(parent);
    list->setObjectName(objectName);
    list->setAccessibleName(name);
    list->setAccessibleDescription(hint);
    list->setPlaceholderText(hint);
    list->setTabChangesFocus(true);
    return list;
}

} // namespace

PlannerWindow::PlannerWindow(DialogServices &dialogs, QWidget *parent)
    : QMainWindow(parent, Qt::Window), m_dialogs(dialogs), m_session(dialogs)
{
    setObjectName(QStringLiteral("plannerWindow"));
    setWindowTitle(tr("Network Planner"));
    setAccessibleName(windowTitle());
    buildForm();
    buildActions();
    showTable();

    // Room for the table, and never larger than the screen.
    QSize size = sizeHint().expandedTo(QSize(fontMetrics().averageCharWidth() * 110, fontMetrics().height() * 36));
    if (const QScreen *screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
}

// The form from top to bottom, in the order of the Tab key: the network, the
// kinds of plan, Calculate with its note, the jump, the table and the buttons.
void PlannerWindow::buildForm()
{
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    buildNetworkRow(central, layout);
    m_modes = new QTabWidget(central);
    m_modes->setObjectName(QStringLiteral("plannerModes"));
    m_modes->setAccessibleName(tr("Kind of plan"));

    buildSplitTab();
    buildVlsmTab();
    buildRangeTab();
    buildListTabs();
    // The form and the results share the height: the results take all the
    // form does not need, and the user may move the line between them.
    auto *split = new QSplitter(Qt::Vertical, central);
    split->setObjectName(QStringLiteral("plannerSplitter"));
    split->setChildrenCollapsible(false);
    split->addWidget(m_modes);
    auto *results = new QWidget(split);
    auto *resultsLayout = new QVBoxLayout(results);
    resultsLayout->setContentsMargins(0, 0, 0, 0);
    split->addWidget(results);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);
    // One list for both: a list pasted to summarise is checked for overlaps with a click.
    for (auto [from, to] : {std::pair{m_summaryList, m_overlapList}, std::pair{m_overlapList, m_summaryList}})
        connect(from, &QPlainTextEdit::textChanged, to, [from, to] {
            if (to->toPlainText() != from->toPlainText())
                to->setPlainText(from->toPlainText());
        });
    // The network belongs to the split and the plan only.
    connect(m_modes, &QTabWidget::currentChanged, this,
        [this](int mode) { m_network->setEnabled(mode <= static_cast<int>(PlannerMode::Vlsm)); });

    buildCalculateRow(results, resultsLayout);
    buildJumpRow(results, resultsLayout);
    buildTableView(results, resultsLayout);
    split->setSizes({m_modes->minimumSizeHint().height(), QWIDGETSIZE_MAX});
    buildButtons(central, layout);
    // On a small screen or with a large font the form may not fit: it scrolls, every control in reach.
    auto *scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("plannerScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setFocusPolicy(Qt::NoFocus); // the controls take the focus, and the view follows it
    scroller->setWidget(central);
    setCentralWidget(scroller);
    statusBar()->setObjectName(QStringLiteral("plannerStatus"));
    statusBar()->setAccessibleName(tr("Status"));
}

void PlannerWindow::buildNetworkRow(QWidget *central, QVBoxLayout *layout)
{
    auto *networkRow = new QHBoxLayout;
    auto *networkLabel = new QLabel(tr("&Network:"), central);
    m_network = new QLineEdit(central);
    m_network->setObjectName(QStringLiteral("plannerNetwork"));
    m_network->setAccessibleName(tr("Network"));
    m_network->setToolTip(tr("An IPv4 or IPv6 network: 10.0.0.0/8, 172.16.0.0/255.240.0.0 or 2001:db8::/32."));
    m_network->setAccessibleDescription(m_network->toolTip());
    m_network->setPlaceholderText(QStringLiteral("192.168.10.0/24"));
    networkLabel->setBuddy(m_network);
    networkRow->addWidget(networkLabel);
    networkRow->addWidget(m_network, 1);
    layout->addLayout(networkRow);
}

// Equal split.
void PlannerWindow::buildSplitTab()
{
    auto *split = new QWidget(m_modes);
    auto *splitForm = new QFormLayout(split);
    m_splitBy = new QComboBox(split);
    m_splitBy->setObjectName(QStringLiteral("plannerSplitBy"));
    m_splitBy->addItems({tr("Number of subnets"), tr("Hosts per subnet"), tr("New prefix length")});
    m_splitBy->setCurrentIndex(2);
    m_splitBy->setAccessibleName(tr("Split by"));
    m_amount = new QLineEdit(split);
    m_amount->setObjectName(QStringLiteral("plannerAmount"));
    m_amount->setAccessibleName(tr("Number"));
    m_amount->setToolTip(tr("The number of subnets, the hosts each needs, or the new prefix length (30 or /30)."));
    m_amount->setAccessibleDescription(m_amount->toolTip());
    splitForm->addRow(tr("Split &by:"), m_splitBy);
    splitForm->addRow(tr("N&umber:"), m_amount);
    m_modes->addTab(split, tr("&Equal Split"));
}

// Variable-length plan: the request table and its buttons.
void PlannerWindow::buildVlsmTab()
{
    auto *vlsm = new QWidget(m_modes);
    auto *vlsmLayout = new QGridLayout(vlsm);
    m_requests = new QTableWidget(0, 2, vlsm);
    m_requests->setObjectName(QStringLiteral("plannerRequests"));
    m_requests->setHorizontalHeaderLabels({tr("Name"), tr("Hosts")});
    m_requests->horizontalHeader()->setStretchLastSection(true);
    m_requests->setTabKeyNavigation(false);
    m_requests->setAccessibleName(tr("Requests"));
    m_requests->setAccessibleDescription(
        tr("One request a row: a name and its hosts (IPv6: a prefix such as /56, or a number of /64 networks)."));
    auto *add = new QPushButton(tr("&Add Request"), vlsm);
    add->setObjectName(QStringLiteral("plannerAddRequest"));
    auto *remove = new QPushButton(tr("Re&move Request"), vlsm);
    remove->setObjectName(QStringLiteral("plannerRemoveRequest"));
    auto *paste = new QPushButton(tr("Paste L&ines"), vlsm);
    paste->setObjectName(QStringLiteral("plannerPasteRequests"));
    paste->setToolTip(tr("Adds the clipboard's lines as requests: \"name hosts\", \"name,hosts\" or \"name=hosts\"."));
    paste->setAccessibleDescription(paste->toolTip());
    m_pointToPoint = new QCheckBox(tr("Give requests of 2 hosts a /&31 (point-to-point links, RFC 3021)"), vlsm);
    m_pointToPoint->setObjectName(QStringLiteral("plannerP2p31"));
    vlsmLayout->addWidget(m_requests, 0, 0, 4, 1);
    vlsmLayout->addWidget(add, 0, 1);
    vlsmLayout->addWidget(remove, 1, 1);
    vlsmLayout->addWidget(paste, 2, 1);
    vlsmLayout->addWidget(m_pointToPoint, 4, 0, 1, 2);
    vlsmLayout->setRowStretch(3, 1);
    connect(add, &QPushButton::clicked, this, [this] {
        addRequestRow({}, {});
        m_requests->setFocus(Qt::OtherFocusReason);
        m_requests->setCurrentCell(m_requests->rowCount() - 1, 0);
        m_requests->editItem(m_requests->item(m_requests->rowCount() - 1, 0));
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        if (m_requests->currentRow() >= 0)
            m_requests->removeRow(m_requests->currentRow());
    });
    connect(paste, &QPushButton::clicked, this, [this] { pasteRequests(QGuiApplication::clipboard()->text()); });
    m_modes->addTab(vlsm, tr("&VLSM"));
}

// A range as CIDR blocks.
void PlannerWindow::buildRangeTab()
{
    auto *range = new QWidget(m_modes);
    auto *rangeForm = new QFormLayout(range);
    m_rangeFirst = new QLineEdit(range);
    m_rangeFirst->setObjectName(QStringLiteral("plannerRangeFirst"));
    m_rangeFirst->setAccessibleName(tr("First address"));
    m_rangeLast = new QLineEdit(range);
    m_rangeLast->setObjectName(QStringLiteral("plannerRangeLast"));
    m_rangeLast->setAccessibleName(tr("Last address"));
    rangeForm->addRow(tr("&First address:"), m_rangeFirst);
    rangeForm->addRow(tr("Las&t address:"), m_rangeLast);
    m_modes->addTab(range, tr("&Range to CIDR"));
}

// The lists to summarise and to check for overlaps.
void PlannerWindow::buildListTabs()
{
    const QString listHint = tr("One network or address a line, IPv4 or IPv6; # starts a comment.");
    auto *summary = new QWidget(m_modes);
    auto *summaryLayout = new QVBoxLayout(summary);
    m_summaryList = listEditor(summary, QStringLiteral("plannerSummaryList"), tr("Networks to summarise"), listHint);
    summaryLayout->addWidget(m_summaryList);
    m_modes->addTab(summary, tr("&Summarise"));

    auto *overlaps = new QWidget(m_modes);
    auto *overlapsLayout = new QVBoxLayout(overlaps);
    m_overlapList = listEditor(overlaps, QStringLiteral("plannerOverlapList"), tr("Networks to check"), listHint);
    overlapsLayout->addWidget(m_overlapList);
    m_modes->addTab(overlaps, tr("Over&laps"));
}

void PlannerWindow::buildCalculateRow(QWidget *central, QVBoxLayout *layout)
{
    auto *calculateRow = new QHBoxLayout;
    m_calculate = new QPushButton(tr("&Calculate"), central);
    m_calculate->setObjectName(QStringLiteral("plannerCalculate"));
    m_calculate->setToolTip(tr("Computes the table (Enter in a field)."));
    m_note = new QLabel(central);
    m_note->setObjectName(QStringLiteral("plannerNote"));
    m_note->setWordWrap(true);
    m_note->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    calculateRow->addWidget(m_calculate);
    calculateRow->addWidget(m_note, 1);
    layout->addLayout(calculateRow);
    connect(m_calculate, &QPushButton::clicked, this, &PlannerWindow::calculate);
    for (QLineEdit *field : {m_network, m_amount, m_rangeFirst, m_rangeLast})
        connect(field, &QLineEdit::returnPressed, m_calculate, &QPushButton::click);
}

void PlannerWindow::buildJumpRow(QWidget *central, QVBoxLayout *layout)
{
    auto *jumpRow = new QHBoxLayout;
    m_jumpLabel = new QLabel(central);
    m_jump = new QLineEdit(central);
    m_jump->setObjectName(QStringLiteral("plannerJump"));
    m_jumpLabel->setBuddy(m_jump);
    nameJumpField(false);
    m_rows = new QLabel(central);
    m_rows->setObjectName(QStringLiteral("plannerRows"));
    jumpRow->addWidget(m_jumpLabel);
    jumpRow->addWidget(m_jump);
    jumpRow->addWidget(m_rows, 1);
    layout->addLayout(jumpRow);
    connect(m_jump, &QLineEdit::returnPressed, this, [this] { jumpTo(m_jump->text()); });
}

// A split goes to a subnet by its number, as its first column shows it;
// other tables go to a row by its place.
void PlannerWindow::nameJumpField(bool subnets)
{
    m_jumpLabel->setText(subnets ? tr("&Go to subnet:") : tr("&Go to row:"));
    m_jump->setAccessibleName(subnets ? tr("Go to subnet") : tr("Go to row"));
    m_jump->setToolTip(subnets ? tr("A subnet number, from 0 (Ctrl+G); Enter goes there.")
                               : tr("A row number, from 1 (Ctrl+G); Enter goes there."));
    m_jump->setAccessibleDescription(m_jump->toolTip());
}

// The table of rows, computed as they are shown.
void PlannerWindow::buildTableView(QWidget *central, QVBoxLayout *layout)
{
    m_view = new QTableView(central);
    m_view->setObjectName(QStringLiteral("plannerTable"));
    m_view->setModel(&m_model);
    m_view->setAccessibleName(tr("Planner results"));
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setTabKeyNavigation(false);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->setVisible(false);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_view->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_view, 1);
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, &PlannerWindow::slideAtEdge);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { followSelection(); });
}

// Copy, Export, Save Plan, Open Plan and Close, with their file dialogs.
void PlannerWindow::buildButtons(QWidget *central, QVBoxLayout *layout)
{
    auto *buttons = new QHBoxLayout;
    const auto button = [&](const QString &caption, const char *name, const QString &tip) {
        auto *each = new QPushButton(caption, central);
        each->setObjectName(QLatin1String(name));
        each->setToolTip(tip);
        buttons->addWidget(each);
        return each;
    };
    QPushButton *copy
        = button(tr("Cop&y"), "plannerCopy", tr("Copies the selected rows as tab-separated text (Ctrl+C)."));
    QPushButton *exportButton = button(tr("E&xport…"), "plannerExport", tr("Saves the table as CSV or JSON (Ctrl+E)."));
    QPushButton *save = button(tr("Save &Plan…"), "plannerSave", tr("Saves the plan to open again later (Ctrl+S)."));
    QPushButton *open = button(tr("&Open Plan…"), "plannerOpen", tr("Opens a saved plan (Ctrl+O)."));
    buttons->addStretch(1);
    QPushButton *close = button(tr("Close"), "plannerClose", tr("Closes the planner (Esc)."));
    layout->addLayout(buttons);
    connect(copy, &QPushButton::clicked, this, &PlannerWindow::copyRows);
    connect(exportButton, &QPushButton::clicked, this, [this] {
        const QString csv = tr("CSV files (*.csv)");
        const QString json = tr("JSON Lines files (*.json)");
        QString chosen = csv;
        QString path = QFileDialog::getSaveFileName(this, tr("Export Table"),
            QDir::home().filePath(QStringLiteral("plan.csv")), csv + QStringLiteral(";;") + json, &chosen);
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += chosen == json ? QStringLiteral(".json") : QStringLiteral(".csv");
        if (!path.isEmpty())
            exportTo(path);
    });
    connect(save, &QPushButton::clicked, this, [this] {
        QString path = QFileDialog::getSaveFileName(
            this, tr("Save Plan"), QDir::home().filePath(QStringLiteral("plan.json")), planFilter());
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".json");
        if (!path.isEmpty())
            savePlanTo(path);
    });
    connect(open, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, tr("Open Plan"), QDir::homePath(), planFilter());
        if (!path.isEmpty())
            openPlanFrom(path);
    });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton *each : {m_calculate, copy, exportButton, save, open, close})
        each->setAccessibleDescription(each->toolTip());
}

void PlannerWindow::buildActions()
{
    const auto shortcut = [this](QKeySequence keys, auto slot) {
        auto *action = new QAction(this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_E),
        [this] { findChild<QPushButton *>(QStringLiteral("plannerExport"))->click(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_S),
        [this] { findChild<QPushButton *>(QStringLiteral("plannerSave"))->click(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_O),
        [this] { findChild<QPushButton *>(QStringLiteral("plannerOpen"))->click(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_G), [this] {
        m_jump->setFocus(Qt::ShortcutFocusReason);
        m_jump->selectAll();
    });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_W), [this] { close(); });
    // Copy belongs to the results; in a text field Ctrl+C copies its text.
    auto *copy = new QAction(m_view);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &PlannerWindow::copyRows);
    m_view->addAction(copy);
    auto *paste = new QAction(m_requests);
    paste->setShortcut(QKeySequence::Paste);
    paste->setShortcutContext(Qt::WidgetShortcut);
    connect(paste, &QAction::triggered, this, [this] { pasteRequests(QGuiApplication::clipboard()->text()); });
    m_requests->addAction(paste);
    for (QWidget *field : findChildren<QLineEdit *>())
        field->installEventFilter(this);
    for (QWidget *field : findChildren<QPlainTextEdit *>())
        field->installEventFilter(this);
}

// A text field takes Ctrl+E for the end of its line on some desktops; in the
// planner it is Export, as the button and its tip say, wherever the cursor is.
bool PlannerWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride
        && static_cast<QKeyEvent *>(event)->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_E))
        return true; // left unaccepted, so the shortcut runs
    return QMainWindow::eventFilter(watched, event);
}

void PlannerWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape that no control used closes the window, as a dialog's does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

QPlainTextEdit *PlannerWindow::listField(PlannerMode mode) const
{
    return mode == PlannerMode::Overlaps ? m_overlapList : m_summaryList;
}

PlannerInput PlannerWindow::input() const
{
    PlannerInput input;
    input.mode = kPlannerModes[static_cast<std::size_t>(m_modes->currentIndex())];
    input.network = m_network->text().toStdString();
    static constexpr SplitBy kSplitBy[] = {SplitBy::Subnets, SplitBy::Hosts, SplitBy::Prefix};
    input.splitBy = kSplitBy[m_splitBy->currentIndex()];
    input.amount = m_amount->text().toStdString();
    for (int row = 0; row < m_requests->rowCount(); ++row) {
        const auto text = [&](int column) {
            const QTableWidgetItem *item = m_requests->item(row, column);
            return item ? item->text().trimmed().toStdString() : std::string{};
        };
        VlsmRequest request{text(0), text(1)};
        if (!request.name.empty() || !request.amount.empty())
            input.requests.push_back(std::move(request));
    }
    input.pointToPoint31 = m_pointToPoint->isChecked();
    input.rangeFirst = m_rangeFirst->text().toStdString();
    input.rangeLast = m_rangeLast->text().toStdString();
    input.list = listField(input.mode)->toPlainText().toStdString();
    return input;
}

void PlannerWindow::showInput(const PlannerInput &input)
{
    m_modes->setCurrentIndex(static_cast<int>(input.mode));
    m_network->setText(qtText(input.network));
    m_splitBy->setCurrentIndex(static_cast<int>(input.splitBy));
    m_amount->setText(qtText(input.amount));
    m_requests->setRowCount(0);
    for (const auto &request : input.requests)
        addRequestRow(qtText(request.name), qtText(request.amount));
    m_pointToPoint->setChecked(input.pointToPoint31);
    m_rangeFirst->setText(qtText(input.rangeFirst));
    m_rangeLast->setText(qtText(input.rangeLast));
    m_summaryList->setPlainText(qtText(input.list));
    m_overlapList->setPlainText(qtText(input.list));
}

void PlannerWindow::addRequestRow(const QString &name, const QString &amount)
{
    const int row = m_requests->rowCount();
    m_requests->insertRow(row);
    m_requests->setItem(row, 0, new QTableWidgetItem(name));
    m_requests->setItem(row, 1, new QTableWidgetItem(amount));
}

void PlannerWindow::pasteRequests(const QString &text)
{
    const DialogOwner owner(m_dialogs, this);
    const auto requests = m_session.readRequests(text.toStdString());
    if (!requests)
        return;
    if (requests->empty()) {
        announce(tr("There are no request lines to paste: copy lines such as lan=100, one a line."));
        return;
    }
    for (const auto &request : *requests)
        addRequestRow(qtText(request.name), qtText(request.amount));
    announce(requests->size() == 1 ? tr("1 request pasted.")
                                   : tr("%1 requests pasted.").arg(QLocale().toString(qulonglong{requests->size()})));
}

bool PlannerWindow::calculate()
{
    const DialogOwner owner(m_dialogs, this);
    if (!m_session.calculate(input()))
        return false;
    showTable();
    announce(qtText(m_session.status()));
    return true;
}

void PlannerWindow::showTable()
{
    m_model.setTable(m_session.table());
    nameJumpField(m_session.table() && m_session.table()->rowsAreSubnets());
    m_jump->clear(); // a number typed for the table before means nothing in this one
    m_note->setText(qtText(m_session.note()));
    m_note->setAccessibleName(m_note->text());
    // Out of the Tab order while there is nothing to read.
    m_note->setFocusPolicy(m_note->text().isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    m_view->resizeColumnsToContents();
    fitColumnsToLastRow();
    showCurrentRow();
}

// Only the first rows are measured when a table is shown; its last row has
// the largest numbers, so the columns are made wide enough for it too, and a
// jump to the end shows whole numbers, not "4294…".
void PlannerWindow::fitColumnsToLastRow()
{
    const auto &table = m_session.table();
    if (!table || !table->lastRow())
        return;
    const auto cells = table->cells(*table->lastRow());
    const QFontMetrics metrics(m_view->font());
    // Other rows have other digits, some wider: every digit is measured as the widest one.
    int widestDigit = 0;
    for (const QChar digit : QStringLiteral("0123456789abcdef"))
        widestDigit = std::max(widestDigit, metrics.horizontalAdvance(digit));
    const int padding = metrics.horizontalAdvance(QStringLiteral("  ")) + 2 * m_view->frameWidth();
    for (int column = 0; column < static_cast<int>(cells.size()) && column < m_model.columnCount(); ++column) {
        int width = padding;
        for (const QChar c : qtText(cells[column]))
            width += c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ? widestDigit
                                                                                     : metrics.horizontalAdvance(c);
        m_view->setColumnWidth(column, std::max(m_view->columnWidth(column), width));
    }
}

// The session's current row, in the window of rows, selected and in sight.
void PlannerWindow::showCurrentRow()
{
    const auto row = m_session.currentRow();
    const PlannerTable *table = m_model.table();
    if (!table || !row) {
        m_rows->setText(table ? tr("No rows.") : QString());
        return;
    }
    m_sliding = true;
    const int modelRow = m_model.showRow(*row);
    const QModelIndex index = m_model.index(modelRow, 0);
    m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_view->scrollTo(index, QAbstractItemView::PositionAtCenter);
    m_sliding = false;
    // Where the whole window scrolls (a small screen, a large font), the row shown is brought into sight too.
    if (auto *scroller = qobject_cast<QScrollArea *>(centralWidget()))
        scroller->ensureVisible(0, m_view->mapTo(scroller->widget(), m_view->visualRect(index).center()).y());
    m_rows->setText(qtText(m_session.rowStatus(*row)));
    m_view->setAccessibleDescription(m_rows->text());
}

void PlannerWindow::followSelection()
{
    if (m_sliding)
        return;
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid() || !m_model.table())
        return;
    m_session.setCurrentRow(m_model.rowNumber(current.row()));
    m_rows->setText(qtText(m_session.rowStatus(m_model.rowNumber(current.row()))));
}

// At either end of the window of rows, the window moves on and the view
// stays on the same rows of the table: scrolling goes on smoothly.
void PlannerWindow::slideAtEdge(int value)
{
    QScrollBar *bar = m_view->verticalScrollBar();
    if (m_sliding || (value != bar->maximum() && value != bar->minimum()) || bar->maximum() == 0)
        return;
    m_sliding = true;
    const QModelIndex current = m_view->currentIndex();
    const int moved = m_model.slide(value == bar->maximum());
    if (moved != 0) {
        bar->setValue(value - moved);
        if (current.isValid() && current.row() - moved >= 0 && current.row() - moved < m_model.rowCount())
            m_view->selectionModel()->setCurrentIndex(m_model.index(current.row() - moved, current.column()),
                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    m_sliding = false;
}

void PlannerWindow::jumpTo(const QString &rowText)
{
    const DialogOwner owner(m_dialogs, this);
    if (!m_session.jumpTo(rowText.trimmed().toStdString()))
        return;
    showCurrentRow();
    m_view->setFocus(Qt::OtherFocusReason);
    announce(qtText(m_session.status()));
}

void PlannerWindow::selectRows(Uint128 first, Uint128 last)
{
    m_session.setCurrentRow(first);
    showCurrentRow();
    const int top = m_model.showRow(first);
    const Uint128 span = last - first;
    const int bottom = span >= static_cast<Uint128>(m_model.rowCount() - top) ? m_model.rowCount() - 1
                                                                              : top + static_cast<int>(span);
    m_view->selectionModel()->select(QItemSelection(m_model.index(top, 0), m_model.index(bottom, 0)),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

std::optional<std::pair<Uint128, Uint128>> PlannerWindow::selectedRows() const
{
    const QModelIndexList rows = m_view->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    int low = rows.front().row();
    int high = low;
    for (const QModelIndex &each : rows) {
        low = std::min(low, each.row());
        high = std::max(high, each.row());
    }
    return std::pair{m_model.rowNumber(low), m_model.rowNumber(high)};
}

void PlannerWindow::copyRows()
{
    const DialogOwner owner(m_dialogs, this);
    const auto rows = selectedRows();
    if (!rows)
        return;
    m_session.copyRows(rows->first, rows->second);
    announce(qtText(m_session.status()));
}

void PlannerWindow::exportTo(const QString &path)
{
    const DialogOwner owner(m_dialogs, this);
    m_session.exportTable(path.toStdString());
    announce(qtText(m_session.status()));
}

void PlannerWindow::savePlanTo(const QString &path)
{
    const DialogOwner owner(m_dialogs, this);
    m_session.savePlan(path.toStdString(), input());
    showTable();
    announce(qtText(m_session.status()));
}

void PlannerWindow::openPlanFrom(const QString &path)
{
    const DialogOwner owner(m_dialogs, this);
    if (!m_session.openPlan(path.toStdString()))
        return;
    showInput(m_session.input());
    showTable();
    announce(qtText(m_session.status()));
}

// The outcome of an action, where a screen reader presents it: the status
// line, and the description of the control that has the focus.
void PlannerWindow::announce(const QString &text)
{
    statusBar()->showMessage(text);
    if (m_described)
        m_described->setAccessibleDescription(m_describedBefore);
    m_described = nullptr;
    QWidget *focused = QApplication::focusWidget();
    if (!focused || focused->window() != this)
        return;
    m_described = focused;
    m_describedBefore = focused->accessibleDescription();
    focused->setAccessibleDescription(text);
}

} // namespace veltrix::ui
