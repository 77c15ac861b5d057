// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

namespace veltrix::testing {

// The Alt+letter keys that lead to two controls at once in window: on each
// page of its tabs, among the buttons, the labels of fields and the tabs
// themselves that can be seen together. Empty when every key leads to one.
inline QStringList clashingMnemonics(QWidget *window)
{
    QStringList clashes;
    auto *tabs = window->findChild<QTabWidget *>();
    const int pages = tabs ? tabs->count() : 1;
    for (int page = 0; page < pages; ++page) {
        if (tabs)
            tabs->setCurrentIndex(page);
        QStringList texts;
        for (const auto *button : window->findChildren<QAbstractButton *>())
            if (button->isVisibleTo(window))
                texts << button->text();
        for (const auto *label : window->findChildren<QLabel *>())
            if (label->buddy() && label->isVisibleTo(window))
                texts << label->text();
        for (int tab = 0; tabs && tab < tabs->count(); ++tab)
            texts << tabs->tabText(tab);
        QMap<QKeySequence, QString> taken;
        for (const QString &text : texts) {
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (key.isEmpty())
                continue;
            if (taken.contains(key))
                clashes << taken.value(key) + QStringLiteral(" / ") + text;
            taken.insert(key, text);
        }
    }
    return clashes;
}

// The access keys of a menu bar's menus, and of the commands in each menu and submenu: "menu: clash".
inline QStringList clashingMenuMnemonics(QMenuBar *bar)
{
    QStringList clashes;
    const auto check = [&clashes](const QString &where, const QList<QAction *> &actions) {
        QMap<QKeySequence, QString> taken;
        for (const QAction *action : actions) {
            const QKeySequence key = QKeySequence::mnemonic(action->text());
            if (key.isEmpty())
                continue;
            if (taken.contains(key))
                clashes << where + QStringLiteral(": ") + taken.value(key) + QStringLiteral(" / ") + action->text();
            taken.insert(key, action->text());
        }
    };
    check(QStringLiteral("menu bar"), bar->actions());
    for (const QMenu *menu : bar->findChildren<QMenu *>())
        check(menu->title(), menu->actions());
    return clashes;
}

} // namespace veltrix::testing
