#pragma once
// GeneralComponentForm ("General Component Specifications"): the property window of a general
// component junction: a loss given as a constant K, a K curve or a resistance curve.
#include "windows/junctions/LossComponentWindow.h"

class CJctGenComp;

class GeneralComponentForm : public LossComponentWindow {
 public:
  explicit GeneralComponentForm(ui::Backend& backend);
  CJctGenComp& Component() const;

 protected:
  int StoredLossKind() const override;
  void StoreLossKind(int kind) override;
  void ApplyHighlight(bool on) override;
  void CheckFields(bool& failed) override;
};
