#pragma once

#include "core/setting_ranges.h"

// Gives a control that shows a number of the settings (a spin box, a scroll
// bar) that number's range, and its default until the settings are applied.
template <class Control> void applySettingRange(Control* control, const SettingRange& range) {
    control->setRange(range.min, range.max);
    control->setValue(range.defaultValue);
}
