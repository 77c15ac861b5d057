// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "explanation_window.h"

#include "qt_texts.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltrix::ui {

namespace {

// The grid's rows are built once, in the constructor. showExplanation fills at most this many,
// however many rows an explanation carries.
constexpr int kRowCount = kExplanationRowCount;

// Every text in the window is built here, so any part can be selected and copied with the mouse or
// the keyboard. Wrapping stays off by default for the grid's cells, so that a binary address stays
// on one line.
QLabel *selectableLabel(QWidget *parent, bool wrap = false)
{
    auto *label = new QLabel(parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setWordWrap(wrap);
    return label;
}

// Palette roles, so that the parts read in light and dark themes alike.
QString spanFor(BitRole role, const QPalette &palette, const QString &bits)
{
    // Network bits are only bold, subnet bits are bold on the highlight colours, and host bits
    // take the link colour. Host breaks out of the switch to the final return.
    switch (role) {
    case BitRole::Network:
        return QStringLiteral("<b>%1</b>").arg(bits);
    case BitRole::Subnet:
        return QStringLiteral("<span style=\"background-color:%1; color:%2\"><b>%3</b></span>")
            .arg(palette.color(QPalette::Highlight).name(), palette.color(QPalette::HighlightedText).name(), bits);
    case BitRole::Host:
        break;
    }
    return QStringLiteral("<span style=\"color:%1\">%2</span>").arg(palette.color(QPalette::Link).name(), bits);
}

} // namespace

// Qt::Window makes this a top-level window of its own even with a parent, so it stands beside the
// main window and not inside it.
ExplanationWindow::ExplanationWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("explanationWindow"));
    setWindowTitle(tr("Explain Plan"));
    setAccessibleName(tr("Explanation of the plan"));

    auto *layout = new QVBoxLayout(this);
    m_heading = selectableLabel(this, true);
    m_heading->setObjectName(QStringLiteral("explanationHeading"));
    QFont headingFont = m_heading->font();
    headingFont.setBold(true);
    m_heading->setFont(headingFont);
    layout->addWidget(m_heading);

    m_legend = selectableLabel(this, true);
    m_legend->setObjectName(QStringLiteral("explanationLegend"));
    layout->addWidget(m_legend);

    m_rowsLayout = new QGridLayout;
    m_rowsLayout->setHorizontalSpacing(12);
    for (int i = 0; i < kRowCount; ++i) {
        // Each row holds the address's name, its dotted form aligned right, and its bits as rich
        // text. The row exists before any explanation does and is only refilled later.
        std::array<QLabel *, 3> row{selectableLabel(this), selectableLabel(this), selectableLabel(this)};
        row[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row[2]->setTextFormat(Qt::RichText);
        // A fixed-width font keeps each bit in the same column from one row to the next, so the
        // parts line up down the grid.
        QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        row[2]->setFont(fixed);
        for (int column = 0; column < 3; ++column)
            m_rowsLayout->addWidget(row[static_cast<std::size_t>(column)], i, column);
        m_rows.push_back(row);
    }
    layout->addLayout(m_rowsLayout);

    // The three wrapping labels are created and laid out in this order, below the grid:
    // arithmetic, figures, convention.
    for (QLabel **label : {&m_arithmetic, &m_figures, &m_convention}) {
        *label = selectableLabel(this, true);
        layout->addWidget(*label);
    }
    m_arithmetic->setObjectName(QStringLiteral("explanationArithmetic"));
    m_figures->setObjectName(QStringLiteral("explanationFigures"));
    m_convention->setObjectName(QStringLiteral("explanationConvention"));
    // The stretch takes any spare height, so the texts stay packed at the top when the window is
    // taller than they need.
    layout->addStretch();

    auto *buttons = new QDialogButtonBox(this);
    m_copy = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    m_copy->setObjectName(QStringLiteral("explanationCopy"));
    m_copy->setToolTip(tr("Copies the whole explanation as plain text, with the bit parts marked."));
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    layout->addWidget(buttons);
    // The clipboard gets m_plainText as it stands when clicked, which showExplanation sets. While
    // no plan is shown, it is empty and the button is disabled.
    connect(m_copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(m_plainText); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    // Starts in the no-plan state: rows, legend, figures and convention hidden, the heading asking
    // for a plan, and Copy disabled.
    showExplanation(std::nullopt);
}

QString ExplanationWindow::markedBits(const PlanExplanation::Row &row, const std::string &roles) const
{
    // The text with its marks, in runs of one part each; a run's colour tells the part too.
    QStringList spans;
    for (const auto &part : row.parts(roles))
        spans << spanFor(part.role, palette(), qtText(part.bits));
    // The mark between runs sets the parts apart without relying on colour. For example, network,
    // subnet and host parts become three spans joined by two marks.
    return spans.join(QStringLiteral(" | "));
}

void ExplanationWindow::showExplanation(const std::optional<PlanExplanation> &explanation)
{
    const bool shown = explanation.has_value();
    for (auto &row : m_rows)
        for (QLabel *label : row)
            label->setVisible(shown);
    m_legend->setVisible(shown);
    m_figures->setVisible(shown);
    m_convention->setVisible(shown);
    m_copy->setEnabled(shown);
    // Without a plan, the heading and arithmetic labels stay visible: the heading carries the
    // request, and the arithmetic is emptied rather than hidden.
    if (!shown) {
        m_heading->setText(tr("A plan is needed: enter an address (Ctrl+N) and create subnets (Create Subnets menu); "
                              "this window then explains the plan bit by bit."));
        m_arithmetic->clear();
        m_plainText.clear();
        return;
    }
    const auto &plan = explanation->plan;
    const QString letter = QString(QLatin1Char(classLetterOf(plan.addressClass)));
    m_heading->setText(
        tr("The plan for %1, Class %2: /%3").arg(qtText(dottedText(explanation->address)), letter).arg(plan.prefix()));
    // The legend's counts are wrapped by the same spanFor as the bits in the rows, so it serves as
    // the key to their colours.
    m_legend->setText(tr("Bits: %1 | %2 | %3, set apart by colour and by the mark |.")
                          .arg(spanFor(BitRole::Network, palette(), tr("%1 network bits").arg(plan.networkBits())),
                              spanFor(BitRole::Subnet, palette(), tr("%1 subnet bits").arg(plan.bitsBorrowed)),
                              spanFor(BitRole::Host, palette(), tr("%1 host bits").arg(plan.hostBits()))));
    // Stops at the shorter of the grid and the explanation's rows, so neither vector is indexed
    // past its end.
    for (std::size_t i = 0; i < m_rows.size() && i < explanation->rows.size(); ++i) {
        const auto &row = explanation->rows[i];
        auto &labels = m_rows[i];
        const QString name = qtText(row.name);
        labels[0]->setText(name + QLatin1Char(':'));
        labels[1]->setText(qtText(row.dotted()));
        labels[2]->setText(markedBits(row, explanation->roles));
        // Read as words: which bits are which.
        QStringList spoken;
        // Colour and bold are not read aloud, so the same parts are also spelled out in words as
        // the binary label's accessible description.
        for (const auto &part : row.parts(explanation->roles)) {
            spoken << (part.role == BitRole::Network ? tr("network bits %1")
                    : part.role == BitRole::Subnet   ? tr("subnet bits %1")
                                                     : tr("host bits %1"))
                          .arg(qtText(part.bits));
        }
        labels[1]->setAccessibleName(tr("%1 in dotted form").arg(name));
        labels[2]->setAccessibleName(tr("%1 in binary").arg(name));
        labels[2]->setAccessibleDescription(spoken.join(QStringLiteral(", ")));
    }
    m_arithmetic->setText(qtText(explanation->arithmetic));
    m_figures->setText(qtText(explanation->figures));
    m_convention->setText(qtText(explanation->convention));
    // Kept so that Copy and plainText() return this explanation's text until the next call
    // replaces it.
    m_plainText = qtText(explanation->plainText());
}

} // namespace veltrix::ui
