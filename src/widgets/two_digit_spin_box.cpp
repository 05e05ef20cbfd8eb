/*
 * Pads the displayed value with zeros to two characters: 7 shows as 07.
 */
#include "widgets/two_digit_spin_box.h"

TwoDigitSpinBox::TwoDigitSpinBox(QWidget* parent) : QSpinBox(parent) {}

QString TwoDigitSpinBox::textFromValue(int value) const {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}
