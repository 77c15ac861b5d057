// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include <QFont>
#include <QRect>

class QLabel;
class QLineEdit;
class QString;
class QWidget;

namespace veltrix::ui {

// How much larger than drawn the windows are: the user's general font size
// beside the usual desktop default of 10 points, never below 1. Fonts and
// places grow together, so a larger desktop font gives a larger window with
// the same proportions.
qreal layoutScale();

// The windows are laid out in twips: 15 to a pixel at 96 dots per inch, times
// the layout scale. Qt's device-pixel ratio takes care of denser screens.
QRect twips(int left, int top, int width, int height);
QRect twips(const QRect &placeInTwips);

// The desktop's general font at a size of the windows' own (times the layout scale), plain.
QFont uiFont(qreal points);
// A size in pixels as drawn, times the layout scale.
int scaled(int pixels);

// A field shown on the window's background, as read-only results are.
void useWindowBackground(QWidget *field);

// Keeps a caption whole on themes with wider fonts than the window was drawn
// for: the widget grows to the right as far as its text needs.
void fitCaption(QWidget *widget);

// A field grows until the widest text it shows fits: to the right, or to the
// left where other controls stand on its right.
enum class Grow { Left, Right };
void fitField(QLineEdit *field, const QString &widestText, Grow grow);

// A label ends just before its field and moves left as far as its text needs.
void placeBeside(QLabel *label, const QWidget *field);

} // namespace veltrix::ui
