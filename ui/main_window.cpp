// Veltrix — classful IPv4 subnet calculator.
#include "main_window.h"

#include "qt_dialogs.h"
#include "qt_texts.h"
#include "twips.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

namespace veltrix::ui {

namespace {

// The client area has a fixed size; the constructor then fixes the whole window to the size it
// lays out around it.
constexpr QSize kClientSize{542, 467};
constexpr qreal kSmallPoints = 8.25;
constexpr qreal kLargePoints = 9.75;

// Starts from the system's general font at the given size, then resets weight, italic and
// underline so that a styled theme default does not carry over.
QFont uiFont(qreal points)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

// Fields shown on the menu background, as the window's read-only results are.
void useMenuBackground(QWidget *field)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    field->setPalette(palette);
}

// Keeps a caption whole on themes with wider fonts than the window was drawn
// for: an option button grows to the right, where it has room.
void fitCaption(QWidget *widget)
{
    const int needed = widget->sizeHint().width();
    if (needed > widget->width())
        widget->resize(needed, widget->height());
}

// A field grows until the widest text it shows fits: to the right, or to the
// left where the class options stand on its right.
enum class Grow { Left, Right };
// For example, a field at x 50 to 149 that needs 130 px grows left to start at 149 + 1 - 130 = 20,
// keeping its right edge. An empty widestText needs only the 12 px margin.
void fitField(QLineEdit *field, const QString &widestText, Grow grow)
{
    constexpr int kFrameAndMargins = 12;
    const int needed = field->fontMetrics().horizontalAdvance(widestText) + kFrameAndMargins;
    if (needed <= field->width())
        return;
    QRect place = field->geometry();
    if (grow == Grow::Left)
        place.setLeft(place.right() + 1 - needed);
    else
        place.setWidth(needed);
    field->setGeometry(place);
}

// A label ends just before its field and moves left as far as its text needs.
void placeBeside(QLabel *label, const QWidget *field)
{
    constexpr int kGap = 4;
    const QWidget *window = field->window();
    const int fieldLeft = label->parentWidget()->mapFrom(window, field->mapTo(window, QPoint(0, 0))).x();
    // For example, with the field at 200, the label ends at 196 at most. A size hint of 120 px
    // then puts its left edge at 197 - 120 = 77 or further left.
    const int right = std::min(label->geometry().right(), fieldLeft - kGap);
    const int left = std::min(label->x(), right + 1 - label->sizeHint().width());
    label->setGeometry(left, label->y(), right + 1 - left, label->height());
}

// The two one-pixel rules under the menu bar, drawn behind every control.
class Rules final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Both rules take their horizontal extent from line1 and lie at y 0 and y 1, the first in the
    // Mid colour and the second in Light.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRect line1 = twips(60, 0, 8025 - 60, 15);
        painter.setPen(palette().color(QPalette::Mid)); // Line1: the inactive title bar's role
        painter.drawLine(line1.left(), 0, line1.right(), 0);
        painter.setPen(palette().color(QPalette::Light)); // Line2: one pixel lower
        painter.drawLine(line1.left(), 1, line1.right(), 1);
    }
};

} // namespace

