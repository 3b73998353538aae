// Junction icon images on the workspace: turning an icon and reloading its picture.
#include "model/WORKMOD_Model.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "model/CIconManager.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"

namespace WORKMOD {

namespace {

JctImageView& IconImageView() {
  static JctImageView view;
  return view;
}

}  // namespace

void SetJctImageView(JctImageView view) { IconImageView() = std::move(view); }

void RotateJctIcon(CJctCommon& jct, std::int16_t turns, bool /*force*/) {
  // The workspace draws every junction shown as an icon with its picture: that drawing is the
  // junction's image, whether or not it was given an image element.
  if (jct.ShowOnWorkspace != 5) return;
  std::int16_t rotation = static_cast<std::int16_t>(jct.IconRotation + turns);
  if (rotation >= 4) rotation = static_cast<std::int16_t>(rotation - 4);
  if (rotation < 0) rotation = static_cast<std::int16_t>(rotation + 4);
  jct.IconRotation = rotation;
  const std::int16_t source = COMPDATA::WorkspacePrefs.IconSource;
  std::int16_t element = 0;
  if (source == 2) {
    std::int32_t key = CIconManager::IconKey(jct.JctType, jct.IconIndex, rotation);
    const std::int16_t slot = COMPDATA::IconManager.AddJctIcon(key, jct.Number(), jct.JctType, jct.IconIndex, rotation);
    element = COMPDATA::IconManager.ImageIndex(slot);
  }
  const JctImageView& view = IconImageView();
  if (view.LoadPicture) view.LoadPicture(jct, source, element, rotation);
  jct.IconRotation = rotation;
}

bool ShowJctAsIcon(CJctCommon& jct, bool warn) {
  if (!warn && jct.ShowOnWorkspace != 5) return false;
  // The other icons are counted only where the model holds as many junctions as icons allowed.
  std::int32_t icons = 0;
  if (GLOBAL::NumJcts >= GLOBAL::MaxJctIcons) {
    for (std::int32_t j = 1; j <= GLOBAL::NumJcts && static_cast<std::size_t>(j) < GLOBAL::JctList.size(); ++j)
      if (const CJctCommon* other = GLOBAL::JctList[static_cast<std::size_t>(j)].get(); other && other != &jct && other->ShowOnWorkspace == 5)
        ++icons;
  }
  if (icons >= GLOBAL::MaxJctIcons) {
    if (warn) {
      COMMON::Beep();
      COMMON::ShowMessageBox("Cannot show junction as an icon because the maximum number of icons is " + std::to_string(GLOBAL::MaxJctIcons) +
                                 ".\r\nYou can change which junctions are shown as icons from the View Menu.",
                             COMMON::kMsgInformation);
    }
    jct.ImageIndex = 0;
    if (jct.ShowOnWorkspace == 5) jct.ShowOnWorkspace = 8;
    return false;
  }
  jct.ShowOnWorkspace = 5;
  RotateJctIcon(jct, 0, false);
  return true;
}

void InvalidateJctIcon(CJctCommon& jct) {
  if (jct.ImageIndex < 1) return;
  const JctImageView& view = IconImageView();
  if (view.Place) view.Place(jct);
}

}  // namespace WORKMOD
