#pragma once
// The push buttons' look: the skin's plate, with the command's icon on it.

#include "skin/global.h"
#include "skin/skin_button.h"

namespace gpsu::app {

void dressButton(CSkinButton& button, SkinIconIndex icon);

} // namespace gpsu::app