// CustomizeWindowHint turns off the default title-bar buttons, so only those listed appear: there
// is no maximize button.
MainScrn::MainScrn(DialogServices &dialogs, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_calculator(*this, dialogs)
{
    setObjectName(QStringLiteral("mainScrn"));
    setWindowTitle(tr("Veltrix by %1").arg(makerAddress()));
    setFont(uiFont(12));
    // Menus come before wireEvents, which finds their actions by object name and filters the
    // fields built here. The tab order needs every widget to exist.
    buildControls();
    buildMenus();
    wireEvents();
    setTabOrder();

    // Load: the start state, before the window is first shown.
    m_calculator.address().ResetStartState();

    // The window takes its laid-out size and keeps it; the user cannot resize it.
    adjustSize();
    setFixedSize(size());
    // Centres the window on the screen's available area, leaving out the taskbar and docks.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

MainScrn::~MainScrn() = default;

void MainScrn::buildControls()
{
    // As the central widget and parent of the controls, Rules paints first, so the two lines lie
    // behind everything.
    auto *client = new Rules(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(kClientSize);
    setCentralWidget(client);

    const QFont small = uiFont(kSmallPoints);
    const QFont large = uiFont(kLargePoints);
    // The widest texts each field may show; fitField widens a field until its text fits.
    const QString kWidestAddress = QStringLiteral("255.255.255.255");
    const QString kWidestCount = QStringLiteral("4194302");

    const auto frame = [&](const char *name, const QString &caption, QRect place) {
        auto *box = new QGroupBox(caption, client);
        box->setObjectName(QLatin1String(name));
        box->setFont(small);
        box->setGeometry(place);
        return box;
    };
    auto *frame1 = frame("Frame1", tr("IP Address Information"), twips(45, 90, 7995, 1320));
    auto *frame2 = frame("Frame2", tr("Subnet Information"), twips(30, 1470, 8025, 5490));

    const auto label = [&](QWidget *in, const char *name, const QString &caption, QRect place) {
        auto *text = new QLabel(caption, in);
        text->setObjectName(QLatin1String(name));
        text->setFont(small);
        text->setGeometry(place);
        return text;
    };
    // Each field is created with its opening text, named and sized, then stored in m_lines at its
    // TextField's index. With a caption, it takes the caption as its buddy and its accessible
    // name, so "IP Address:" gives "IP Address".
    const auto line = [&](QWidget *in, TextField field, QRect place, bool readOnly, const QFont &font,
                          QLabel *caption, const QString &widestText = {}, Grow grow = Grow::Right) {
        auto *edit = new QLineEdit(QString::fromUtf8(openingText(field).data()), in);
        edit->setObjectName(QString::fromUtf8(fieldName(field).data()));
        edit->setFont(font);
        edit->setGeometry(place);
        edit->setReadOnly(readOnly);
        useMenuBackground(edit);
        fitField(edit, widestText, grow);
        if (caption) {
            placeBeside(caption, edit);
            caption->setBuddy(edit);
            edit->setAccessibleName(caption->text().remove(QLatin1Char(':')));
        }
        m_lines[static_cast<std::size_t>(field)] = edit;
        return edit;
    };

    auto *label1 = label(frame1, "Label1", tr("IP Address:"), twips(1320, 315, 915, 225));
    auto *label2 = label(frame1, "Label2", tr("Binary Address:"), twips(1020, 750, 1275, 240));
        const QString widestBinary = QStringLiteral("00000000.00000000.00000000.00000000");
    // Both address fields sit on the client and not on Frame1. They grow left because the class
    // options stand to their right.
    line(client, TextField::Text1, twips(2430, 360, 3165, 315), true, small, label1, widestBinary, Grow::Left);
    line(client, TextField::Text2, twips(2430, 825, 3165, 315), true, small, label2, widestBinary, Grow::Left);

    // Each button's id in the group is its index in m_options, so ids 0 to 2 follow the order of
    // kClassOptions.
    m_optionGroup = new QButtonGroup(this);
    const std::array<QString, 3> classCaptions{tr("Class A"), tr("Class B"), tr("Class C")};
    const std::array<QRect, 3> optionPlaces{twips(5805, 315, 840, 300), twips(5805, 615, 1140, 300),
                                            twips(5805, 915, 1125, 300)};
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        auto *button = new QRadioButton(classCaptions[i], client);
        button->setObjectName(QString::fromUtf8(optionName(kClassOptions[i]).data()));
        button->setFont(small);
        button->setGeometry(optionPlaces[i]);
        button->setAccessibleName(classCaptions[i]);
        fitCaption(button);
        m_optionGroup->addButton(button, static_cast<int>(i));
        m_options[i] = button;
    }

    auto *label7 = label(frame2, "Label7", tr("Subnet Mask:"), twips(1035, 300, 1215, 375));
    // This label is taller than its field, so its text is pinned to the top to line up with the
    // field's text.
    label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    line(frame2, TextField::Text3, twips(2070, 270, 1380, 285), true, small, label7, kWidestAddress);
    auto *label3 = label(frame2, "Label3", tr("Usable Subnets:"), twips(5235, 300, 1230, 225));
    line(frame2, TextField::Text4, twips(6450, 255, 900, 285), true, small, label3, kWidestCount);
    auto *label6 = label(frame2, "Label6", tr("Bits Borrowed:"), twips(1875, 705, 1080, 240));
    // Two digits, as in "22", are the widest this field is sized for.
    line(frame2, TextField::Text8, twips(3015, 660, 435, 315), false, small, label6, QStringLiteral("22"));
    auto *label4 = label(frame2, "Label4", tr("Usable Hosts per Subnet:"), twips(4590, 720, 1920, 240));
    line(frame2, TextField::Text5, twips(6450, 675, 900, 315), true, small, label4, kWidestCount);
    auto *label8 = label(frame2, "Label8", tr("Network Address:"), twips(750, 1140, 1365, 240));
    line(frame2, TextField::Text9, twips(2085, 1095, 1380, 285), false, small, label8, kWidestAddress);
    auto *label9 = label(frame2, "Label9", tr("Broadcast Address:"), twips(4530, 1155, 1470, 240));
    line(frame2, TextField::Text10, twips(5985, 1110, 1380, 285), false, small, label9, kWidestAddress);

    // The status line has no caption: it is frameless and centred in the larger font, and its
    // accessible name is given directly.
    auto *status = line(frame2, TextField::Text7, twips(2190, 1545, 5595, 270), false, large, nullptr);
    status->setFrame(false);
    status->setAlignment(Qt::AlignCenter);
    status->setAccessibleName(tr("Listing status"));

    m_list = new QPlainTextEdit(frame2);
    m_list->setObjectName(QStringLiteral("Text6"));
    m_list->setFont(large);
    m_list->setGeometry(twips(210, 1815, 7605, 3135));
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_list->setWordWrapMode(QTextOption::WordWrap);
    m_list->setTabChangesFocus(true); // Tab leaves the list, so the keyboard can reach every control
    m_list->setAccessibleName(tr("Usable subnets"));

    m_combo = new QComboBox(client);
    m_combo->setObjectName(QStringLiteral("Combo1"));
    m_combo->setFont(small);
    m_combo->setGeometry(twips(255, 2925, 1455, 315));
    m_combo->setEditable(false);
    for (const auto entry : kPlanningModeEntries)
        m_combo->addItem(tr(entry.data()));
    // This runs before wireEvents connects currentIndexChanged, so setting the starting mode here
    // prompts for no plan.
    m_combo->setCurrentIndex(kNoPlanningMode);
    m_combo->setAccessibleName(tr("Planning mode"));

    // Auto-default is off, so pressing Enter in a field presses none of these buttons.
    const auto button = [&](const char *name, const QString &caption, QRect place) {
        auto *push = new QPushButton(caption, client);
        push->setObjectName(QLatin1String(name));
        push->setFont(small);
        push->setGeometry(place);
        push->setAccessibleName(caption);
        push->setAutoDefault(false);
        return push;
    };
    m_prev = button("Command5", tr("Prev 62"), twips(2580, 6525, 1410, 375));
    m_exit = button("Command1", tr("Exit"), twips(6570, 6510, 1410, 375));
    m_next = button("Command4", tr("Next 62"), twips(4260, 6525, 1410, 375));
    // Paging starts disabled; the calculator enables it through setButtonEnabled.
    m_prev->setEnabled(false);
    m_next->setEnabled(false);

    // The address fields, the class options and the buttons lie over the frames.
    for (QWidget *over : {static_cast<QWidget *>(m_lines[0]), static_cast<QWidget *>(m_lines[1]),
                          static_cast<QWidget *>(m_options[0]), static_cast<QWidget *>(m_options[1]),
                          static_cast<QWidget *>(m_options[2]), static_cast<QWidget *>(m_prev),
                          static_cast<QWidget *>(m_exit), static_cast<QWidget *>(m_next),
                          static_cast<QWidget *>(m_combo)})
        over->raise();
}

// Each menu takes the commands whose menu name matches its own, in table order. Every action
// belongs to the window.
void MainScrn::buildMenus()
{
    struct Command {
        const char *menu;
        const char *name;
        QString caption;
        QKeySequence shortcut;
    };
    const QString visit = tr("Visit %1").arg(makerAddress());
    const Command commands[] = {
        {"mnuFile", "mnuFileNewAddress", tr("New IP Address"), QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"mnuFile", "mnuFileExit", tr("Exit"), QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"mnuCreateSubnets", "mnuSubnetsNumSubnets", tr("By Number of Subnets"), QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"mnuCreateSubnets", "mnuSubnetsNumHosts", tr("By Number of Hosts"), QKeySequence(Qt::CTRL | Qt::Key_H)},
        {"mnuCreateSubnets", "mnuSubnetsNumBits", tr("By Bits Borrowed"), QKeySequence(Qt::CTRL | Qt::Key_B)},
        {"mnuAbout", "mnuAboutVeltrix", tr("About Veltrix"), QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"mnuAbout", "mnuAboutvis", visit, QKeySequence()},
    };
    const std::pair<const char *, QString> menus[] = {
        {"mnuFile", tr("&File")}, {"mnuCreateSubnets", tr("&Create Subnets")}, {"mnuAbout", tr("&About")}};

    menuBar()->setFont(uiFont(kSmallPoints));
    for (const auto &[menuName, caption] : menus) {
        QMenu *menu = menuBar()->addMenu(caption);
        menu->setObjectName(QLatin1String(menuName));
        for (const auto &command : commands) {
            if (qstrcmp(command.menu, menuName) != 0)
                continue;
            auto *action = new QAction(command.caption, this);
            action->setObjectName(QLatin1String(command.name));
            action->setShortcut(command.shortcut);
            // WindowShortcut lets a key run its action anywhere in this window, including from
            // inside a text field.
            action->setShortcutContext(Qt::WindowShortcut);
            menu->addAction(action);
            addAction(action); // the shortcut works while the menu bar is closed too
            // Only real shortcuts are collected, since the visit command has none; eventFilter
            // keeps these keys away from the fields.
            if (!command.shortcut.isEmpty())
                m_commandKeys.append(command.shortcut);
        }
    }
}

void MainScrn::wireEvents()
{
    // Looks each action up by the object name buildMenus gave it, so the names here must match
    // that table.
    const auto on = [this](const char *name, auto handler) {
        connect(findChild<QAction *>(QLatin1String(name)), &QAction::triggered, this, handler);
    };
    on("mnuFileNewAddress", [this] { m_calculator.address().NewAddress(); });
    on("mnuFileExit", [this] { emit exitRequested(); });
    on("mnuSubnetsNumSubnets", [this] { m_calculator.planning().ChoosePlanningMode(PlanningMode::Subnets); });
    on("mnuSubnetsNumHosts", [this] { m_calculator.planning().ChoosePlanningMode(PlanningMode::Hosts); });
    on("mnuSubnetsNumBits", [this] { m_calculator.planning().ChoosePlanningMode(PlanningMode::Bits); });
    on("mnuAboutVeltrix", [this] { emit aboutRequested(); });
    on("mnuAboutvis", [this] { emit visitRequested(); });

    // A change of the planning mode made in code raises the Click of Combo1.
    connect(m_combo, &QComboBox::currentIndexChanged, this, [this] { m_calculator.planning().PromptForPlan(); });
    // Only a user's click on an option raises its Click; a selection made in code does not.
    for (auto *button : m_options)
        connect(button, &QRadioButton::clicked, this, [this] { m_calculator.address().ClassifyAddress(); });
    // Each control forwards to one calculator operation; Exit goes to the same signal as the
    // menu's Exit.
    connect(m_next, &QPushButton::clicked, this, [this] { m_calculator.listing().NextSubnets(); });
    connect(m_prev, &QPushButton::clicked, this, [this] { m_calculator.listing().PrevSubnets(); });
    connect(m_exit, &QPushButton::clicked, this, [this] { emit exitRequested(); });

    // The window's commands come before a text field's own editing keys:
    // Ctrl+X in a field runs Exit and cuts nothing.
    for (QWidget *field : findChildren<QLineEdit *>())
        field->installEventFilter(this);
    // The list is filtered as well, so the window's command keys also win while the list has
    // focus.
    m_list->installEventFilter(this);
}

void MainScrn::setTabOrder()
{
    const std::array<QWidget *, 16> order{m_lines[0], m_exit,       m_prev,       m_next,       m_lines[1], m_options[2],
                                          m_options[1], m_options[0], m_lines[2], m_lines[3], m_lines[4], m_list,
                                          m_lines[6], m_lines[7], m_lines[8], m_lines[9]};
    // Each pair is chained in turn, so Tab follows this array exactly; focus starts in the first
    // address field.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    m_lines[0]->setFocus();
}

bool MainScrn::eventFilter(QObject *watched, QEvent *event)
{
    // Consuming ShortcutOverride keeps it from the field, so the field never claims the key and
    // the window's action fires.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        if (m_commandKeys.contains(pressed))
            return true; // not taken by the field, so the window's shortcut runs
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainScrn::closeEvent(QCloseEvent *event)
{
    // The close always goes ahead; what follows is left to whoever receives closedByUser.
    event->accept();
    emit closedByUser();
}

QPushButton *MainScrn::paging(PagingButton button) const
{
    // Any button other than Command4 maps to Prev.
    return button == PagingButton::Command4 ? m_next : m_prev;
}

QRadioButton *MainScrn::option(ClassOption option) const { return m_options[static_cast<std::size_t>(option)]; }

std::string MainScrn::text(TextField field) const
{
    if (field == TextField::Text6) {
        // The list shows CR LF as line breaks; read back as the calculator wrote it.
        return m_list->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString();
    }
    return m_lines[static_cast<std::size_t>(field)]->text().toStdString();
}

void MainScrn::setText(TextField field, std::string_view text)
{
    if (field == TextField::Text6)
        m_list->setPlainText(displayText(text));
    else
        m_lines[static_cast<std::size_t>(field)]->setText(displayText(text));
}

int MainScrn::comboIndex() const { return m_combo->currentIndex(); }

void MainScrn::setComboIndex(int index) { m_combo->setCurrentIndex(index); }

// isHidden reports only an explicit hide, so the combo counts as visible even before the window is
// first shown.
bool MainScrn::comboVisible() const { return !m_combo->isHidden(); }

void MainScrn::hideCombo() { m_combo->hide(); }

bool MainScrn::optionSelected(ClassOption which) const { return option(which)->isChecked(); }

void MainScrn::setOptionSelected(ClassOption which, bool selected)
{
    // An exclusive group cannot be emptied, and the loopback address wants no class.
    m_optionGroup->setExclusive(false);
    if (selected) {
        for (auto *button : m_options)
            button->setChecked(button == option(which));
    } else {
        option(which)->setChecked(false);
    }
    // Exclusivity comes back only after the change, so clearing can leave no class selected until
    // the user clicks an option.
    m_optionGroup->setExclusive(true);
}

bool MainScrn::optionEnabled(ClassOption which) const { return option(which)->isEnabled(); }

void MainScrn::setOptionEnabled(ClassOption which, bool enabled) { option(which)->setEnabled(enabled); }

bool MainScrn::buttonEnabled(PagingButton button) const { return paging(button)->isEnabled(); }

void MainScrn::setButtonEnabled(PagingButton button, bool enabled) { paging(button)->setEnabled(enabled); }

} // namespace veltrix::ui
