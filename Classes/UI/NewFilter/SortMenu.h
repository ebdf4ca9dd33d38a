#pragma once

#include "Classes/UI/Common/Screen.h"

// The eight sort keys of a drop-down, such as the GoodsSortOptions template.
namespace SortMenu {

// Binds "OnSort0" to "OnSort7".
void BindOptions(Binder& b, const std::function<void(int key)>& choose);
// The same, each option first writing its handler's name to the debug log.
void BindLoggedOptions(Binder& b, const std::function<void(int key)>& choose);

const char* Picture(int key);
// The caption that names the key.
const char* Caption(int key);

}  // namespace SortMenu
