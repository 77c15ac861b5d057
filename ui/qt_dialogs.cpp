// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "qt_dialogs.h"

#include "qt_texts.h"

#include <QInputDialog>
#include <QMessageBox>

namespace veltrix::ui {

QString displayText(std::string_view text)
{
    QString shown = qtText(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

void QtDialogs::messageBox(std::string_view text, std::string_view title)
{
    QMessageBox box(QMessageBox::NoIcon, displayText(title), displayText(text), QMessageBox::Ok, m_parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

std::string QtDialogs::inputBox(std::string_view prompt, std::string_view title, std::string_view defaultText)
{
    QInputDialog box(m_parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(displayText(title));
    box.setLabelText(displayText(prompt));
    box.setTextValue(displayText(defaultText));
    box.setInputMode(QInputDialog::TextInput);
    if (box.exec() != QDialog::Accepted)
        return {};
    return box.textValue().toStdString();
}

} // namespace veltrix::ui
