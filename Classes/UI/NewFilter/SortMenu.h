#pragma once

#include "Classes/UI/Common/Screen.h"

// The drop-down of the eight sort keys, for a layout that holds the GoodsSortOptions template.
namespace SortMenu {

// Binds "OnSort0" to "OnSort7".
void BindOptions(Binder& b, const std::function<void(int key)>& choose);

const char* Picture(int key);
// The caption that names the key.
const char* Caption(int key);

}  // namespace SortMenu
