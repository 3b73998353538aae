/*
 * Keeps the shared pictures as slots, each tying a key to the junction numbers that use it and to
 * the image element it was loaded into. AddJctIcon finds or loads a picture and records its user;
 * RemoveJctIcon rebuilds the same key, takes the user out and erases the slot with its last one.
 * Slot numbers are positions counted from 1, so an erased slot moves the later ones down, while a
 * picture keeps its element number as long as it is cached.
 */
#include "model/CIconManager.h"

#include <algorithm>
#include <cctype>

#include "platform/ui/TextCompare.h"

namespace COMPDATA {

CIconManager IconManager;

}  // namespace COMPDATA

namespace {

// Above this many hidden elements the cache starts afresh.
constexpr std::int16_t kIconMaxHiddenImages = 16000;

}  // namespace

void CIconManager::SetPictureStore(PictureLoader loader, PictureUnloader unloader) {
  loader_ = std::move(loader);
  unloader_ = std::move(unloader);
}

std::int32_t CIconManager::IconKey(std::int16_t jctType, std::int16_t variant, std::int16_t rotation) {
  return Junction::GetJctIconKey(jctType, variant, rotation, "s");
}

namespace Junction {

std::int32_t GetJctIconKey(std::int16_t jctType, std::int16_t iconIndex, std::int16_t rotation, const std::string& set) {
  // An icon index above 99 would run into the type digits: type 17 with index 100 gives 18000, the
  // same as type 18 with index 0.
  const std::int32_t digit = ui::EqualNoCase(set, "s") ? rotation : rotation + 4;
  return static_cast<std::int32_t>(jctType) * 1000 + static_cast<std::int32_t>(iconIndex) * 10 + digit;
}

std::int16_t GetIconIndexFromChoice(const std::string& choice) {
  // "17021" is read from its third character and gives 2; "9031" has a one-digit type, is read
  // from its second and gives 3.
  const std::size_t from = choice.size() == 5 ? 2 : 1;
  std::int16_t index = 0;
  for (std::size_t i = from; i < from + 2 && i < choice.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(choice[i]);
    if (!std::isdigit(c)) return 1;
    index = static_cast<std::int16_t>(index * 10 + (c - '0'));
  }
  return index == 0 ? std::int16_t{1} : index;
}

std::int16_t GetIconIndexFromKey(const std::string& text) {
  if (text.size() < 6) return 0;
  const unsigned char c = static_cast<unsigned char>(text[5]);
  return std::isdigit(c) ? static_cast<std::int16_t>(c - '0') : std::int16_t{0};
}

}  // namespace Junction

const CIconManager::Slot* CIconManager::At(std::int16_t slot) const {
  if (slot < 1 || static_cast<std::size_t>(slot) > slots_.size()) return nullptr;
  return &slots_[static_cast<std::size_t>(slot) - 1];
}

std::int32_t CIconManager::IconKeyname(std::int16_t slot) const {
  const Slot* s = At(slot);
  return s ? s->key : 0;
}

std::int16_t CIconManager::ImageIndex(std::int16_t slot) const {
  const Slot* s = At(slot);
  return s ? s->element : 0;
}

std::vector<std::int16_t> CIconManager::JctTags(std::int16_t slot) const {
  const Slot* s = At(slot);
  return s ? s->users : std::vector<std::int16_t>();
}

std::int16_t CIconManager::FindIconKey(std::int32_t key) const {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].key == key) return static_cast<std::int16_t>(i + 1);
  }
  return 0;
}

std::int16_t CIconManager::AddJctIcon(std::int32_t& key, std::int16_t number, std::int16_t jctType,
                                      std::int16_t variant, std::int16_t& rotation) {
  // RemoveJctIcon never lowers this counter, so it can pass the limit while few slots are in use.
  // The slot lookup has to follow, because clearing and reloading change the slots.
  if (maxIconImages_ > kIconMaxHiddenImages) {
    ClearAllImages();
    if (reloadAll_) reloadAll_();
  }
  std::int16_t slot = FindIconKey(key);
  if (slot == 0) {
    ++maxIconImages_;
    std::int16_t loaded = rotation;
    if (loader_) loader_(maxIconImages_, jctType, variant, loaded);
    // The loader fell back to another rotation. If 17021 was asked for and 17020 came back while
    // 17020 is already cached, the new element is a duplicate: it is unloaded, its number is given
    // back and the existing slot is shared. The caller receives the new key and rotation, which
    // RemoveJctIcon needs to find the slot again.
    if (loaded != rotation) {
      const std::int32_t loadedKey = IconKey(jctType, variant, loaded);
      if (FindIconKey(loadedKey) != 0) {
        if (unloader_) unloader_(maxIconImages_);
        --maxIconImages_;
      }
      rotation = loaded;
      key = loadedKey;
    }
    slot = FindIconKey(key);
    if (slot == 0) {
      slots_.push_back(Slot{key, {}, maxIconImages_});
      slot = NumIcons();
    }
  }
  std::vector<std::int16_t>& users = slots_[static_cast<std::size_t>(slot) - 1].users;
  // A junction is listed once however often it is added, so a single removal is enough to release
  // it.
  if (std::find(users.begin(), users.end(), number) == users.end()) users.push_back(number);
  return slot;
}

void CIconManager::RemoveJctIcon(std::int16_t number, std::int16_t jctType, std::int16_t variant,
                                 std::int16_t rotation, bool /*force*/) {
  const std::int16_t slot = FindIconKey(IconKey(jctType, variant, rotation));
  if (slot == 0) return;
  Slot& s = slots_[static_cast<std::size_t>(slot) - 1];
  const auto user = std::find(s.users.begin(), s.users.end(), number);
  if (user == s.users.end()) return;
  s.users.erase(user);
  if (!s.users.empty()) return;
  if (unloader_ && s.element >= 1) unloader_(s.element);
  slots_.erase(slots_.begin() + (slot - 1));
}

void CIconManager::ClearAllImages() {
  for (const Slot& s : slots_) {
    if (unloader_ && s.element >= 1) unloader_(s.element);
  }
  slots_.clear();
  maxIconImages_ = 0;
}

void CIconManager::ChangeJctTag(std::int16_t oldNumber, std::int16_t newNumber) {
  if (oldNumber == 0) return;
  for (Slot& s : slots_) {
    const auto user = std::find(s.users.begin(), s.users.end(), oldNumber);
    if (user == s.users.end()) continue;
    s.users.erase(user);
    s.users.push_back(newNumber);
    return;
  }
}
