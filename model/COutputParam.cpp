/*
 * Builds column header texts from the stored header and the units the caller passes in, which are
 * left out when not specified.
 */
#include "model/COutputParam.h"

#include "common/CommonStrings.h"

std::string COutputParam::HeaderText(const std::string& LocalUnits) const {
  if (!CommonStrings::IsTextSpecified(LocalUnits)) return header_;
  return header_ + "\r\n(" + LocalUnits + ")";
}

std::string COutputParam::HeaderText2LineFeeds(const std::string& LocalUnits) const {
  if (!CommonStrings::IsTextSpecified(LocalUnits)) return header_;
  return header_ + "\r\n\r\n(" + LocalUnits + ")";
}

std::string COutputParam::HeaderText3Lines(const std::string& LocalUnits) const {
  std::string first;
  std::string second;
  CommonStrings::SplitTextInTwo(header_, first, second);
  // The break is written even if the split leaves the second part empty.
  std::string text = first + "\r\n" + second;
  if (CommonStrings::IsTextSpecified(LocalUnits)) text += "\r\n(" + LocalUnits + ")";
  return text;
}
