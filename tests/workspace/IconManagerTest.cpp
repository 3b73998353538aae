// The junction icon cache and the turning of icon images on the workspace.
#include "model/CIconManager.h"

#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "workspace/WORKMOD.h"

#include <gtest/gtest.h>

namespace {

// A picture store whose icons of type 5 have no rotated pictures (the loader falls back to
// rotation 0), recording the hidden elements loaded and unloaded.
struct IconStore {
  std::vector<std::int16_t> Loaded;
  std::vector<std::int16_t> Unloaded;
  void Install(CIconManager& manager) {
    manager.SetPictureStore(
        [this](std::int16_t element, std::int16_t type, std::int16_t, std::int16_t& rotation) {
          Loaded.push_back(element);
          if (type == 5) rotation = 0;
        },
        [this](std::int16_t element) { Unloaded.push_back(element); });
  }
};

TEST(IconManagerTest, JunctionsShareOnePicturePerKey) {
  CIconManager cache;
  IconStore store;
  store.Install(cache);
  std::int16_t rotation = 1;
  std::int32_t key = CIconManager::IconKey(17, 2, rotation);
  EXPECT_EQ(key, 17021);
  EXPECT_EQ(cache.AddJctIcon(key, 4, 17, 2, rotation), 1);
  EXPECT_EQ(cache.AddJctIcon(key, 9, 17, 2, rotation), 1);
  EXPECT_EQ(cache.AddJctIcon(key, 9, 17, 2, rotation), 1);  // a user is listed once
  std::int32_t other = CIconManager::IconKey(8, 1, 0);
  std::int16_t upright = 0;
  EXPECT_EQ(cache.AddJctIcon(other, 5, 8, 1, upright), 2);
  EXPECT_EQ(cache.NumIcons(), 2);
  EXPECT_EQ(cache.JctTags(1), (std::vector<std::int16_t>{4, 9}));
  EXPECT_EQ(cache.ImageIndex(2), 2);
  EXPECT_EQ(store.Loaded, (std::vector<std::int16_t>{1, 2}));

  // A renumbered junction stays a user under its new number.
  cache.ChangeJctTag(4, 40);
  EXPECT_EQ(cache.JctTags(1), (std::vector<std::int16_t>{9, 40}));

  // Removing one user keeps the picture; removing the last frees its slot, and the later slots
  // move down; the highest hidden element is not lowered.
  cache.RemoveJctIcon(9, 17, 2, 1, false);
  EXPECT_EQ(cache.NumIcons(), 2);
  cache.RemoveJctIcon(77, 17, 2, 1, false);  // not a user
  cache.RemoveJctIcon(40, 17, 2, 1, true);
  EXPECT_EQ(cache.NumIcons(), 1);
  EXPECT_EQ(cache.IconKeyname(1), 8010);
  EXPECT_EQ(store.Unloaded, (std::vector<std::int16_t>{1}));
  EXPECT_EQ(cache.MaxIconImages(), 2);
  EXPECT_EQ(cache.IconKeyname(2), 0);
  EXPECT_TRUE(cache.JctTags(0).empty());

  cache.ClearAllImages();
  EXPECT_EQ(cache.NumIcons(), 0);
  EXPECT_EQ(cache.MaxIconImages(), 0);
  EXPECT_EQ(store.Unloaded, (std::vector<std::int16_t>{1, 2}));
}

TEST(IconManagerTest, FallbackRotationTakesTheKeyActuallyLoaded) {
  CIconManager cache;
  IconStore store;
  store.Install(cache);
  std::int16_t rotation = 2;
  std::int32_t key = CIconManager::IconKey(5, 1, rotation);
  EXPECT_EQ(cache.AddJctIcon(key, 1, 5, 1, rotation), 1);
  EXPECT_EQ(rotation, 0);
  EXPECT_EQ(key, 5010);
  // A second junction asking for another missing rotation finds the upright picture already
  // held: the element just loaded is given back.
  rotation = 3;
  key = CIconManager::IconKey(5, 1, rotation);
  EXPECT_EQ(cache.AddJctIcon(key, 2, 5, 1, rotation), 1);
  EXPECT_EQ(cache.JctTags(1), (std::vector<std::int16_t>{1, 2}));
  EXPECT_EQ(cache.MaxIconImages(), 1);
  EXPECT_EQ(store.Unloaded, (std::vector<std::int16_t>{2}));
}

TEST(IconManagerTest, TurningAnIconWrapsAndFollowsTheLoadedPicture) {
  COMPDATA::WorkspacePrefs.IconSource = 0;
  std::int16_t loadedRotation = -1;
  WORKMOD::SetJctImageView({[&](CJctCommon& jct, std::int16_t, std::int16_t, std::int16_t& rotation) {
                              if (jct.JctType == 5) rotation = 0;
                              loadedRotation = rotation;
                            },
                            nullptr});
  CJctCommon jct;
  jct.JctType = 8;
  jct.ImageIndex = 1;
  WORKMOD::RotateJctIcon(jct, -1, false);
  EXPECT_EQ(jct.IconRotation, 3);
  WORKMOD::RotateJctIcon(jct, 1, false);
  EXPECT_EQ(jct.IconRotation, 0);
  EXPECT_EQ(loadedRotation, 0);
  jct.JctType = 5;  // no rotated picture
  WORKMOD::RotateJctIcon(jct, 1, false);
  EXPECT_EQ(jct.IconRotation, 0);
  // Not shown as an icon image: nothing turns.
  jct.JctType = 8;
  jct.ShowOnWorkspace = 8;
  WORKMOD::RotateJctIcon(jct, 1, false);
  EXPECT_EQ(jct.IconRotation, 0);
  WORKMOD::SetJctImageView({});
}

}  // namespace
