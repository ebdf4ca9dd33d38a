#pragma once

#include <string>

#include "Classes/Config/Table.h"

// A design constant, known by a dotted name. Some hold the id of a sequence.
struct constvalueConfig {
  int index = 0;
  std::string name;
  float value = 0;
  std::string group, note;  // for designers; never shown

  COLUMNS(index, name, value, group, note)
};

struct constvalueConfigMgr : Table<constvalueConfigMgr, constvalueConfig, &constvalueConfig::name> {
  constvalueConfigMgr();
};

// One value of a sequence, such as a level curve. Indices start at 1.
struct seriesConfig {
  int seriesId = 0, index = 0;
  float value = 0;

  COLUMNS(seriesId, index, value)
};

struct seriesConfigMgr
    : NestedTable<seriesConfigMgr, seriesConfig, &seriesConfig::seriesId, &seriesConfig::index> {
  seriesConfigMgr();
};
