/*
 * Redraws name, bar and level for the panel's tag; a tag that names no keeper has a standing of
 * zeros and reads Lv.0.
 */
#include "Classes/UI/NpcBuffer/UINpcNameLv.h"

#include "Classes/Config/NpcTables.h"
#include "Classes/UI/Common/DisplayHelpers.h"

void UINpcNameLv::Bind(Binder& b) {
  b.Member("mName", mName);
  b.Member("mExp", mExp);
  b.Member("mLv", mLv);
}

void UINpcNameLv::UpdateInfo() {
  const auto standing = Standing();
  mName->setText(npcinfoConfigMgr::Instance().Get(tag()).name);
  UpdateBar(mExp, standing.progress);
  UpdateLable(mLv, "Lv.%d", standing.level);
}
