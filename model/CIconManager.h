#pragma once
// CIconManager: the shared cache of junction icon pictures the workspace uses when its icon
// source is 2 (large models). Each picture is named by its icon key (type, variant and rotation
// digits) and lives in one hidden image element; junctions that show the same picture share it,
// and the picture is dropped when its last user leaves.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CIconManager {
 public:
  // Loads the picture of a type, variant and rotation into the hidden image element; the
  // loader may fall back to another rotation and reports the one it used through rotation.
  // Installed by the workspace window; without one every picture loads as asked.
  using PictureLoader =
      std::function<void(std::int16_t element, std::int16_t jctType, std::int16_t variant, std::int16_t& rotation)>;
  // Unloads a hidden image element; installed with the loader.
  using PictureUnloader = std::function<void(std::int16_t element)>;
  void SetPictureStore(PictureLoader loader, PictureUnloader unloader);
  // Called when the cache had to be emptied to make room: the workspace reloads every icon.
  void SetReloadAllIcons(std::function<void()> reload) { reloadAll_ = std::move(reload); }

  // Makes sure the cache holds the picture of the key and records the junction as its user;
  // key and rotation become the ones actually loaded. Returns the slot.
  std::int16_t AddJctIcon(std::int32_t& key, std::int16_t number, std::int16_t jctType, std::int16_t variant,
                          std::int16_t& rotation);
  // Removes the junction from the users of its picture and drops the picture when nobody uses
  // it any more; force has no effect.
  void RemoveJctIcon(std::int16_t number, std::int16_t jctType, std::int16_t variant, std::int16_t rotation,
                     bool force);
  void ClearAllImages();
  // A renumbered junction stays a user of its picture under its new number.
  void ChangeJctTag(std::int16_t oldNumber, std::int16_t newNumber);

  // The key of a picture: the digits of the type code (two places), the variant (two places)
  // and the rotation; type 17, variant 2, rotation 1 gives 17021.
  static std::int32_t IconKey(std::int16_t jctType, std::int16_t variant, std::int16_t rotation);

  std::int16_t NumIcons() const { return static_cast<std::int16_t>(slots_.size()); }
  std::int16_t MaxIconImages() const { return maxIconImages_; }
  // Per slot, 1..NumIcons; 0 or an empty list outside.
  std::int32_t IconKeyname(std::int16_t slot) const;
  std::int16_t ImageIndex(std::int16_t slot) const;
  std::vector<std::int16_t> JctTags(std::int16_t slot) const;
  // The first slot holding the key, 0 when none.
  std::int16_t FindIconKey(std::int32_t key) const;

 private:
  struct Slot {
    std::int32_t key = 0;
    std::vector<std::int16_t> users;
    std::int16_t element = 0;
  };
  const Slot* At(std::int16_t slot) const;
  std::vector<Slot> slots_;
  std::int16_t maxIconImages_ = 0;
  PictureLoader loader_;
  PictureUnloader unloader_;
  std::function<void()> reloadAll_;
};

namespace Junction {

// The number of a junction icon picture: the digits of the type code (two places), of the icon
// index (two places) and of the rotation, read as a number. The set "s" (any case) is the small
// screen set with rotation digits 0 to 3; any other set is the large (black-and-white printing)
// set, whose rotation digit is the rotation plus 4. Type 17, icon 1, rotation 0 gives 17010 in
// the small set and 17014 in the other.
std::int32_t GetJctIconKey(std::int16_t jctType, std::int16_t iconIndex, std::int16_t rotation, const std::string& set);
// The icon index held in the decimal text of an icon number: characters 3 and 4 of a five-digit
// text, else characters 2 and 3; 1 when that reads as 0 or is no number.
std::int16_t GetIconIndexFromChoice(const std::string& choice);
// The value of the sixth character of the text (0 when the text is shorter or it is no digit).
std::int16_t GetIconIndexFromKey(const std::string& text);

}  // namespace Junction

namespace COMPDATA {

// The workspace's icon cache, kept for the program's life.
extern CIconManager IconManager;

}  // namespace COMPDATA
