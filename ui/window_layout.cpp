// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "window_layout.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace veltrix::ui {

qreal layoutScale()
{
    constexpr qreal kUsualPoints = 10;
    const qreal points = QApplication::font().pointSizeF();
    return points > kUsualPoints ? points / kUsualPoints : 1.0;
}

int scaled(int pixels)
{
    return qRound(pixels * layoutScale());
}

QRect twips(int left, int top, int width, int height)
{
    constexpr qreal kTwipsPerPixel = 15;
    const qreal scale = layoutScale();
    const auto px = [scale](int t) { return qRound(t * scale / kTwipsPerPixel); };
    return {px(left), px(top), px(width), px(height)};
}

QRect twips(const QRect &placeInTwips)
{
    return twips(placeInTwips.x(), placeInTwips.y(), placeInTwips.width(), placeInTwips.height());
}

QFont uiFont(qreal points)
{
    QFont font = QApplication::font();
    font.setPointSizeF(points * layoutScale());
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

void useWindowBackground(QWidget *field)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    field->setPalette(palette);
}

void fitCaption(QWidget *widget)
{
    widget->resize(std::max(widget->width(), widget->sizeHint().width()), widget->height());
}

void fitField(QLineEdit *field, const QString &widestText, Grow grow)
{
    const int needed = field->fontMetrics().horizontalAdvance(widestText) + scaled(12); // frame and margins
    if (needed <= field->width())
        return;
    QRect place = field->geometry();
    if (grow == Grow::Left)
        place.setLeft(place.right() + 1 - needed);
    else
        place.setWidth(needed);
    field->setGeometry(place);
}

void placeBeside(QLabel *label, const QWidget *field)
{
    const QWidget *window = field->window();
    const int fieldLeft = label->parentWidget()->mapFrom(window, field->mapTo(window, QPoint(0, 0))).x();
    const int right = std::min(label->geometry().right(), fieldLeft - scaled(4));
    const int left = std::min(label->x(), right + 1 - label->sizeHint().width());
    label->setGeometry(left, label->y(), right + 1 - left, label->height());
}

} // namespace veltrix::ui
