#pragma once

#include <string>

#include "Classes/Data/DataManager.h"
#include "Classes/Data/TownLogLines.h"

// Appends "07|c2&h30|50" and the like to one of the town's logs.
template <class... Fields>
void WriteTownLog(int logIndex, int line, const Fields&... fields) {
  DataManager::Instance().AddLog(logIndex, TownLogRecord(line, fields...));
}
